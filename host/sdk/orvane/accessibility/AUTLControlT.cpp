#include <orvane/accessibility/AUTLControlT.h>

#include <orvane/accessibility/Reply.h>

#include <wx/slider.h>

namespace
{

struct Traits
{
    AX::RoleNames role;
    std::vector<const char*> names;
    wxEventType command = wxEVT_NULL; ///< What a press sends; none for a kind without actions.
};

Traits TraitsOf(ControlKind kind)
{
    switch (kind)
    {
    case ControlKind::Button:
        return {AX::Button, {AX::Focused, AX::Title}, wxEVT_BUTTON};
    case ControlKind::CheckBox:
        return {AX::CheckBox, {AX::Value}, wxEVT_CHECKBOX};
    case ControlKind::RadioButton:
        return {AX::RadioButton, {AX::Value}, wxEVT_BUTTON};
    case ControlKind::ExpandButton:
        return {AX::DisclosureTriangle, {AX::Value}, wxEVT_BUTTON};
    case ControlKind::Slider:
        return {AX::Slider, {AX::Value, AX::MinValue, AX::MaxValue, AX::Orientation}};
    case ControlKind::Panel:
        break;
    }
    return {AX::Group, {AX::Title}};
}

} // namespace

bool ControlAnswers::IsQuery(const wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    return type == wxEVT_MAC_ACC_GETALLATTRIBUTENAMES || type == wxEVT_MAC_ACC_GETNAMEDATTRIBUTE ||
           type == wxEVT_MAC_ACC_GETALLACTIONNAMES || type == wxEVT_MAC_ACC_PERFORMNAMEDACTION;
}

AccessibilityResult ControlAnswers::Process(wxEvent& event) const
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MAC_ACC_GETALLATTRIBUTENAMES)
    {
        OnGetAllAttributeNames(*wxStaticCast(&event, wxMacAccGetNamesEvent));
        return false; // These come on top of the toolkit's own.
    }

    if (type == wxEVT_MAC_ACC_GETNAMEDATTRIBUTE)
        OnGetNamedAttribute(*wxStaticCast(&event, wxMacAccNamedAttrEvent));
    else if (TraitsOf(kind).command == wxEVT_NULL)
        return std::nullopt;
    else if (type == wxEVT_MAC_ACC_GETALLACTIONNAMES)
        OnGetAllActionNames(*wxStaticCast(&event, wxMacAccGetNamesEvent));
    else
        OnPerformNamedAction(*wxStaticCast(&event, wxMacAccNamedAttrEvent));
    return UnlessSkipped(event);
}

void ControlAnswers::OnGetAllAttributeNames(wxMacAccGetNamesEvent& event) const
{
    for (const char* name : TraitsOf(kind).names)
        event.AppendName(name);
}

void ControlAnswers::OnGetNamedAttribute(wxMacAccNamedAttrEvent& event) const
{
    Reply reply(event);
    reply.Role(TraitsOf(kind).role).Flag(AX::Enabled, window.IsEnabled());
    switch (kind)
    {
    case ControlKind::Panel:
        reply.Text(AX::Title, window.GetLabel());
        break;
    case ControlKind::Button:
        reply.Text(AX::Title, window.GetLabel()).State(window);
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        reply.Text(AX::Title, window.GetLabel()).Number(AX::Value, value);
        break;
    case ControlKind::ExpandButton:
        reply.Number(AX::Value, value);
        break;
    case ControlKind::Slider:
        reply.Number(AX::Value, value)
            .Number(AX::MinValue, min)
            .Number(AX::MaxValue, max)
            .Text(AX::Orientation, window.HasFlag(wxSL_VERTICAL) ? AX::Vertical : AX::Horizontal);
        break;
    }
}

void ControlAnswers::OnGetAllActionNames(wxMacAccGetNamesEvent& event) const
{
    event.AppendName(AX::PressAction);
}

void ControlAnswers::OnPerformNamedAction(wxMacAccNamedAttrEvent& event) const
{
    event.Skip(event.m_name != AX::PressAction);
    if (event.GetSkipped() || !window.IsEnabled())
        return;

    if (press)
        return press();
    wxCommandEvent command(TraitsOf(kind).command, window.GetId());
    command.SetEventObject(&window);
    window.GetParent()->GetEventHandler()->ProcessEvent(command);
}
