#pragma once

#include <wx/msgdlg.h>

/// A warning before a print that something may spoil it: the warning, what follows from it, help on printing,
/// and the choice to go on or not. It answers wxID_OK to go on and wxID_CANCEL not to; run it with RunModal().
class SCMessageBox : public wxMessageDialogBase
{
public:
    /// `printAnyway` labels the button that goes on "Print Anyway" instead of "OK".
    SCMessageBox(wxWindow* parent, int id, const wxString& message, const wxString& detail,
                 const wxString& caption, bool printAnyway);
};
