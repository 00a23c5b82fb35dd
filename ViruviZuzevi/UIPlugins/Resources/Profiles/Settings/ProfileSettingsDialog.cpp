#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"

#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "UIPlugins/Resources/Profiles/Settings/DescriptionGrid.h"
#include "UIPlugins/Resources/Profiles/Settings/MediaTypeScrollWindow.h"
#include "UIPlugins/Resources/Profiles/Settings/SettingsHelp.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DialogLayout.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

constexpr int LongestDescription = 100;
constexpr int CaptionWidth = 132;
constexpr int BoxFrameWidth = 1;
constexpr int DescriptionWidth = 350;
constexpr int ChoiceWidth = 250;
constexpr int MessageWidth = 250;

wxString EntryAt(const wxArrayString& list, size_t index)
{
    return index < list.size() ? list[index] : wxString();
}

void SelectExactly(wxChoice& choice, const wxString& text)
{
    choice.SetSelection(choice.FindString(text, true));
}

/// Widens a form's captions, so that its controls line up with those of the other forms.
void WidenCaptions(wxFlexGridSizer& form, int width = CaptionWidth)
{
    if (form.IsEmpty())
        return;
    wxWindow& caption = *form.GetItem(size_t(0))->GetWindow();
    caption.SetMinSize({std::max(caption.GetBestSize().x, caption.FromDIP(width)), wxDefaultCoord});
}

} // namespace

