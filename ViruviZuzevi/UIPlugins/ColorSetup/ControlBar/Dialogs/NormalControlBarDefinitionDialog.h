#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/BarPlacementGroup.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/ControlBarDefinitionDialog.h"

class AUTLCheckBox;
class wxButton;
class wxComboBox;
class wxPanel;
class wxTextCtrl;

/// The definition dialog of servers whose bars have free names: the name, the colour bar and the job
/// information, each with its place on the page.
class NormalControlBarDefinitionDialog : public ControlBarDefinitionDialog
{
public:
    enum Ids : int
    {
        NameId = 3001,
        EpsTypeId = 3004,
        BrowseId = 3008,
        ColorBarId = 3042,
        JobInfoId = 3043,
        FirstJobItemId = 2000
    };

    NormalControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = {});

private:
    void OnInitDialog(wxInitDialogEvent&);
    void CreateColorBar(wxSizer* sizer);
    void CreateJobInfo(wxSizer* sizer);
    /// Adds the help and the buttons, and gives their row.
    wxSizer& CreateBottomRow(wxSizer* sizer);
    void EnableSection(wxPanel* inner, BarPlacementGroup& placement, bool enable);

    void OnEPSComboSelected(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent&);
    void OnColorBarClicked(wxCommandEvent& event);
    void OnJobInfoClicked(wxCommandEvent& event);
    void OnPositionClicked(wxCommandEvent& event);
    void OnDistUnitSelected(wxCommandEvent& event);
    void OnOK(wxCommandEvent&);

    /// 0 when the record was written, -1 when the dialog must stay open.
    long UpdateBarDetails();
    void UpdateJobInfo();
    wxString GetEPSFileType() const;

    int m_epsType = 0; ///< 0 Standard, 1 Custom
    wxTextCtrl* m_nameField = nullptr;
    AUTLCheckBox* m_colorBarCheck = nullptr;
    AUTLCheckBox* m_jobInfoCheck = nullptr;
    wxComboBox* m_epsCombo = nullptr;
    wxButton* m_browseButton = nullptr;
    wxPanel* m_colorBarInner = nullptr;
    wxPanel* m_jobInfoInner = nullptr;
    BarPlacementGroup m_epsPlacement{BarPlacementGroup::Kind::Corner};
    BarPlacementGroup m_textPlacement{BarPlacementGroup::Kind::Edge};
};
