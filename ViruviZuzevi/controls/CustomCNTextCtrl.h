#pragma once

#include <orvane/ui/CNTextCtrl.h>

/// A CustomCNTextCtrl has lost the focus. It is queued to the field's parent, with the field's id.
wxDECLARE_EVENT(wxEVT_CNTEXTCTRLKILLFOCUS, wxCommandEvent);

/// A text field that selects its text when it gets the focus, and tells its parent when it has lost it.
class CustomCNTextCtrl : public CNTextCtrl
{
public:
    CustomCNTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
};
