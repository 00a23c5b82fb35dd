#pragma once

#include <wx/dialog.h>

class PaperChoice;
class ProfilesManager;
class wxButton;
class wxCheckBox;
class wxSizer;

/// Asks on which paper to print a test page and, for the curve editors, which pages. The caller prints.
class TestPrintDlg : public wxDialog
{
public:
    /// With `paperSimulation` there are no pages to choose.
    TestPrintDlg(wxWindow* parent, wxWindowID id, const wxString& title, const ProfilesManager* manager,
                 bool paperSimulation, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    /// The server's keys; empty when it offers none.
    wxString GetPaperSize() const;
    wxString GetPaperSource() const;
    bool IsComparisonPageTobePrinted() const;
    bool IsSamplePageTobePrinted() const;

private:
    wxSizer* CreateChoicePanel(bool paperSimulation);
    wxSizer* CreateSampleNote();
    void SetPaperSize(const ProfilesManager& manager);
    void SetPaperSource(const ProfilesManager& manager);
    void OnCheckBox(wxCommandEvent&);

    wxCheckBox* m_comparisonPage = nullptr;
    wxCheckBox* m_samplePage = nullptr;
    PaperChoice* m_paperSize = nullptr;
    PaperChoice* m_inputTray = nullptr;
    wxButton* m_print = nullptr;
};
