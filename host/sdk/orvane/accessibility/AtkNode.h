#pragma once

#include <orvane/accessibility/Elements.h>

#include <wx/weakref.h>
#include <wx/window.h>

#include <atk/atk.h>

/// Private to the adapter: a window or an element in ATK's terms. Every answer is asked of the window anew.
/// It is empty when the window leaves it to GTK, or has gone.
class AtkNode
{
public:
    struct Range
    {
        int value;
        int min;
        int max;
    };

    AtkNode() = default;
    explicit AtkNode(const AccessibleId& id) : m_window(id.window), m_descriptor(id.descriptor) {}

    wxWindow* GetWindow() const;

    std::optional<AtkRole> GetRole() const;
    /// UTF-8, valid until the next call; null when there is no answer.
    const char* GetName();
    std::optional<Range> GetRange() const;
    std::optional<wxRect> GetScreenRect() const;
    void AddStates(AtkStateSet* states) const;

    bool CanPress() const;
    /// The press follows once the client has had its reply, because it may open a modal dialog.
    void Press() const;

    std::optional<int> CountChildren();
    /// Null outside the children; valid until the next call.
    const AccessibleElement* GetChild(int index);

private:
    template <class Type>
    std::optional<Type> Get(const char* attribute) const;
    bool Lists(const char* attribute) const;
    void AddElementStates(AtkStateSet* states) const;

    wxWeakRef<wxWindow> m_window;
    std::optional<AccessibleDescriptor> m_descriptor;
    std::string m_name;
    AccessibleArray m_children; ///< As last counted, so that fetching all rows of a list asks only once.
};
