#pragma once

#include <wx/dialog.h>

/// Offers the setup wizard or Configure for a server whose setup is not complete.
class HalvoInitialSetupDlg : public wxDialog
{
public:
    /// The results of the modal run.
    enum Choice
    {
        Closed = 0,
        SetupWizard = 1,
        Configure = 2
    };

    HalvoInitialSetupDlg(wxWindow* parent, int id, const wxString& title);

    /// Builds the controls; to be called before the modal run.
    void CreateDefaultView();
    /// Whether "Do not show again" is ticked.
    bool getDlgShowHidePref() const { return m_doNotShowAgain; }

private:
    wxSizer* CreateChoices();

    bool m_doNotShowAgain = false;
};
