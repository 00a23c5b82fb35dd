#include <orvane/ui/ScreenFit.h>

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace
{

constexpr int ScrollStep = 10;
constexpr int MaxRefits = 3;

/// The least height of a row of a column, with its borders. The item's own figure is only as new as the
/// sizer's last pass, which may be under way.
int HeightOf(const wxSizerItem& item)
{
    int height = 0;
    if (const wxSizer* sizer = item.GetSizer())
        height = const_cast<wxSizer*>(sizer)->GetMinSize().y;
    else if (const wxWindow* window = item.GetWindow())
        height = window->GetEffectiveMinSize().y;
    else
        height = item.GetSpacer().y;
    const int flags = item.GetFlag();
    return height + ((flags & wxTOP) ? item.GetBorder() : 0) + ((flags & wxBOTTOM) ? item.GetBorder() : 0);
}

/// The client area of the window's screen. At a large scale the window manager's borders may be thinner than
/// one of the toolkit's pixels, which the toolkit then cannot count: a pixel at each edge is left for them.
wxRect AreaOf(const wxWindow& window)
{
    return wxDisplay(&window).GetClientArea().Deflate(1);
}

/// Moves the window back onto the client area where its frame would reach past an edge.
void KeepInside(wxTopLevelWindow& window)
{
    const wxRect area = AreaOf(window);
    wxRect rect = window.GetRect();
    rect.x = std::clamp(rect.x, area.x, std::max(area.x, area.GetRight() + 1 - rect.width));
    rect.y = std::clamp(rect.y, area.y, std::max(area.y, area.GetBottom() + 1 - rect.height));
    if (rect.GetPosition() != window.GetPosition())
        window.Move(rect.GetPosition());
}

bool IsOnTheScreen(const wxTopLevelWindow& window)
{
    return AreaOf(window).Contains(window.GetScreenRect());
}

bool FitsTheScreen(wxDialog& dialog)
{
    const wxSize least = dialog.GetSizer()->GetMinSize();
    const wxSize client = dialog.GetClientSize();
    return client.x >= least.x && client.y >= least.y && IsOnTheScreen(dialog);
}

/// Makes the window no larger than the client area of its screen, and moves it onto it.
void ShrinkToScreen(wxTopLevelWindow& window)
{
    const wxSize area = AreaOf(window).GetSize();
    const wxSize size = window.GetSize();
    const wxSize fitted(std::min(size.x, area.x), std::min(size.y, area.y));
    if (fitted != size)
        window.SetSize(fitted);
    KeepInside(window);
}

/// Gives the dialog the size that its sizer now asks for, and keeps it on the screen.
void Refit(wxDialog& dialog)
{
    dialog.SetMinSize(wxDefaultSize);
    dialog.GetSizer()->SetSizeHints(&dialog);
    // A shown dialog hears of its new size only from the window manager; till then its body would be drawn at
    // the size it was made with, too small for its scroll bars.
    dialog.Layout();
    KeepInside(dialog);
}

/// The frame that the window manager gives may be taller than the toolkit guessed before showing the window;
/// the manager then moves the window, or cuts its foot off. While `fits` does not hold, `fit` sizes the window
/// again, by the frame it now has. A maximized or full-screen window is the screen's size by the manager's
/// own rule, which a refit would only undo.
void FitAgainWhenFramed(wxTopLevelWindow& window, std::function<bool()> fits, std::function<void()> fit)
{
    struct State
    {
        bool waiting = false;
        int count = 0; ///< a screen too small for even the buttons must not have the window refitted for ever
    };
    auto state = std::make_shared<State>();
    const auto sizedByTheManager = [&window] { return window.IsMaximized() || window.IsFullScreen(); };
    window.Bind(wxEVT_SIZE, [&window, sizedByTheManager, state, fits = std::move(fits),
                             fit = std::move(fit)](wxSizeEvent& event) {
        event.Skip();
        if (state->waiting || state->count >= MaxRefits || sizedByTheManager() || fits())
            return;
        state->waiting = true;
        ++state->count;
        // The manager may tell that it maximized the window only after the size it gave it.
        window.CallAfter([sizedByTheManager, fit, state] {
            if (!sizedByTheManager())
                fit();
            state->waiting = false;
        });
    });
}

/// The part of a dialog that scrolls. It asks for the size of what it holds, but for no more than the screen
/// leaves beside the dialog's frame and its other rows, and for room for a scroll bar where it has to scroll.
class FittedBody : public wxScrolledWindow
{
public:
    explicit FittedBody(wxDialog& dialog)
        : wxScrolledWindow(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL | wxBORDER_NONE, "dialog body"),
          m_dialog(dialog), m_content(new wxPanel(this))
    {
        SetScrollRate(FromDIP(ScrollStep), FromDIP(ScrollStep));
        // What scrolls is one panel: in scrolling, wxGTK also moves hidden children, and GTK takes that for an
        // error.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_content, wxSizerFlags(1).Expand());
        SetSizer(sizer);
    }

    wxWindow& Content() const { return *m_content; }

    /// How much larger what the body holds is than the room the screen leaves for it, at each side.
    wxSize Excess() const
    {
        const wxSize least = m_content->GetSizer() ? m_content->GetSizer()->GetMinSize() : wxSize();
        const wxSize room = Room();
        return {std::max(least.x - room.x, 0), std::max(least.y - room.y, 0)};
    }

protected:
    wxSize DoGetBestSize() const override
    {
        wxSize best = m_content->GetBestSize();
        const wxSize room = Room();
        const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
        if (best.y > room.y)
        {
            best.y = room.y;
            best.x += std::max(bar, 0);
        }
        if (best.x > room.x)
        {
            best.x = room.x;
            best.y = std::min(best.y + std::max(bar, 0), room.y);
        }
        return best;
    }

private:
    /// What the screen leaves for the body: its client area less the frame and the dialog's other rows.
    wxSize Room() const
    {
        wxSize rest = m_dialog.GetSize() - m_dialog.GetClientSize();
        if (const wxSizer* sizer = m_dialog.GetSizer())
        {
            for (const wxSizerItem* item : sizer->GetChildren())
            {
                if (item->GetWindow() != this && item->IsShown())
                    rest.y += HeightOf(*item);
            }
        }
        const wxSize area = AreaOf(m_dialog).GetSize();
        return {std::max(area.x - rest.x, 0), std::max(area.y - rest.y, 0)};
    }

    const wxDialog& m_dialog;
    wxWindow* m_content;
};

/// The windows that a sizer places, at any depth.
void CollectWindows(const wxSizer& sizer, std::vector<wxWindow*>& windows)
{
    for (const wxSizerItem* item : sizer.GetChildren())
    {
        if (item->IsWindow())
            windows.push_back(item->GetWindow());
        else if (item->IsSizer())
            CollectWindows(*item->GetSizer(), windows);
    }
}

// The desktop's print dialog, which only GTK sees.

constexpr char PrintDialogBody[] = "orvane-fitted-body";

/// The work area of the screen that shows `window`, less a pixel at each edge as for our own windows.
GdkRectangle WorkAreaOf(GtkWidget* window)
{
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* shown = gtk_widget_get_window(window);
    GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(window));
    if (!shown && parent)
        shown = gtk_widget_get_window(GTK_WIDGET(parent));
    GdkMonitor* monitor = shown ? gdk_display_get_monitor_at_window(display, shown) : nullptr;
    if (!monitor)
        monitor = gdk_display_get_primary_monitor(display);
    if (!monitor)
        monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area{0, 0, 0, 0};
    if (monitor)
        gdk_monitor_get_workarea(monitor, &area);
    return {area.x + 1, area.y + 1, std::max(area.width - 2, 0), std::max(area.height - 2, 0)};
}

