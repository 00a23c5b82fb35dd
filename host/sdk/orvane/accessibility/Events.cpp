/*
 * Defines the four query event types and fills each event from the accessible id it is about, so
 * that a handler can tell a query to the window from one to an element in it.
 */
#include <orvane/accessibility/Events.h>

#include <wx/window.h>

wxDEFINE_EVENT(wxEVT_MAC_ACC_GETALLATTRIBUTENAMES, wxMacAccGetNamesEvent);
wxDEFINE_EVENT(wxEVT_MAC_ACC_GETALLACTIONNAMES, wxMacAccGetNamesEvent);
wxDEFINE_EVENT(wxEVT_MAC_ACC_GETNAMEDATTRIBUTE, wxMacAccNamedAttrEvent);
wxDEFINE_EVENT(wxEVT_MAC_ACC_PERFORMNAMEDACTION, wxMacAccNamedAttrEvent);

wxIMPLEMENT_ABSTRACT_CLASS(wxMacAccGetNamesEvent, wxEvent);
wxIMPLEMENT_ABSTRACT_CLASS(wxMacAccNamedAttrEvent, wxEvent);

// Without a descriptor the id is AboutWindow and a default descriptor is stored, which says
// nothing about any element.
AccessibilityEvent::AccessibilityEvent(wxEventType type, const AccessibleId& subject)
    : wxEvent(subject.descriptor ? AboutElement : AboutWindow, type),
      m_descriptor(subject.descriptor.value_or(AccessibleDescriptor{}))
{
    SetEventObject(subject.window);
}

void wxMacAccGetNamesEvent::AppendNames(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        AppendName(name);
}

wxMacAccNamedAttrEvent::wxMacAccNamedAttrEvent(wxEventType type, const AccessibleId& subject,
                                               const wxString& name)
    : AccessibilityEvent(type, subject), m_name(name)
{
}
