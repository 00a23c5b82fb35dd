/*
 * Lets the operator pick the file to restore, by a file dialog or from a list of recent backups,
 * and leaves its path in the wizard's `restoreFile`. Entering the page rebuilds the list, as files
 * may have come or gone since, and then matches the controls to the chosen radio button. Each
 * change of source, file or row runs UpdateButtons, which decides whether Next can be used.
 * Leaving the page settles the path from the source chosen at that moment.
 */
#include "UIPlugins/Backup/Wizard/Pages/RestoreLocationPage.h"

#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"
#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "UIPlugins/Backup/Wizard/Rules/RecentBackups.h"
#include "controls/CNTreeListBox.h"
#include "controls/CheckBoxesPanel.h"
#include "util/Modal.h"

#include <orvane/appdata/DateTime.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Utf8.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstring>
#include <limits>

namespace
{

constexpr int Border = 5;
constexpr int Indent = 25;
constexpr auto RecordDateFormat = "%m/%d/%Y %H:%M";

/// A text of the record, which need not end within its field.
wxString TextOf(const char (&field)[512])
{
    // strnlen stops at the field's 512 bytes, so a text that fills it without a terminator is not
    // read past its end.
    return TextOfUtf8({field, strnlen(field, sizeof field)});
}

/// The record's date as the locale writes it, or as stored when it is no such date.
wxString DateOf(const wxString& stored)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(stored, RecordDateFormat, &end))
        return stored;
    // Ticks outside 0 to 2147483647 are passed on as -1.
    const wxLongLong ticks = date.GetTicks();
    const bool fits = ticks >= 0 && ticks <= std::numeric_limits<std::int32_t>::max();
    return getDateTime(fits ? static_cast<std::time_t>(ticks.GetValue()) : -1, DateFormatterShortStyle,
                       DateFormatterMediumStyle);
}

} // namespace

RestoreLocationPage::RestoreLocationPage(BackupRestoreWizard& wizard) : wxWizardPageSimple(&wizard), m_wizard(wizard)
{
}