/// What the window manager's frame adds to a shown window's size; nothing before it has one.
GtkRequisition FrameOf(GtkWindow* window)
{
    GdkWindow* shown = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    if (!shown || !gtk_widget_get_mapped(GTK_WIDGET(window)))
        return {0, 0};
    GdkRectangle frame;
    gdk_window_get_frame_extents(shown, &frame);
    return {std::max(frame.width - gdk_window_get_width(shown), 0),
            std::max(frame.height - gdk_window_get_height(shown), 0)};
}

/// Moves what the dialog holds above its buttons into a scrolled window, which asks for the size of what it
/// holds while it has no limit. In GTK 3 the buttons are the last child of the content area, packed at its
/// end.
GtkScrolledWindow* ScrollBody(GtkDialog* dialog)
{
    GtkBox* area = GTK_BOX(gtk_dialog_get_content_area(dialog));
    GtkWidget* body = gtk_box_new(GTK_ORIENTATION_VERTICAL, gtk_box_get_spacing(area));
    GList* children = gtk_container_get_children(GTK_CONTAINER(area));
    for (GList* each = children; each; each = each->next)
    {
        auto* child = static_cast<GtkWidget*>(each->data);
        gboolean expand = FALSE;
        gboolean fill = FALSE;
        guint padding = 0;
        GtkPackType pack = GTK_PACK_START;
        gtk_box_query_child_packing(area, child, &expand, &fill, &padding, &pack);
        if (pack != GTK_PACK_START)
            continue;
        g_object_ref(child);
        gtk_container_remove(GTK_CONTAINER(area), child);
        gtk_box_pack_start(GTK_BOX(body), child, expand, fill, padding);
        g_object_unref(child);
    }
    g_list_free(children);

    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), body);
    gtk_widget_show(body);
    gtk_widget_show(scrolled);
    gtk_box_pack_start(area, scrolled, TRUE, TRUE, 0);
    gtk_box_reorder_child(area, scrolled, 0);
    return GTK_SCROLLED_WINDOW(scrolled);
}

