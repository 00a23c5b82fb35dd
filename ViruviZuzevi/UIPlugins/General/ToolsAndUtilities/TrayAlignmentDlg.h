#pragma once

#include <wx/dialog.h>

class AUTLCheckBox;
class CNComboBox;
class CustomChoiceBox;
class Session;
class ToolsnUtilitiesManager;
class TrayAlignmentSettingPanel;
class wxButton;
class wxPanel;
class wxStaticText;
struct stTrayInfo;

/// Aligns a paper tray. The first page picks tray and paper and prints the test page; the second takes the
/// values that are read off it. It always ends with wxID_CANCEL.
class TrayAlignmentDlg : public wxDialog
{
public:
    TrayAlignmentDlg(wxWindow* parent, Session* session, int id);

private:
    void BuildDialog();
    void CreateTrayAlignmentPanel();
    wxSizer* CreateCriteria(wxWindow* box);
    wxPanel* CreateBottomPanel();
    void ShowPage(wxWindow* page, int width);

    void InitializeTrayAlignmentPanel();
    void PopulateMedia(const stTrayInfo& tray);
    /// Follows the chosen tray and paper.
    void UpdateCriteria(bool repopulateMedia);
    void ShowLastAlignment(const stTrayInfo& tray);

    void OnContinue(wxCommandEvent& event);
    void OnBack(wxCommandEvent& event);
    void OnClose(wxEvent& event);

    Session* const m_session;
    ToolsnUtilitiesManager* const m_tools; ///< may be null

    wxPanel* m_firstPage = nullptr;
    CustomChoiceBox* m_trayChoice = nullptr;
    CNComboBox* m_paperChoice = nullptr;
    AUTLCheckBox* m_duplex = nullptr;
    wxStaticText* m_lastAlignment = nullptr;
    wxButton* m_continue = nullptr;
    TrayAlignmentSettingPanel* m_settingsPage = nullptr;
};