ProfileSettingsDialog::ProfileSettingsDialog(const ProfilesManager* manager, stProfile* profile,
                                             enumProfileType type, wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxDialog(parent, id, title, pos, size, style), m_manager(*manager), m_profile(*profile)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* form = NewForm(*this);
    if (m_profile.IsVersion4())
        AddDescriptionGrid(*content);
    else
        AddDescriptionField(*form);
    content->Add(form, wxSizerFlags().Expand());

    if (!m_manager.IsTarvo3Server())
        AddLabelChoice(*form, type);
    if (type == enumProfileType::Output)
    {
        AddMediaTypes(*form);
        AddCalibrations(*content);
        AddPressColorMode(*content);
    }
    WidenCaptions(*form);

    auto* help = NewSettingsHelpButton(this);
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    m_ok->SetDefault();
    LayOutDialog(*this, content, help, {m_ok, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    Bind(wxEVT_BUTTON, &ProfileSettingsDialog::OnOK, this, wxID_OK);

    if (m_description)
    {
        m_description->SetValue(m_profile.GetDisplayName().Left(LongestDescription));
        if (m_description->IsEnabled())
            m_description->SelectAll();
    }
}

wxString ProfileSettingsDialog::GetProfileDescription() const
{
    return m_description ? m_description->GetValue().Left(LongestDescription) : wxString();
}

void ProfileSettingsDialog::GetMapDescriptions(LocaleDescriptions& descriptions) const
{
    if (m_grid)
        m_grid->GetDescriptions(descriptions);
}

wxString ProfileSettingsDialog::GetLabelSelection() const
{
    return m_label && m_label->GetSelection() > 0 ? m_label->GetStringSelection() : wxString();
}

void ProfileSettingsDialog::GetMediaSettings(wxArrayString& names) const
{
    for (const wxString& name : m_mediaTypes ? m_mediaTypes->GetChecked() : wxArrayString())
        names.push_back(name);
}

wxArrayString ProfileSettingsDialog::GetCalibrationSelection() const
{
    wxArrayString names;
    for (const wxChoice* choice : m_calibrations)
        names.push_back(choice->GetStringSelection());
    return names;
}

wxString ProfileSettingsDialog::GetPressColorModeSelection() const
{
    return m_pressColorMode ? m_pressColorMode->GetStringSelection() : wxString();
}

void ProfileSettingsDialog::AddDescriptionField(wxFlexGridSizer& form)
{
    m_description =
        new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, {FromDIP(DescriptionWidth), wxDefaultCoord});
    m_description->Enable(!m_profile.IsLocked());
    m_description->Bind(wxEVT_TEXT, &ProfileSettingsDialog::OnDescriptionChanged, this);
    AddFormRow(form, _("Profile Description:"), m_description);
}

void ProfileSettingsDialog::AddDescriptionGrid(wxSizer& content)
{
    content.Add(new wxStaticText(this, wxID_ANY, _("ICC4 Descriptions")),
                wxSizerFlags().Border(wxBOTTOM, FromDIP(DialogSpacing::Gap)));
    m_grid = new DescriptionGrid(this, m_profile.icc4Descriptions);
    content.Add(m_grid, wxSizerFlags(1).Expand().Border(wxBOTTOM, FromDIP(DialogSpacing::Margin)));
}

void ProfileSettingsDialog::AddLabelChoice(wxFlexGridSizer& form, enumProfileType type)
{
    m_label = new CustomChoiceBox(this, wxID_ANY, wxDefaultPosition, {FromDIP(ChoiceWidth), wxDefaultCoord});
    m_label->Append(_("Unassigned"));
    m_label->SetSelection(0);

    bool found = false;
    for (const stAssociation& association : m_manager.GetAssociations(type))
    {
        wxString text;
        m_manager.GetString(association.label, text);
        const int entry = text.empty() ? 0 : m_label->Append(text);
        if (found || association.profileId != m_profile.id)
            continue;
        found = true;
        m_label->SetSelection(entry);
        m_label->Enable(m_manager.IsSetAssocToNoneAllowed(type, association.label));
    }
    AddFormRow(form, _("Label in Driver:"), m_label);
}

void ProfileSettingsDialog::AddMediaTypes(wxFlexGridSizer& form)
{
    const wxArrayString all = m_manager.GetAllMultiAssociation();
    if (!m_manager.IsOutputMultiAssociated() || all.empty())
        return;

    wxArrayString own;
    wxString text;
    m_manager.GetMultiAssociationForProfile(m_profile.id, own, text);
    m_mediaTypes = new MediaTypeScrollWindow(this, wxID_ANY, all);
    m_mediaTypes->Check(own);
    AddFormRow(form, _("Media Type:"), m_mediaTypes, true);
}

void ProfileSettingsDialog::AddCalibrations(wxSizer& content)
{
    const std::vector<wxArrayString> sets = m_manager.GetAllCalibrations();
    const wxArrayString current = m_manager.GetCalibration(m_profile.id);
    if (!CanSetCalibration(m_manager) || current.empty() ||
        std::ranges::all_of(sets, &wxArrayString::IsEmpty))
        return;

    const std::vector<wxArrayString> labels = m_manager.GetCalibrationLabel();
    const wxArrayString captions = labels.size() > 1 ? labels[1] : wxArrayString();
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Calibration:"));
    wxFlexGridSizer* form = NewForm(*this);
    for (size_t set = 0; set < sets.size(); ++set)
    {
        if (sets[set].empty())
            continue;
        wxChoice* choice = NewChoice(box->GetStaticBox(), sets[set], EntryAt(current, set));
        const wxString caption = EntryAt(captions, set);
        AddFormRow(*form, caption.empty() ? caption : wxString::Format(_("%s:"), caption), choice);
        m_calibrations.push_back(choice);
        if (set == 0)
            choice->Bind(wxEVT_CHOICE, &ProfileSettingsDialog::OnCalibrationChange, this);
    }
    m_currentCalibration = current.front();

    WidenCaptions(*form, CaptionWidth - DialogSpacing::Gap - BoxFrameWidth);
    box->Add(form, wxSizerFlags().Expand().Border(wxALL, FromDIP(DialogSpacing::Gap)));
    content.Add(box, wxSizerFlags().Expand().Border(wxTOP, FromDIP(DialogSpacing::Margin)));
}

void ProfileSettingsDialog::AddPressColorMode(wxSizer& content)
{
    if (!m_manager.IsPressColorModeSupported())
        return;

    m_pressColorMode = NewChoice(this, m_manager.GetAllPressColorModes(), m_profile.PressColorMode());
    wxFlexGridSizer* form = NewForm(*this);
    AddFormRow(*form, _("Press color mode:"), m_pressColorMode);
    WidenCaptions(*form);
    content.Add(form, wxSizerFlags().Expand().Border(wxTOP, FromDIP(DialogSpacing::Margin)));
}

wxChoice* ProfileSettingsDialog::NewChoice(wxWindow* parent, const wxArrayString& entries,
                                           const wxString& selected) const
{
    auto* choice =
        new CustomChoiceBox(parent, wxID_ANY, wxDefaultPosition, {FromDIP(ChoiceWidth), wxDefaultCoord});
    choice->Set(entries);
    SelectExactly(*choice, selected);
    choice->Enable(!m_profile.IsLocked());
    return choice;
}

void ProfileSettingsDialog::OnDescriptionChanged(wxCommandEvent&)
{
    m_ok->Enable(!GetProfileDescription().Strip(wxString::both).empty());

    // The toolkit's own limit would refuse a long paste whole, and a field cannot change inside its event.
    if (m_description->GetValue().length() > LongestDescription)
    {
        CallAfter([this] {
            const long caret = m_description->GetInsertionPoint();
            m_description->ChangeValue(GetProfileDescription());
            m_description->SetInsertionPoint(std::min<long>(caret, LongestDescription));
        });
    }
}

void ProfileSettingsDialog::OnCalibrationChange(wxCommandEvent&)
{
    wxChoice& choice = *m_calibrations.front();
    if (!m_manager.IsNewCalibrator() || choice.GetStringSelection() == m_currentCalibration)
        return;
    if (m_manager.IsOtherProfilesUseCalibration(&m_profile))
    {
        m_currentCalibration = choice.GetStringSelection();
        return;
    }

    const auto paragraph = [&](const wxString& format) {
        return VyrHelper::WrapString(wxString::Format(format, m_currentCalibration), this,
                                     FromDIP(MessageWidth));
    };
    ShowError(
        this,
        paragraph(_("\"%s\" must be assigned to at least one profile.")) + "\n\n" +
            paragraph(_("To change the calibration association, first assign \"%s\" to another profile.")),
        _("Profile Manager"));
    if (!ServerHasGone())
        SelectExactly(choice, m_currentCalibration);
}

void ProfileSettingsDialog::OnOK(wxCommandEvent& event)
{
    // A cell that is still being edited counts with what has been typed.
    if (m_grid)
        m_grid->DisableCellEditControl();

    if (m_grid && m_grid->HasBlankDescription())
        ShowError(this, _("Enter valid Description name"), _("Profile Manager"));
    else
        event.Skip();
}