/// Lets the body ask for no more height than the screen leaves beside the frame and the buttons, and keeps
/// the dialog on the screen once it is shown. Changes nothing where nothing needs to change, since it is
/// called again each time the dialog is moved or sized.
void FitPrintDialog(GtkWindow* dialog, GtkRequisition frame)
{
    auto* body = static_cast<GtkScrolledWindow*>(g_object_get_data(G_OBJECT(dialog), PrintDialogBody));
    if (!body)
        return;
    const GdkRectangle area = WorkAreaOf(GTK_WIDGET(dialog));
    GtkRequisition whole;
    gtk_widget_get_preferred_size(GTK_WIDGET(dialog), nullptr, &whole);
    GtkRequisition shown;
    gtk_widget_get_preferred_size(GTK_WIDGET(body), nullptr, &shown);
    GtkRequisition held;
    gtk_widget_get_preferred_size(gtk_bin_get_child(GTK_BIN(body)), nullptr, &held);
    const int room = std::max(area.height - frame.height - (whole.height - shown.height), 0);
    const int limit = held.height <= room ? -1 : room;
    if (gtk_scrolled_window_get_max_content_height(body) != limit)
    {
        gtk_scrolled_window_set_max_content_height(body, limit);
        gtk_widget_get_preferred_size(GTK_WIDGET(dialog), nullptr, &whole);
    }

    const int width = std::min(whole.width, area.width - frame.width);
    const int height = std::min(whole.height, area.height - frame.height);
    int x = 0;
    int y = 0;
    gtk_window_get_size(dialog, &x, &y);
    if (x > width || y > height)
        gtk_window_resize(dialog, std::min(x, width), std::min(y, height));
    if (!gtk_widget_get_mapped(GTK_WIDGET(dialog)))
        return;
    gtk_window_get_position(dialog, &x, &y);
    const int left = std::clamp(x, area.x, std::max(area.x, area.x + area.width - width - frame.width));
    const int top = std::clamp(y, area.y, std::max(area.y, area.y + area.height - height - frame.height));
    if (left != x || top != y)
        gtk_window_move(dialog, left, top);
}

gboolean OnPrintDialogConfigured(GtkWidget* dialog, GdkEvent*, gpointer)
{
    // Once the window manager has framed the dialog, its frame is known.
    FitPrintDialog(GTK_WINDOW(dialog), FrameOf(GTK_WINDOW(dialog)));
    return FALSE;
}

/// The print job asks for a widget of its own for the dialog just before showing it: the dialog is made by
/// then.
gboolean OnPrintDialogComing(GSignalInvocationHint*, guint, const GValue*, gpointer)
{
    const GType type = g_type_from_name("GtkPrintUnixDialog");
    GList* windows = gtk_window_list_toplevels();
    for (GList* each = windows; each; each = each->next)
    {
        auto* window = static_cast<GtkWidget*>(each->data);
        if (!type || !G_TYPE_CHECK_INSTANCE_TYPE(window, type) || gtk_widget_get_mapped(window) ||
            g_object_get_data(G_OBJECT(window), PrintDialogBody))
            continue;
        g_object_set_data(G_OBJECT(window), PrintDialogBody, ScrollBody(GTK_DIALOG(window)));
        // Till it is shown, the frame of the window it belongs to is the best guess at its own.
        FitPrintDialog(GTK_WINDOW(window), FrameOf(gtk_window_get_transient_for(GTK_WINDOW(window))));
        g_signal_connect_after(window, "configure-event", G_CALLBACK(OnPrintDialogConfigured), nullptr);
    }
    g_list_free(windows);
    return TRUE;
}

} // namespace

