#pragma once

#include <wx/msgdlg.h>

/// A message box that, unlike the platform's own, can be ended from outside. Run it with RunModal().
class MessageDialog : public wxMessageDialogBase
{
public:
    MessageDialog(wxWindow* parent, const wxString& text, const wxString& caption, long style = wxOK);

    int ShowModal() override;

private:
    void CreateControls();
    wxSizer* CreateButtons();
    int DefaultAnswer() const;
};
