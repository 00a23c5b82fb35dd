#pragma once

#include <wx/bmpbndl.h>
#include <wx/msgdlg.h>

/// The picture for one of the wxICON_ styles.
wxBitmapBundle MessagePicture(long icon);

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