void KeepPrintDialogsToScreen()
{
    static bool kept = false;
    if (std::exchange(kept, true))
        return;
    // The signal exists once the class does, which may be before any print job.
    g_type_class_ref(GTK_TYPE_PRINT_OPERATION);
    const guint signal = g_signal_lookup("create-custom-widget", GTK_TYPE_PRINT_OPERATION);
    if (signal != 0)
        g_signal_add_emission_hook(signal, 0, OnPrintDialogComing, nullptr, nullptr);
}

void FitToScreen(wxDialog& dialog, wxSizer& buttons, std::span<wxWindow* const> yielding)
{
    wxSizer* body = dialog.GetSizer();
    wxSizerItem* row = body ? body->GetItem(&buttons) : nullptr;
    wxCHECK_RET(row, "FitToScreen() needs the dialog's sizer with its row of buttons in it");
    const int proportion = row->GetProportion();
    const int flags = row->GetFlag();
    const int border = row->GetBorder();

    std::vector<wxWindow*> keep;
    CollectWindows(buttons, keep);
    body->Detach(&buttons);
    dialog.SetSizer(nullptr, false);

    // A control that leaves its window loses the keyboard, which it gets back in its new place.
    wxWindow* focused = wxWindow::FindFocus();
    if (focused && (focused == &dialog || wxGetTopLevelParent(focused) != &dialog))
        focused = nullptr;

    auto* scrolled = new FittedBody(dialog);
    wxWindow& content = scrolled->Content();
    const wxWindowList children = dialog.GetChildren();
    for (wxWindow* child : children)
    {
        if (child != scrolled && !child->IsTopLevel() && std::ranges::find(keep, child) == keep.end())
            child->Reparent(&content);
    }
    // Without a control of the dialog's choosing, the keyboard goes to the first that takes it, as it would have
    // before the buttons came first among the dialog's own windows.
    if (focused)
        focused->SetFocus();
    else
        content.SetFocus();
    content.SetSizer(body);
    // The buttons were made before the body, and come after it.
    for (wxWindow* child : dialog.GetChildren())
    {
        if (std::ranges::find(keep, child) != keep.end())
        {
            scrolled->MoveBeforeInTabOrder(child);
            break;
        }
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(scrolled, wxSizerFlags(1).Expand());
    column->Add(&buttons, proportion, flags, border);
    dialog.SetSizer(column);

    // A window that gives way keeps the size it asks for while the screen has room, and is made smaller, down to
    // half of that and keeping its shape, before the body has to scroll.
    std::vector<std::pair<wxWindow*, wxSize>> wanted;
    for (wxWindow* window : yielding)
        wanted.emplace_back(window, window->GetEffectiveMinSize());
    const auto fit = [&dialog, scrolled, wanted] {
        for (const auto& [window, size] : wanted)
            window->SetMinSize(size);
        const wxSize excess = scrolled->Excess();
        const int by = std::max(excess.x, excess.y);
        for (const auto& [window, size] : wanted)
        {
            if (by > 0)
                window->SetMinSize({std::max(size.x - by, size.x / 2), std::max(size.y - by, size.y / 2)});
        }
        Refit(dialog);
    };
    fit();
    FitAgainWhenFramed(dialog, [&dialog] { return FitsTheScreen(dialog); }, fit);
}

void FitToScreen(wxDialog& dialog, wxWindow& scrolling)
{
    const wxSize wanted = scrolling.GetEffectiveMinSize();
    const auto fit = [&dialog, &scrolling, wanted] {
        // Everything but the scrolling part, the frame included, keeps its size.
        scrolling.SetMinSize(wanted);
        const wxSize rest = dialog.GetSize() - dialog.GetClientSize() + dialog.GetSizer()->GetMinSize() - wanted;
        const wxSize area = AreaOf(dialog).GetSize();
        scrolling.SetMinSize({std::clamp(area.x - rest.x, 0, wanted.x), std::clamp(area.y - rest.y, 0, wanted.y)});
        Refit(dialog);
    };
    fit();
    FitAgainWhenFramed(dialog, [&dialog] { return FitsTheScreen(dialog); }, fit);
}

void KeepToScreen(wxTopLevelWindow& window)
{
    ShrinkToScreen(window);
    FitAgainWhenFramed(window, [&window] { return IsOnTheScreen(window); }, [&window] { ShrinkToScreen(window); });
}
