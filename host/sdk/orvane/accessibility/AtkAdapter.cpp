/*
 * Lets ATK clients see windows and their drawn parts by routing ATK's method tables to AtkNode.
 * InstallAccessibilityAdapter registers the window type with the widget class, after which GTK
 * makes such an object for a widget when its accessible is asked for. NodeOf ties an object to its
 * window, and the overridden methods ask that node first and use a fallback where it has no
 * answer. ref_child goes through ObjectFor, which finds or makes the object for a listed child and
 * notes its parent and index. State in C++ hangs on the GObjects themselves and is freed with
 * them.
 */
#include <orvane/accessibility/AtkAdapter.h>

#include <orvane/accessibility/AtkNode.h>

#include <wx/toplevel.h>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <map>
#include <memory>

// Two ATK types stand on AtkNode: one for the widget on which the toolkit draws its own windows, and one for
// the elements, which are made when a client first asks for them and last as long as their window's widget.

namespace
{

// Declared ahead because ObjectFor makes objects of this type, while its registration needs the
// functions further down.
GType ElementType();

/// The C++ data of a type that goes with a GObject; null if it has none.
template <class Data>
Data* FindData(void* object)
{
    // The type's name is the key, so an object holds at most one Data of each type.
    return static_cast<Data*>(g_object_get_data(G_OBJECT(object), typeid(Data).name()));
}

/// The same, made on first use.
template <class Data>
Data& DataOf(void* object)
{
    if (!FindData<Data>(object))
    {
        // The object owns the data and runs this deleter when it is finalized, so a reference from
        // DataOf must not outlive the object.
        g_object_set_data_full(G_OBJECT(object), typeid(Data).name(), new Data,
                               [](void* data) { delete static_cast<Data*>(data); });
    }
    return *FindData<Data>(object);
}

// Lets a unique_ptr own one reference to an object. Dropping the pointer gives up that reference,
// though a client may still hold another.
struct Unref
{
    void operator()(AtkObject* object) const { g_object_unref(object); }
};

/// Goes with a window's widget.
using KeptElements = std::map<AccessibleDescriptor, std::unique_ptr<AtkObject, Unref>>;

/// Goes with an element: where it was last listed.
struct Place
{
    // GLib registers a weak reference by its address, so a Place must stay where it was made and
    // must be cleared before its memory goes. DataOf meets this by allocating it on the heap.
    Place() { g_weak_ref_init(&parent, nullptr); }
    ~Place() { g_weak_ref_clear(&parent); }

    // Weak, so that an element does not keep its parent alive; it reads as null once the parent is
    // gone.
    GWeakRef parent;
    int index = -1;
};

// Searches depth first through the windows and their children for the one that draws on this
// widget; null if none does.
wxWindow* FindWindowOf(const GtkWidget* widget, const wxWindowList& windows)
{
    for (wxWindow* window : windows)
    {
        if (window->m_wxwindow == widget)
            return window;
        if (wxWindow* found = FindWindowOf(widget, window->GetChildren()))
            return found;
    }
    return nullptr;
}

// A widget's object is bound to its window on first use, and the search is repeated as long as no
// live window is found. Elements are not GtkAccessibles and skip this, because ObjectFor has
// already given them their node.
AtkNode& NodeOf(void* object)
{
    auto& node = DataOf<AtkNode>(object);
    if (GTK_IS_ACCESSIBLE(object) && !node.GetWindow())
    {
        if (const GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object)))
            node = AtkNode({FindWindowOf(widget, wxTopLevelWindows), std::nullopt});
    }
    return node;
}

/// Who answers when the window does not: GTK for a window, ATK's defaults for an element.
AtkObjectClass* Fallback(AtkObject* object)
{
    // Takes the parent of the object's actual class. This relies on nothing deriving from the two
    // types here: for a subtype the parent would be the same overriding class, and a fallback
    // would call itself without end.
    return ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)));
}

