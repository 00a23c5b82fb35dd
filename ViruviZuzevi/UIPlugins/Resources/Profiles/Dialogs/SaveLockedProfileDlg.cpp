/*
 * Shows a list of profiles above a text entry and hands back the entry's text as the description
 * to save under. PopulateProfiles copies the profiles and fills the rows; from then on a change of
 * selection goes through OnListSelectionChanged, which looks the row up in that copy and puts a
 * proposal in the entry. m_selectedRow remembers the row last dealt with, so that a repeated event
 * does not overwrite what has been typed. The OK button follows the entry's text.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"

#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr size_t LongestDescription = 64;
constexpr int MarkWidth = 30;
constexpr int DescriptionWidth = 260;
constexpr int ModifiedWidth = 160;
const wxSize ListSize(470, 220);

// The values serve as column indexes, so the constructor must insert the columns in this order.
enum Column
{
    MarkColumn,
    DescriptionColumn,
    ModifiedColumn
};

} // namespace

SaveLockedProfileDlg::SaveLockedProfileDlg(wxWindow* parent, int id, const wxString& title,
                                           const ProfilesManager& manager)
    : ProfileDialog(parent, id, title), m_manager(manager),
      m_list(CreateProfileList(this, ProfilesId, FromDIP(ListSize), wxLC_SINGLE_SEL)),
      m_entry(new wxTextCtrl(this, DescriptionId))
{
    m_list->SetMinSize(FromDIP(ListSize));
    m_list->InsertColumn(MarkColumn, wxString(), wxLIST_FORMAT_LEFT, FromDIP(MarkWidth));
    m_list->InsertColumn(DescriptionColumn, _("Description"), wxLIST_FORMAT_LEFT, FromDIP(DescriptionWidth));
    m_list->InsertColumn(ModifiedColumn, _("Modified"), wxLIST_FORMAT_LEFT, FromDIP(ModifiedWidth));
    m_entry->SetMaxLength(LongestDescription);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Description:")),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(DialogSpacing::Gap)));
    row->Add(m_entry, wxSizerFlags(1));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_list, wxSizerFlags(1).Expand());
    column->Add(row, wxSizerFlags().Expand().Border(wxTOP, FromDIP(DialogSpacing::Margin)));
    SetContent(column, _("Save"));

    Bind(
        wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnListSelectionChanged(); }, ProfilesId);
    // SetValue raises this event as well, so a proposal updates OK just as typing does. A
    // description of blanks alone disables OK, while surrounding blanks in a longer one are kept
    // in what the caller gets.
    Bind(
        wxEVT_TEXT,
        [this](wxCommandEvent&) { EnableOk(!GetProfileDescription().Strip(wxString::both).empty()); },
        DescriptionId);
}

void SaveLockedProfileDlg::PopulateProfiles(enumProfileType kind, long rowToSelect)
{
    // On null the copy stays as it was, and the loop below then runs over that.
    if (const ProfilesManager::ProfileList* profiles = m_manager.GetProfiles(kind))
        m_profiles = *profiles;
    for (long row = 0; row < std::ssize(m_profiles); ++row)
    {
        m_list->InsertItem(row, ProfileIcon(*m_profiles[row]));
        m_list->SetItem(row, DescriptionColumn, m_profiles[row]->GetDisplayName());
        m_list->SetItem(row, ModifiedColumn, m_profiles[row]->modified);
    }

    // Set before the selection is made, so the event that the selection raises finds its row
    // already recorded and proposes nothing. With 3 profiles, -1 becomes row 0, while 5 passes the
    // lower bound but selects nothing.
    m_selectedRow = std::max(0L, rowToSelect);
    if (m_selectedRow < std::ssize(m_profiles))
    {
        m_list->SetSelection(CZqListSelection::Only(m_selectedRow));
        m_list->EnsureVisible(m_selectedRow);
    }
}

void SaveLockedProfileDlg::SetProfileDescription(const wxString& description)
{
    // The limit is on typing. A longer description, cut short, would name another profile.
    m_entry->SetMaxLength(std::max(LongestDescription, description.length()));
    m_entry->SetValue(description);
    m_entry->SetFocus();
    m_entry->SelectAll();
}

wxString SaveLockedProfileDlg::GetProfileDescription() const
{
    return m_entry->GetValue();
}

void SaveLockedProfileDlg::OnListSelectionChanged()
{
    // The event for the first selection arrives after the caller has made its own proposal.
    const long row = NextSelectedRow(*m_list);
    // NoRow is tested first, so a deselection leaves m_selectedRow alone: going from row 2 to none
    // and back to 2 keeps the typed text. Otherwise the exchange stores the new row in the same
    // step as it compares the old one.
    if (row == NoRow || std::exchange(m_selectedRow, row) == row)
        return;

    const wxString name = m_profiles[row]->GetDisplayName();
    SetProfileDescription(m_profiles[row]->IsLocked() ? GetCopyDescription(m_manager, name) : name);
}
