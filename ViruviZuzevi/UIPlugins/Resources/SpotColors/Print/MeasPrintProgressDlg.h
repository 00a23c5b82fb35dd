#pragma once

#include <wx/dialog.h>

class IndefiniteGauge;
class wxStaticText;

/// Shows how a print gets on while the server processes and prints it, with a moving gauge and Cancel.
/// Whoever follows the print ends it: wxID_OK when the job has printed, wxID_NO when something went wrong;
/// Cancel ends it with wxID_CANCEL.
class MeasPrintProgressDlg : public wxDialog
{
public:
    MeasPrintProgressDlg(wxWindow* parent, int id, const wxString& message);

    void SetMessage(const wxString& message);
    wxString GetMessage() const;
    IndefiniteGauge& GetGauge() const { return *m_gauge; }

private:
    wxStaticText* m_message = nullptr;
    IndefiniteGauge* m_gauge = nullptr;
};