// Returns a borrowed object, which the widget or the map below keeps alive. A caller that hands it
// on must add a reference.
AtkObject* ObjectFor(const AccessibleId& id, AtkObject* parent, int index)
{
    if (!id.descriptor)
    {
        AtkObject* view = gtk_widget_get_accessible(id.window->GetHandle());
        if (atk_object_peek_parent(view) != parent) // or GTK would count its place among the widgets
            atk_object_set_parent(view, parent);
        return view;
    }

    // The descriptor is the key, so a part keeps its object however often it is listed. The third
    // tab of a notebook, {1, 2, 0}, gives the same AtkObject each time.
    auto& element = DataOf<KeptElements>(id.window->GetHandle())[*id.descriptor];
    if (!element)
    {
        element.reset(ATK_OBJECT(g_object_new(ElementType(), nullptr)));
        DataOf<AtkNode>(element.get()) = AtkNode(id);
    }
    // Renewed on each listing, since the same element may turn up under another parent or at
    // another index.
    auto& place = DataOf<Place>(element.get());
    g_weak_ref_set(&place.parent, parent);
    place.index = index;
    return element.get();
}

void OnElementMoved(const AccessibleElement& element)
{
    // FindData, unlike DataOf, makes no map. Elements that no client has asked for have no object
    // and need no signal.
    const auto* kept = FindData<KeptElements>(element.id.window->GetHandle());
    if (!kept || !kept->contains(*element.id.descriptor))
        return;

    const wxRect& rect = element.screenRect;
    AtkRectangle bounds{rect.x, rect.y, rect.width, rect.height};
    g_signal_emit_by_name(kept->at(*element.id.descriptor).get(), "bounds-changed", &bounds);
}

// What windows and elements answer alike

void InitObjectClass(void* type, void*)
{
    auto& methods = *ATK_OBJECT_CLASS(type);
    methods.get_role = [](AtkObject* object) {
        return NodeOf(object).GetRole().value_or(Fallback(object)->get_role(object));
    };
    methods.get_name = [](AtkObject* object) {
        const char* name = NodeOf(object).GetName();
        return name ? name : Fallback(object)->get_name(object);
    };
    // The fallback's set comes with a reference that passes to the caller; the node only adds to
    // it.
    methods.ref_state_set = [](AtkObject* object) {
        AtkStateSet* states = Fallback(object)->ref_state_set(object);
        NodeOf(object).AddStates(states);
        return states;
    };
    // A count of 0 is an answer and is returned as such. Without an answer a window falls back to
    // GTK, but an element reports 0, because ATK's base class has no method to call here.
    methods.get_n_children = [](AtkObject* object) {
        if (const auto count = NodeOf(object).CountChildren())
            return *count;
        return GTK_IS_ACCESSIBLE(object) ? Fallback(object)->get_n_children(object) : 0;
    };
    methods.ref_child = [](AtkObject* object, int index) -> AtkObject* {
        // The id is copied because the entry lies in the node's child list, which a new count
        // replaces. The added reference is the one that ref_child owes its caller.
        if (const AccessibleElement* child = NodeOf(object).GetChild(index))
            return g_object_ref(ObjectFor(AccessibleId(child->id), object, index));
        return GTK_IS_ACCESSIBLE(object) ? Fallback(object)->ref_child(object, index) : nullptr;
    };
}

// Shared by both types. There is at most one action, number 0, and only while the node can be
// pressed.
void InitAction(void* interface, void*)
{
    auto& methods = *static_cast<AtkActionIface*>(interface);
    methods.get_n_actions = [](AtkAction* object) { return NodeOf(object).CanPress() ? 1 : 0; };
    methods.get_name = [](AtkAction* object, int action) {
        return action == 0 && NodeOf(object).CanPress() ? "press" : nullptr;
    };
    methods.get_localized_name = methods.get_name;
    methods.do_action = [](AtkAction* object, int action) -> gboolean {
        if (action != 0 || !NodeOf(object).CanPress())
            return false;
        // Press merely queues the action, so true means accepted, not done.
        NodeOf(object).Press();
        return true;
    };
}

// Windows

void InitValue(void* interface, void*)
{
    auto& methods = *static_cast<AtkValueIface*>(interface);
    methods.get_value_and_text = [](AtkValue* object, double* value, char** text) {
        // Both outputs are written even without a range, as the caller reads them regardless.
        const auto range = NodeOf(object).GetRange();
        *value = range ? range->value : 0;
        if (text)
            *text = nullptr;
    };
    methods.get_range = [](AtkValue* object) {
        const auto range = NodeOf(object).GetRange();
        // The new range belongs to the caller; null says that there is none.
        return range ? atk_range_new(range->min, range->max, nullptr) : nullptr;
    };
}

