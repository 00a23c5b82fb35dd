#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"

#include "UIPlugins/Resources/Profiles/Settings/ProfileChoice.h"
#include "controls/DialogLayout.h"

#include <wx/button.h>

namespace
{
constexpr int SourceChoiceId = 101;
}

SelectProfileForWPDlg::SelectProfileForWPDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const ProfilesManager* manager, const wxString& sourceName,
                                             bool showSource, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxDialog(parent, id, title, pos, size, style), m_source(new ProfileChoice(this, SourceChoiceId)),
      m_output(new ProfileChoice(this, wxID_ANY))
{
    m_source->AddProfiles(manager->GetProfiles(enumProfileType::CMYKSource));
    m_output->AddProfiles(manager->GetProfiles(enumProfileType::Output));
    if (const int named = m_source->FindString(sourceName, true); named != wxNOT_FOUND)
        m_source->SetSelection(named);

    wxFlexGridSizer* form = NewForm(*this);
    if (showSource)
        AddFormRow(*form, _("Select source profile:"), m_source);
    else
        m_source->Hide();
    AddFormRow(*form, _("Select output profile:"), m_output);

    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    LayOutDialog(*this, form, nullptr, {ok, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    ok->SetDefault();
    ok->SetFocus();
    ok->Enable(GetOutputProfile() && (GetSourceProfile() || !showSource));
}

stProfile* SelectProfileForWPDlg::GetSourceProfile() const
{
    return m_source->GetProfile();
}

stProfile* SelectProfileForWPDlg::GetOutputProfile() const
{
    return m_output->GetProfile();
}
