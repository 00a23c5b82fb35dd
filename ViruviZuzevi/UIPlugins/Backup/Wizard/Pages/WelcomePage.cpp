/*
 * Builds the opening choice between backup and restore and turns it into the starting state of the
 * run. The constructor makes no controls, so CreateControls has to run before the other methods,
 * which use them. When the page is shown, the choice is limited to what the wizard supports;
 * clicks and forced choices both go through Choose, which keeps the two buttons and the overwrite
 * note in step. When the page is left, the choice goes into the shared WizardState and the
 * selections of an earlier pass are wiped.
 */
#include "UIPlugins/Backup/Wizard/Pages/WelcomePage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNCustomPanel.h>

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

BackupRestoreWelcomePage::BackupRestoreWelcomePage(BackupRestoreWizard& wizard)
    : wxWizardPageSimple(&wizard), m_wizard(wizard)
{
}

void BackupRestoreWelcomePage::CreateControls()
{
    SetBackgroundColour(GetTheme().background);
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateTitle(this, _("Welcome")));
    column->Add(CreateWrappedText(this, _("This tool allows you to backup && restore the Halvo's resources and settings."),
                                  PageLayout::TextWidth));
    column->AddSpacer(FromDIP(50));
    auto* question = new wxStaticText(this, wxID_ANY, _("What would you like to do?"));
    question->SetFont(GetTheme("Dialog").headingFont);
    column->Add(question);
    column->AddSpacer(FromDIP(10));
    // One group: GTK cannot clear a radio button that stands alone.
    m_backup = new wxRadioButton(this, BackupId, _("Backup"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_restore = new wxRadioButton(this, RestoreId, _("Restore"));
    column->Add(m_backup);
    column->AddSpacer(FromDIP(10));
    column->Add(m_restore);
    column->AddSpacer(FromDIP(15));
    m_note = CreateNotePanel(this, _("Please note that this will overwrite your existing settings."),
                             PageLayout::TextWidth);
    column->Add(m_note, wxSizerFlags().Expand());
    m_sizer->Add(column, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(PageLayout::Margin)));
    SetSizer(m_sizer);

    // SetValue sends no radio event, so the note has to be hidden here by hand to match the ticked
    // Backup.
    m_backup->SetValue(true);
    m_note->Hide();
    m_sizer->SetSizeHints(this);
    // The last two arguments are an id range, so the lower id, RestoreId, has to come first.
    Bind(wxEVT_RADIOBUTTON, &BackupRestoreWelcomePage::OnBackupOrRestore, this, RestoreId, BackupId);
}

void BackupRestoreWelcomePage::OnBackupOrRestore(wxCommandEvent& event)
{
    Choose(event.GetId() == BackupId);
}

void BackupRestoreWelcomePage::Choose(bool backup)
{
    m_backup->SetValue(backup);
    m_restore->SetValue(!backup);
    m_note->Show(!backup);
    // Showing or hiding the note changes the room that the column needs, so the page is laid out
    // again.
    Layout();
}

bool BackupRestoreWelcomePage::IsBackupChosen() const
{
    return m_backup->GetValue();
}

bool BackupRestoreWelcomePage::TransferDataToWindow()
{
    const bool backup = m_wizard.IsBackupSupported(BACKUP_ITEM_SETTINGS) ||
                        m_wizard.IsBackupSupported(BACKUP_ITEM_FONTS);
    const bool restore = m_wizard.IsRestoreSupported(BACKUP_ITEM_SERVER);
    // With both supported, the earlier tick stays; with neither, both buttons are disabled and the
    // Next button is told false.
    m_backup->Enable(backup);
    m_restore->Enable(restore);
    // The choice that is ticked is one that can be made.
    if (!backup && restore)
        Choose(false);
    else if (backup && !restore)
        Choose(true);
    m_wizard.ShowPrevButton(false, true);
    m_wizard.ShowNextButton(true, backup || restore);
    return wxWizardPageSimple::TransferDataToWindow();
}

bool BackupRestoreWelcomePage::TransferDataFromWindow()
{
    WizardState& state = m_wizard.State();
    state.backupMode = IsBackupChosen();
    m_wizard.SetPageOrder(false);
    // Even when the same mode is chosen again, names, masks and the remembered "select all" start
    // empty, so nothing ticked for one mode leaks into the other.
    state.chosenNames.clear();
    state.selectAllRemembered = false;
    state.backupMask = 0;
    state.restoreMask = 0;
    return wxWizardPageSimple::TransferDataFromWindow();
}