// Elements

void InitElementClass(void* type, void* data)
{
    InitObjectClass(type, data);
    auto& methods = *ATK_OBJECT_CLASS(type);
    methods.get_index_in_parent = [](AtkObject* object) { return DataOf<Place>(object).index; };
    methods.get_parent = [](AtkObject* object) {
        // The reference is not handed on; whoever keeps the parent alive still does.
        const std::unique_ptr<AtkObject, Unref> parent(
            ATK_OBJECT(g_weak_ref_get(&DataOf<Place>(object).parent)));
        return parent.get();
    };
}

/// The screen position from which a kind of coordinates counts.
wxPoint OriginOf(AtkComponent* object, AtkCoordType coordinates)
{
    // Stays (0, 0) for screen coordinates. With a top-level window at (300, 200), an element at
    // (340, 260) on the screen is at (40, 60) in window coordinates.
    wxPoint origin;
    AtkObject* parent = atk_object_get_parent(ATK_OBJECT(object));
    // Needs a live window. The caller sees to that by calling only after GetScreenRect has
    // answered.
    GdkWindow* surface = gtk_widget_get_window(NodeOf(object).GetWindow()->GetHandle());
    if (coordinates == ATK_XY_PARENT && parent)
        atk_component_get_extents(ATK_COMPONENT(parent), &origin.x, &origin.y, nullptr, nullptr,
                                  ATK_XY_SCREEN);
    else if (coordinates == ATK_XY_WINDOW && surface)
        gdk_window_get_origin(gdk_window_get_toplevel(surface), &origin.x, &origin.y);
    return origin;
}

void InitComponent(void* interface, void*)
{
    // All four pointers can be written unchecked, because atk_component_get_extents puts its own
    // variables in place of null ones.
    static_cast<AtkComponentIface*>(interface)->get_extents =
        [](AtkComponent* object, int* x, int* y, int* width, int* height, AtkCoordType coordinates) {
            wxRect rect(-1, -1, -1, -1); // ATK's "not known"
            if (const auto onScreen = NodeOf(object).GetScreenRect())
                rect = wxRect(onScreen->GetTopLeft() - OriginOf(object, coordinates), onScreen->GetSize());
            std::tie(*x, *y, *width, *height) = std::tuple(rect.x, rect.y, rect.width, rect.height);
        };
}

GType RegisterType(const char* name, GType base, GClassInitFunc initClass,
                   std::initializer_list<std::pair<GType, GInterfaceInitFunc>> interfaces)
{
    // The new type takes over its base's sizes, as it adds no fields: everything of its own is
    // attached through DataOf.
    GTypeQuery sizes;
    g_type_query(base, &sizes);
    const GType type = g_type_register_static_simple(base, name, sizes.class_size, initClass,
                                                     sizes.instance_size, nullptr, GTypeFlags());
    for (const auto& [interface, init] : interfaces)
    {
        const GInterfaceInfo info{init, nullptr, nullptr};
        g_type_add_interface_static(type, interface, &info);
    }
    return type;
}

GType WindowType()
{
    // A static local, because GObject refuses a second registration under the same name. The GTK
    // base already brings the component interface, which ElementType has to add itself.
    static const GType type =
        RegisterType("OrvaneWindowAccessible", GTK_TYPE_CONTAINER_ACCESSIBLE, InitObjectClass,
                     {{ATK_TYPE_ACTION, InitAction}, {ATK_TYPE_VALUE, InitValue}});
    return type;
}

GType ElementType()
{
    static const GType type =
        RegisterType("OrvaneElementAccessible", ATK_TYPE_OBJECT, InitElementClass,
                     {{ATK_TYPE_ACTION, InitAction}, {ATK_TYPE_COMPONENT, InitComponent}});
    return type;
}

} // namespace

// The frame must already have its client widget, whose class is read here. The setting belongs to
// that class, not to the one frame.
void InstallAccessibilityAdapter(wxTopLevelWindow& frame)
{
    // A frame's client area is the same kind of widget as that of every owner-drawn window.
    gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(frame.m_wxwindow), WindowType());
    // Takes the place of any observer set before, which is not called any more.
    SetElementObserver(OnElementMoved);
}
