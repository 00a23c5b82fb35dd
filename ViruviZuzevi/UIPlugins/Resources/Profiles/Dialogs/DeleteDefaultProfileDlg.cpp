/*
 * Warns that a profile is a default and offers others to take its place. The constructor builds
 * the texts, an empty list and a disabled OK; PopulateProfiles() then has to be called to fill the
 * list and enable OK, and GetProfile() reads the selection.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/DeleteDefaultProfileDlg.h"

#include "util/VyrHelper.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int TextWidth = 325;

} // namespace

DeleteDefaultProfileDlg::DeleteDefaultProfileDlg(wxWindow* parent, int id, const wxString& title,
                                                 const ProfilesManager& manager, const wxString& displayName,
                                                 const wxString& groupTitle)
    : ProfileDialog(parent, id, title), m_manager(manager), m_choice(new wxChoice(this, ProfilesId))
{
    // The title is a plural, and the sentence needs one: "Profiles" becomes "Profile".
    const wxString kindName = groupTitle.BeforeLast('s');
    const wxString fact = wxString::Format(
        _("%s is currently set as the default %s in the color management setup."), displayName, kindName);
    m_choice->SetMinSize({FromDIP(TextWidth), wxDefaultCoord});

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(
        this, wxID_ANY, wxControl::EscapeMnemonics(VyrHelper::WrapString(fact, this, FromDIP(TextWidth)))));
    column->Add(new wxStaticText(this, wxID_ANY, _("Select a replacement ") + kindName + ":"),
                wxSizerFlags().Border(wxTOP, FromDIP(DialogSpacing::Margin)));
    column->Add(m_choice, wxSizerFlags().Expand().Border(wxTOP, FromDIP(DialogSpacing::Gap)));
    SetContent(BesideWarning(column), _("OK"));
}

void DeleteDefaultProfileDlg::PopulateProfiles(enumProfileType kind, const wxString& colorants)
{
    const wxString defaultId = m_manager.GetDefaultProfile(kind, colorants);
    // The manager marks the end of the list with a null profile.
    for (long row = 0; stProfile* profile = m_manager.GetProfileFromIndex(kind, row); ++row)
    {
        // The present default is left out, as it is the one to be replaced. The entry holds a
        // plain pointer as client data, which GetProfile() casts back; the list does not own the
        // profile.
        if (profile->id != defaultId && profile->GetColorants() == colorants)
            m_choice->Append(profile->GetDisplayName(), profile);
    }
    // A wxChoice selects nothing by itself after Append(), and GetProfile() would then return null
    // with OK enabled.
    if (!m_choice->IsEmpty())
        m_choice->SetSelection(0);
    EnableOk(!m_choice->IsEmpty());
}

stProfile* DeleteDefaultProfileDlg::GetProfile() const
{
    const int selection = m_choice->GetSelection();
    return selection == wxNOT_FOUND ? nullptr : static_cast<stProfile*>(m_choice->GetClientData(selection));
}
