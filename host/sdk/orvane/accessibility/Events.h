#pragma once

#include <orvane/accessibility/Elements.h>

#include <wx/event.h>

#include <initializer_list>
#include <variant>

/// A question that an accessibility client puts to a window. It never travels on to the window's parent.
class AccessibilityEvent : public wxEvent
{
public:
    /// The event's id says whom it is about. Pressing a tab carries the tab's index instead.
    static constexpr int AboutWindow = 0;
    static constexpr int AboutElement = 1;

    AccessibilityEvent(wxEventType type, const AccessibleId& subject);

    const AccessibleDescriptor& GetDescriptor() const { return m_descriptor; }
    bool IsAbout(const wxObject& window) const
    {
        return GetId() == AboutWindow && GetEventObject() == &window;
    }

private:
    AccessibleDescriptor m_descriptor;
};

/// Asks which attributes, or which actions, there are.
class wxMacAccGetNamesEvent : public AccessibilityEvent
{
public:
    using AccessibilityEvent::AccessibilityEvent;

    void AppendName(const wxString& name) { m_names.push_back(name); }
    void AppendNames(std::initializer_list<const char*> names);
    const std::vector<wxString>& GetNames() const { return m_names; }

    wxEvent* Clone() const override { return new wxMacAccGetNamesEvent(*this); }

private:
    std::vector<wxString> m_names;
    wxDECLARE_ABSTRACT_CLASS(wxMacAccGetNamesEvent);
};

/// Asks for one attribute, or to perform one action. Who does not know the name skips the event.
class wxMacAccNamedAttrEvent : public AccessibilityEvent
{
public:
    using Output = std::variant<std::monostate, wxString, bool, int, wxPoint, wxSize, AccessibleArray>;

    wxMacAccNamedAttrEvent(wxEventType type, const AccessibleId& subject, const wxString& name);

    void SetStringOutputType(const wxString& text) { m_output = text; }
    void SetBoolOutputType(bool flag) { m_output = flag; }
    void SetInt32OutputType(int number) { m_output = number; }
    void SetPointOutputType(const wxPoint& screenPoint) { m_output = screenPoint; }
    void SetSizeOutputType(const wxRect& rect) { m_output = rect.GetSize(); }
    void SetArrOutputType(AccessibleArray array) { m_output = std::move(array); }
    Output& GetOutput() { return m_output; }

    wxEvent* Clone() const override { return new wxMacAccNamedAttrEvent(*this); }

    wxString m_name;              ///< What is asked for.
    wxWindow* m_object = nullptr; ///< The answer, where that is a window.

private:
    Output m_output;
    wxDECLARE_ABSTRACT_CLASS(wxMacAccNamedAttrEvent);
};

wxDECLARE_EVENT(wxEVT_MAC_ACC_GETALLATTRIBUTENAMES, wxMacAccGetNamesEvent);
wxDECLARE_EVENT(wxEVT_MAC_ACC_GETALLACTIONNAMES, wxMacAccGetNamesEvent);
wxDECLARE_EVENT(wxEVT_MAC_ACC_GETNAMEDATTRIBUTE, wxMacAccNamedAttrEvent);
wxDECLARE_EVENT(wxEVT_MAC_ACC_PERFORMNAMEDACTION, wxMacAccNamedAttrEvent);

/// What a window's ProcessEvent() is to return; nothing when the event goes on to the normal processing.
using AccessibilityResult = std::optional<bool>;

/// The result after a handler has had the event: done, unless it skipped it.
inline AccessibilityResult UnlessSkipped(const wxEvent& event)
{
    return event.GetSkipped() ? std::nullopt : AccessibilityResult(true);
}
