#include "UIPlugins/Backup/Wizard/Pages/BackupLocationPage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/Rules/BackupFileName.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "controls/AccessibleControls.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

constexpr int Border = 5;
constexpr int ButtonWidth = 95;
/// The longest path that the field's name and the folder may make together.
constexpr long LongestPath = 255;
constexpr long LongestName = 256;
/// Of the folder and name fields: a usual path and a name with its date fit.
constexpr int FieldWidth = 380;
/// What the step list, the labels, the button and the margins take of the screen's width beside the fields.
constexpr int BesideFields = 520;
constexpr int LeastFieldWidth = 200;

} // namespace

BackupLocationPage::BackupLocationPage(BackupRestoreWizard& wizard) : wxWizardPageSimple(&wizard), m_wizard(wizard)
{
}

void BackupLocationPage::CreateControls()
{
    SetBackgroundColour(GetTheme().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateTitle(this, _("Specify the Backup destination && Options"), PageLayout::TextWidth),
               wxSizerFlags().Border(wxALL, FromDIP(PageLayout::Margin)));

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    const auto label = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text);
    };
    const wxSizerFlags labelFlags = wxSizerFlags().Right().CentreVertical().Border(wxALL, FromDIP(Border));

    grid->Add(label(_("Location:")), labelFlags);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    m_folder = new wxTextCtrl(this, FolderId, {}, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    m_folder->Disable();
    folderRow->Add(m_folder, wxSizerFlags(1).Border(wxALL, FromDIP(Border)));
    auto* browse = new wxButton(this, BrowseId, _("Browse..."));
    browse->SetMinSize(wxSize(FromDIP(ButtonWidth), -1));
    folderRow->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(Border)));
    grid->Add(folderRow, wxSizerFlags().Expand());

    grid->Add(label(_("File Name:")), labelFlags);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    m_fileName = new wxTextCtrl(this, wxID_ANY, "Halvoname.hvb");
    m_fileName->SetMaxLength(LongestName);
    nameRow->Add(m_fileName, wxSizerFlags(1).Border(wxALL, FromDIP(Border)));
    nameRow->Add(FromDIP(ButtonWidth), 0, 0, wxLEFT, FromDIP(Border));
    grid->Add(nameRow, wxSizerFlags().Expand());
    // As wide as their text, within what the screen leaves; the wizard takes its size from its pages.
    const int screen = wxDisplay(this).GetClientArea().width;
    const int width = std::max(FromDIP(LeastFieldWidth), std::min(FromDIP(FieldWidth), screen - FromDIP(BesideFields)));
    for (wxTextCtrl* field : {m_folder, m_fileName})
        field->SetMinSize(wxSize(width, -1));

    grid->Add(FromDIP(10), FromDIP(10));
    m_addDate = new AUTLCheckBox(this, AddDateId, _("Add Date to the file name"));
    grid->Add(m_addDate, wxSizerFlags().Border(wxALL, FromDIP(Border)));
    sizer->Add(grid, wxSizerFlags().Expand().Border(wxALL, FromDIP(PageLayout::Margin)));
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    Bind(wxEVT_BUTTON, &BackupLocationPage::OnBrowse, this, BrowseId);
    Bind(wxEVT_CHECKBOX, &BackupLocationPage::OnAddDate, this, AddDateId);
}

wxString BackupLocationPage::DefaultName() const
{
    const BackupnRestoreHandler* handler = m_wizard.GetHandler();
    return BackupFileName::DefaultName(handler ? handler->GetDeviceName() : m_wizard.State().serverName);
}

void BackupLocationPage::SetDefaultFileName()
{
    m_fileName->ChangeValue(DefaultName());
}

wxString BackupLocationPage::GetCustomDateFormat()
{
    return BackupFileName::DatePart(wxDateTime::Now());
}

bool BackupLocationPage::TransferDataToWindow()
{
    const WizardState& state = m_wizard.State();
    if (state.backupFileName.empty())
        SetDefaultFileName();
    else
        m_fileName->ChangeValue(state.backupFileName);
    m_wizard.ShowPrevButton(true, true);
    m_wizard.ShowNextButton(true, !state.backupFolder.empty());
    return wxWizardPageSimple::TransferDataToWindow();
}

void BackupLocationPage::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dialog(this, {}, {}, wxDD_DEFAULT_STYLE);
    if (RunModal(dialog) != wxID_OK)
        return;
    const wxString folder = dialog.GetPath();
    m_folder->ChangeValue(folder);
    // A path longer than the field shows its end, where the folder's own name is.
    m_folder->SetInsertionPointEnd();
    m_folder->ShowPosition(m_folder->GetLastPosition());
    m_folder->SetToolTip(folder);
    m_wizard.SetBackupPath(folder);
    // At least one character, however long the folder's path.
    m_fileName->SetMaxLength(std::max(1L, LongestPath - static_cast<long>(folder.length())));
    m_wizard.ShowNextButton(true, true);
}

void BackupLocationPage::OnAddDate(wxCommandEvent& event)
{
    const wxString name = m_fileName->GetValue();
    m_fileName->ChangeValue(event.IsChecked() ? BackupFileName::WithDate(name, GetCustomDateFormat())
                                              : BackupFileName::WithoutDate(name, GetCustomDateFormat()));
}

bool BackupLocationPage::TransferDataFromWindow()
{
    WizardState& state = m_wizard.State();
    const wxString name = m_fileName->GetValue();
    const wxString caption = wxTheApp->GetAppDisplayName();
    if (!BackupFileName::IsFileNameValid(state.backupFolder, name, BackupFileName::Extension,
                                         state.temporaryFolder))
    {
        const wxString path = state.backupFolder + wxFileName::GetPathSeparator() + name;
        const int answer = ShowMessage(this, wxString::Format(_("%s\nThe above file name is invalid."), path),
                                       caption, wxOK | wxICON_ERROR);
        if (answer != wxID_ABORT)
            SetDefaultFileName();
        return false;
    }
    const wxString path = wxFileName(state.backupFolder, name).GetFullPath();
    if (wxFileName::Exists(path) && !state.goingBack)
    {
        const int answer =
            ShowMessage(this, wxString::Format(_("%s already exists.\nDo you want to replace it?"), path), caption,
                        wxYES_NO | wxICON_WARNING);
        if (answer != wxID_YES)
            return false;
    }
    state.backupFileName = name;
    return wxWizardPageSimple::TransferDataFromWindow();
}