void RestoreLocationPage::CreateControls()
{
    SetBackgroundColour(GetTheme().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateTitle(this, _("Select Items to Restore")), wxSizerFlags().Border(wxALL, FromDIP(PageLayout::Margin)));
    sizer->AddSpacer(FromDIP(5));
    m_specific = new wxRadioButton(this, SpecificId, _("From a specific location"), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
    sizer->Add(m_specific, wxSizerFlags().Border(wxLEFT, FromDIP(PageLayout::Margin)));
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_path = new wxTextCtrl(this, PathId, {}, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    pathRow->Add(m_path, wxSizerFlags(1).CentreVertical().Border(wxLEFT, FromDIP(Indent)));
    m_browse = new wxButton(this, BrowseId, _("Browse..."));
    pathRow->Add(m_browse, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(Border)));
    pathRow->AddSpacer(FromDIP(10));
    sizer->Add(pathRow, wxSizerFlags().Expand().Border(wxALL, FromDIP(Border)));
    m_recent = new wxRadioButton(this, RecentId, _("From a recent backup"));
    sizer->Add(m_recent, wxSizerFlags().Border(wxTOP | wxLEFT, FromDIP(PageLayout::Margin)));
    sizer->AddSpacer(FromDIP(10));
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->AddSpacer(FromDIP(15));
    m_list = new CNTreeListBox(this, ListId, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    m_list->SetParentBitmapCollapsed(GetBitmapResource("arrow_collapsed.png"));
    m_list->SetParentBitmapExpanded(GetBitmapResource("arrow_expanded.png"));
    m_list->SetMinSize(FromDIP(wxSize(300, 120)));
    listRow->Add(m_list, wxSizerFlags(1).Expand());
    sizer->Add(listRow, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(PageLayout::Margin)));
    sizer->AddSpacer(FromDIP(10));
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    Bind(wxEVT_BUTTON, &RestoreLocationPage::OnBrowse, this, BrowseId);
    Bind(wxEVT_LISTBOX, &RestoreLocationPage::OnNodeSelected, this, ListId);
    // One handler serves the id range from SpecificId to RecentId, 602 to 603, so the two ids must
    // stay next to each other.
    Bind(wxEVT_RADIOBUTTON, &RestoreLocationPage::OnRadioSelectItems, this, SpecificId, RecentId);
    // The list reports the opening and closing of a row as a menu event under its own id.
    Bind(wxEVT_MENU, &RestoreLocationPage::OnNodeExpandCollapse, this, ListId);
}

bool RestoreLocationPage::FromRecent() const
{
    return m_recent->GetValue();
}

// The heading is the file's name without folder and extension, so "weekly.hvb" shows as "weekly";
// the full path goes into `m_name`, from which TransferDataFromWindow takes the file to restore.
// The child lines are the categories whose flag is set in the record's mask. Name i belongs to
// CategoryAt(i), so `categoryNames` must keep that order, and a name with flag 0 gets no line.
std::unique_ptr<CNTreeListBoxItem> RestoreLocationPage::RowOf(const wxString& path, const BR_RecentBackupInfo& record,
                                                              const wxArrayString& categoryNames)
{
    auto row = std::make_unique<CNTreeListBoxItem>();
    const wxFont font = *wxNORMAL_FONT;
    row->SetParentItem(0, wxFileName(path).GetName(), font);
    row->SetParentItem(1,
                       wxString::Format("%s | %s | %s %d", DateOf(TextOf(record.date)), TextOf(record.text),
                                        _("Total items:"), static_cast<int>(record.itemCount)),
                       font);
    for (size_t i = 0; i < categoryNames.size(); ++i)
        if (const unsigned flag = CategoryAt(i); flag != 0 && (record.mask & flag) != 0)
            row->m_childTexts.push_back(categoryNames[i]);
    row->m_childFont = font;
    row->m_name = path;
    return row;
}

void RestoreLocationPage::Populate()
{
    wxArrayString paths;
    m_wizard.GetRecentBackupList(paths);
    m_list->ClearAll();
    m_recentAvailable = false;
    auto* info = BackupLibrary::Find<BR_getRecentBackupInfo_t>("BR_getRecentBackupInfo");
    // Keeps the last Capacity entries: with two paths more than that, this is 2 and the entries 0
    // and 1 are left out.
    const size_t oldestShown = paths.size() > RecentBackups::Capacity ? paths.size() - RecentBackups::Capacity : 0;
    // Runs backwards, so the last path becomes the top row. The comparison sees `i` before it is
    // lowered: with three paths and `oldestShown` 0 the body gets 2, 1 and 0, and the loop ends
    // before an unsigned wrap can reach it. Without the bundle's function the list stays empty.
    for (size_t i = paths.size(); info && i-- > oldestShown;)
    {
        BR_RecentBackupInfo record{};
        // A path whose file is gone or whose record cannot be had is passed over; no older path
        // takes its place.
        if (!wxFileName::FileExists(paths[i]) || info(&record, paths[i]) != 0)
            continue;
        auto row = RowOf(paths[i], record, m_wizard.State().categoryNames);
        row->m_data = static_cast<long>(i);
        m_list->AddItem(std::move(row));
        m_recentAvailable = true;
    }
    // Selects the top row, so that a recent backup can be used without a further click.
    if (m_list->GetItemCount() > 0)
        m_list->SetSelection(0);
    Layout();
    UpdateButtons();
}

void RestoreLocationPage::UpdateControls()
{
    const bool recent = FromRecent();
    m_path->Enable(!recent);
    m_browse->Enable(!recent);
    m_list->Enable(recent);
    m_list->Refresh();
}

void RestoreLocationPage::UpdateButtons()
{
    m_wizard.ShowPrevButton(true, true);
    // A recent backup needs a row that is selected, a specific location a file from the dialog.
    // `m_fileChosen` stays set once a file was picked, so switching to the recent list and back
    // does not ask for it again.
    m_wizard.ShowNextButton(true, FromRecent() ? m_recentAvailable && m_list->GetSelectedItem() : m_fileChosen);
}

bool RestoreLocationPage::TransferDataToWindow()
{
    m_wizard.ShowPrevButton(true, true);
    m_wizard.ShowNextButton(true, false);
    Populate();
    UpdateControls();
    return wxWizardPageSimple::TransferDataToWindow();
}

void RestoreLocationPage::OnBrowse(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Open"), {}, {}, _("Backup files(*.hvb, FONT1.dat)|*.hvb;font1.dat"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Closing the dialog without a choice keeps the file picked before.
    if (RunModal(dialog) != wxID_OK)
        return;
    const wxBusyCursor busy;
    m_chosenFile = dialog.GetPath();
    m_wizard.State().restoreFile = m_chosenFile;
    // ChangeValue sends no text event, unlike SetValue.
    m_path->ChangeValue(m_chosenFile);
    m_fileChosen = true;
    UpdateButtons();
}

void RestoreLocationPage::OnRadioSelectItems(wxCommandEvent&)
{
    UpdateControls();
    UpdateButtons();
}

void RestoreLocationPage::OnNodeSelected(wxCommandEvent& event)
{
    UpdateButtons();
    event.Skip();
}

void RestoreLocationPage::OnNodeExpandCollapse(wxCommandEvent&)
{
    // Rows change height as they open and close.
    m_list->RefreshAll();
    Layout();
}

bool RestoreLocationPage::TransferDataFromWindow()
{
    // The file restored is that of the source that is chosen now.
    WizardState& state = m_wizard.State();
    // OnBrowse has already stored its file, but the source may have changed since: after browsing
    // to a.hvb and switching to the row of b.hvb, b.hvb is restored. With no row selected the
    // stored path stays as it was.
    if (FromRecent())
    {
        if (const CNTreeListBoxItem* row = m_list->GetSelectedItem())
            state.restoreFile = row->m_name;
    }
    else
        state.restoreFile = m_chosenFile;
    return wxWizardPageSimple::TransferDataFromWindow();
}
