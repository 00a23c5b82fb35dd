#pragma once

#include <wx/wizard.h>

#include <map>

class AUTLCheckBox;
class BackupRestoreWizard;
class CheckBoxesPanel;
class wxStaticText;

/// The categories of a backup or a restore, one check box each: those that the bundle can back up, or
/// that the chosen file holds. The restricted ones are for administrators.
class BackupRestoreItemsPage : public wxWizardPageSimple
{
public:
    explicit BackupRestoreItemsPage(BackupRestoreWizard& wizard);

    void CreateControls();
    void Populate();
    /// Ticks or clears every shown box that can be changed; the fonts of a launch from the Fonts view
    /// stay ticked. True when there are such fonts.
    bool SelectAllCheckBoxes(bool select);
    bool IsAllCheckBoxesSelected() const;
    /// Whether the run would have anything to do.
    bool HasTickedBox() const;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    enum Id
    {
        SelectAllId = 601,
        SelectAllKeyId = 602
    };

    void PopulateForBackup(bool limited);
    /// False when the file cannot be restored here, and the wizard has gone back.
    bool PopulateForRestore(bool limited);
    void ShowCategory(size_t index, bool show);
    void KeepPreselectionTicked();
    bool IsPreselecting() const;
    void UpdateNextButton();

    void OnSelectItem(wxCommandEvent& event);
    void OnSelectAllKey(wxCommandEvent& event);

    BackupRestoreWizard& m_wizard;
    wxStaticText* m_title = nullptr;
    wxBoxSizer* m_sizer = nullptr;
    AUTLCheckBox* m_selectAll = nullptr;
    std::map<wxString, unsigned> m_flagsByName;
    CheckBoxesPanel* m_checkBoxes = nullptr;
    bool m_allSelected = false;
};
