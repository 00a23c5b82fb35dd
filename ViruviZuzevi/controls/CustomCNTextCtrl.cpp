#include "controls/CustomCNTextCtrl.h"

wxDEFINE_EVENT(wxEVT_CNTEXTCTRLKILLFOCUS, wxCommandEvent);

CustomCNTextCtrl::CustomCNTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : CNTextCtrl(parent, id, {}, pos, size, style)
{
    Bind(wxEVT_SET_FOCUS, &CustomCNTextCtrl::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CustomCNTextCtrl::OnKillFocus, this);
}

void CustomCNTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    SelectAll();
    event.Skip();
}

void CustomCNTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    GetParent()->GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_CNTEXTCTRLKILLFOCUS, GetId()));
    event.Skip();
}
