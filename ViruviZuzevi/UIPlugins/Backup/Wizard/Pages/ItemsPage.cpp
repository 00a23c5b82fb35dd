#include "UIPlugins/Backup/Wizard/Pages/ItemsPage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "controls/CheckBoxesPanel.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

constexpr int BoxBorder = 5;
/// What the window's frame, the footer, the title and the select-all box take of the screen's height.
constexpr int BesideList = 220;

/// The results of "BR_getRestoreCategories" for a file that cannot be restored here.
constexpr int FirstIncompatible = -4;
constexpr int LastIncompatible = -1;

bool IsRestricted(unsigned flag)
{
    return (flag & BackupBundle::Restricted) != 0;
}

} // namespace

BackupRestoreItemsPage::BackupRestoreItemsPage(BackupRestoreWizard& wizard)
    : wxWizardPageSimple(&wizard), m_wizard(wizard)
{
}

void BackupRestoreItemsPage::CreateControls()
{
    SetBackgroundColour(GetTheme().background);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_title = CreateTitle(this, _("Select the items to Backup"), PageLayout::WideTextWidth);
    m_sizer->Add(m_title);
    m_sizer->AddSpacer(FromDIP(5));
    m_selectAll = new AUTLCheckBox(this, SelectAllId, _("Select All"));
    m_sizer->Add(m_selectAll, wxSizerFlags().Border(wxALL, FromDIP(BoxBorder)));
    const WizardState& state = m_wizard.State();
    m_checkBoxes = new CheckBoxesPanel(this, state.categoryNames, state.preselectedItem, wxID_ANY,
                                       wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_SIMPLE);
    // Tall enough to show every category when the screen allows it; it scrolls otherwise, with no row cut.
    const int room = wxDisplay(this).GetClientArea().height - FromDIP(BesideList);
    m_checkBoxes->SetMinSize(wxSize(m_checkBoxes->GetMinSize().x, m_checkBoxes->HeightWithin(room)));
    m_sizer->Add(m_checkBoxes, wxSizerFlags().Expand().Border(wxALL, FromDIP(BoxBorder)));
    outer->Add(m_sizer, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(PageLayout::Margin)));
    SetSizer(outer);
    outer->SetSizeHints(this);

    Bind(wxEVT_CHECKBOX, &BackupRestoreItemsPage::OnSelectItem, this);
    Bind(wxEVT_MENU, &BackupRestoreItemsPage::OnSelectAllKey, this, SelectAllKeyId);
    wxAcceleratorEntry key(wxACCEL_CTRL, 'A', SelectAllKeyId);
    SetAcceleratorTable(wxAcceleratorTable(1, &key));
}

bool BackupRestoreItemsPage::IsPreselecting() const
{
    return m_wizard.State().preselectedItem == CheckBoxesPanel::PreselectMode;
}

void BackupRestoreItemsPage::ShowCategory(size_t index, bool show)
{
    AUTLCheckBox* box = m_checkBoxes->GetCheckBoxes()[index];
    box->Show(show);
    if (!show)
        box->SetValue(false);
    if (CategoryAt(index) == CheckBoxesPanel::AnnotatedCategory && m_checkBoxes->GetNote())
        m_checkBoxes->GetNote()->Show(show);
}

void BackupRestoreItemsPage::Populate()
{
    // Each fill starts anew: only what this fill shows can be ticked or counted.
    m_flagsByName.clear();
    const ServerFeatureList* features = m_wizard.GetSession().GetServerFeatureList();
    const bool limited = !features || features->GetUserLevel() != UserLevel::Administrator;
    if (m_wizard.State().backupMode)
        PopulateForBackup(limited);
    else if (!PopulateForRestore(limited))
        return;

    m_checkBoxes->UpdateUI();
    if (m_allSelected)
        SelectAllCheckBoxes(true);
    m_sizer->Layout();
}

void BackupRestoreItemsPage::PopulateForBackup(bool limited)
{
    WizardState& state = m_wizard.State();
    m_selectAll->SetValue(false);
    SetText(*m_title, _("Select the items to Backup"), PageLayout::WideTextWidth);
    unsigned mask = 0;
    if (auto* categories = BackupLibrary::Find<BR_getBackupCategories_t>("BR_getBackupCategories"))
        categories(mask);
    state.backupMask = mask;

    const auto& boxes = m_checkBoxes->GetCheckBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const unsigned flag = CategoryAt(i);
        boxes[i]->SetValue(false);
        const bool shown = flag != 0 && (mask & flag) != 0;
        ShowCategory(i, shown);
        if (!shown)
            continue;
        m_flagsByName[boxes[i]->GetLabel()] = flag;
        boxes[i]->Enable(!(limited && IsRestricted(flag)));
        if (IsPreselecting() && flag == CheckBoxesPanel::PreselectedCategory)
            boxes[i]->SetValue(true);
    }
    if (!state.selectAllRemembered)
        m_allSelected = false;
}

