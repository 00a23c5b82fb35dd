#include <orvane/accessibility/Queries.h>

#include <orvane/accessibility/Names.h>

#include <wx/window.h>

namespace
{

std::vector<wxString> AskNames(wxEventType type, const AccessibleId& subject)
{
    wxMacAccGetNamesEvent query(type, subject);
    subject.window->ProcessWindowEvent(query);
    return query.GetNames();
}

} // namespace

std::vector<wxString> AskAttributeNames(const AccessibleId& subject)
{
    return AskNames(wxEVT_MAC_ACC_GETALLATTRIBUTENAMES, subject);
}

std::vector<wxString> AskActionNames(const AccessibleId& subject)
{
    // Notebooks do not answer for their tabs, which can all be pressed.
    if (subject.descriptor && Ask<wxString>(subject, AX::RoleDescription) == AX::Tab.description)
        return {AX::PressAction};
    return AskNames(wxEVT_MAC_ACC_GETALLACTIONNAMES, subject);
}

std::optional<wxMacAccNamedAttrEvent> AskAttribute(const AccessibleId& subject, const wxString& name)
{
    std::optional<wxMacAccNamedAttrEvent> query(std::in_place, wxEVT_MAC_ACC_GETNAMEDATTRIBUTE, subject,
                                                name);
    if (!subject.window->ProcessWindowEvent(*query) || query->GetSkipped())
        query.reset();
    return query;
}

bool PerformAction(const AccessibleId& subject, const wxString& name)
{
    wxMacAccNamedAttrEvent request(wxEVT_MAC_ACC_PERFORMNAMEDACTION, subject, name);
    if (subject.descriptor)
        request.SetId(subject.descriptor->first);
    return subject.window->ProcessWindowEvent(request);
}

std::optional<wxRect> AskFrame(const AccessibleId& subject)
{
    const auto position = Ask<wxPoint>(subject, AX::Position);
    const auto size = Ask<wxSize>(subject, AX::Size);
    return position && size ? std::optional(wxRect(*position, *size)) : std::nullopt;
}
