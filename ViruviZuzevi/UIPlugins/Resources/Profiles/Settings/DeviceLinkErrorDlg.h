#pragma once

#include <wx/dialog.h>

/// Asks whether to take a pair of profiles from the device link that has it. Yes is wxID_OK, No wxID_CANCEL.
class DeviceLinkErrorDlg : public wxDialog
{
public:
    /// `sourceKind` names the kind of the pair's source profile in the message.
    DeviceLinkErrorDlg(wxWindow* parent, wxWindowID id, const wxString& sourceKind, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);
};