bool BackupRestoreItemsPage::PopulateForRestore(bool limited)
{
    WizardState& state = m_wizard.State();
    SetText(*m_title, _("Select the items to Restore"), PageLayout::WideTextWidth);
    unsigned mask = 0;
    int result = 0;
    // The bundle reads the file's header and its whole index, which a slow disk makes long.
    if (auto* categories = BackupLibrary::Find<BR_getRestoreCategories_t>("BR_getRestoreCategories"))
        RunOffTheInterfaceThread([&, file = state.restoreFile] { result = categories(mask, file); });
    state.restoreMask = mask;
    if (result >= FirstIncompatible && result <= LastIncompatible)
    {
        state.restoreMask = 0;
        ShowMessage(nullptr, _("The backup file selected is not compatible with this server, and cannot be restored."),
                    wxMessageBoxCaptionStr, wxOK | wxCENTRE);
        m_wizard.ReturnToPreviousPage();
        return false;
    }

    m_selectAll->SetValue(true);
    m_allSelected = true;
    const auto& boxes = m_checkBoxes->GetCheckBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const unsigned flag = CategoryAt(i);
        const bool shown = flag != 0 && (mask & flag) != 0;
        ShowCategory(i, shown);
        if (!shown)
            continue;
        m_flagsByName[boxes[i]->GetLabel()] = flag;
        const bool allowed = !(limited && IsRestricted(flag));
        boxes[i]->Enable(allowed);
        boxes[i]->SetValue(allowed);
    }
    return true;
}

bool BackupRestoreItemsPage::SelectAllCheckBoxes(bool select)
{
    m_allSelected = select;
    m_selectAll->SetValue(select);
    for (AUTLCheckBox* box : m_checkBoxes->GetCheckBoxes())
        if (box->IsShown() && box->IsEnabled())
            box->SetValue(select);
    KeepPreselectionTicked();
    return IsPreselecting() && m_checkBoxes->FindWindow(CheckBoxesPanel::PreselectedCategory) != nullptr;
}

void BackupRestoreItemsPage::KeepPreselectionTicked()
{
    if (!IsPreselecting())
        return;
    auto* box = dynamic_cast<AUTLCheckBox*>(m_checkBoxes->FindWindow(CheckBoxesPanel::PreselectedCategory));
    if (box && box->IsShown() && box->IsEnabled())
        box->SetValue(true);
}

bool BackupRestoreItemsPage::IsAllCheckBoxesSelected() const
{
    for (const AUTLCheckBox* box : m_checkBoxes->GetCheckBoxes())
        if (box->IsShown() && box->IsEnabled() && !box->GetValue())
            return false;
    return true;
}

bool BackupRestoreItemsPage::HasTickedBox() const
{
    for (const AUTLCheckBox* box : m_checkBoxes->GetCheckBoxes())
        if (box->IsShown() && box->GetValue())
            return true;
    return false;
}

void BackupRestoreItemsPage::UpdateNextButton()
{
    m_wizard.ShowNextButton(true, HasTickedBox());
}

void BackupRestoreItemsPage::OnSelectItem(wxCommandEvent& event)
{
    if (event.GetId() == SelectAllId)
        SelectAllCheckBoxes(!m_allSelected);
    else
    {
        KeepPreselectionTicked();
        m_allSelected = IsAllCheckBoxesSelected();
        m_selectAll->SetValue(m_allSelected);
    }
    UpdateNextButton();
}

void BackupRestoreItemsPage::OnSelectAllKey(wxCommandEvent&)
{
    SelectAllCheckBoxes(true);
    UpdateNextButton();
}

bool BackupRestoreItemsPage::TransferDataToWindow()
{
    Populate();
    // A file that cannot be restored has sent the wizard back already.
    if (m_wizard.GetCurrentPage() != this)
        return true;
    const WizardState& state = m_wizard.State();
    if (state.backupMode)
        m_wizard.ShowPrevButton(true, true);
    for (AUTLCheckBox* box : m_checkBoxes->GetCheckBoxes())
        if (box->IsShown() && box->IsEnabled() && state.IsChosen(box->GetLabel()))
            box->SetValue(true);
    UpdateNextButton();
    return wxWizardPageSimple::TransferDataToWindow();
}

bool BackupRestoreItemsPage::TransferDataFromWindow()
{
    WizardState& state = m_wizard.State();
    state.chosenNames.clear();
    unsigned mask = 0;
    for (const AUTLCheckBox* box : m_checkBoxes->GetCheckBoxes())
    {
        if (!box->IsShown() || !box->GetValue())
            continue;
        state.chosenNames.push_back(box->GetLabel());
        if (const auto found = m_flagsByName.find(box->GetLabel()); found != m_flagsByName.end())
            mask |= found->second;
    }
    state.selectAllRemembered = m_allSelected;
    (state.backupMode ? state.backupMask : state.restoreMask) = mask;
    return wxWizardPageSimple::TransferDataFromWindow();
}
