#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/ControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyDistanceGroup.h"

#include <memory>

class AUTLCheckListBox;
class CustomCNTextCtrl;
class HelpDialog;
class RadioButton;
class wxButton;
class wxComboBox;

/// The definition dialog of legacy servers, whose bars are named after a system page size; the system
/// default bar serves every page size without a bar of its own.
class LegacyControlBarDefinitionDialog : public ControlBarDefinitionDialog
{
public:
    enum Ids : int
    {
        BrowseId = 3008,
        PageHelpId = 3031,
        FactoryDefaultId = 3032,
        EpsHelpId = 3033,
        StandardId = 3034,
        CustomId = 3035,
        NoneId = 3036,
        TextLocationId = 3037
    };

    LegacyControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = {});
    ~LegacyControlBarDefinitionDialog() override;

    /// 0 valid, 1 replaced by the largest accepted size, -1 a field is empty.
    long GetPageSize(wxSize& size);
    wxString GetBarName() const;

private:
    void OnInitDialog(wxInitDialogEvent&);
    void CreateTopPageSizeControls(wxBoxSizer* sizer);
    void CreateEPSControls(wxBoxSizer* sizer);
    void CreateJobInfoControls(wxBoxSizer* sizer);
    void PopulateBarDetails(const BarDetails& details);
    void EnableCustomFile(bool enable);

    void OnEPSRadioSelected(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent&);
    void OnFactDef(wxCommandEvent&);
    void OnHelp(wxCommandEvent& event);
    void OnOK(wxCommandEvent&);

    long UpdateBarDetails();
    wxString GetEPSFileType() const;
    wxString GetJobTextLoc() const;

    int m_epsChoice = 0; ///< 0 Standard, 1 Custom, 2 None
    std::unique_ptr<HelpDialog, void (*)(HelpDialog*)> m_help;
    CustomCNTextCtrl* m_pageWidthField = nullptr;
    CustomCNTextCtrl* m_pageHeightField = nullptr;
    CustomCNTextCtrl* m_descriptionField = nullptr;
    CustomCNTextCtrl* m_epsFileField = nullptr;
    RadioButton* m_standardButton = nullptr;
    RadioButton* m_customButton = nullptr;
    RadioButton* m_noneButton = nullptr;
    wxButton* m_browseButton = nullptr;
    AUTLCheckListBox* m_jobList = nullptr;
    wxComboBox* m_textLocationList = nullptr;
    LegacyDistanceGroup m_distances;
};
