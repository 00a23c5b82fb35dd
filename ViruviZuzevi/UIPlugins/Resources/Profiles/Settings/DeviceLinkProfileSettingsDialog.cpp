/*
 * Lets the operator edit a device link's description and choose the source and output profiles it
 * joins. SidesOf() gathers what the manager knows about both sides, CreateProfileBox() builds the
 * controls from that, and AddSide() fills each choice and preselects an entry. Afterwards the
 * handlers only keep the note, the OK button and the layout in step with the input. The dialog
 * takes the manager and the link as const and sends nothing to the server; the caller reads the
 * result through the three getters.
 */
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"

#include "UIPlugins/Resources/Profiles/Settings/ProfileChoice.h"
#include "UIPlugins/Resources/Profiles/Settings/SettingsHelp.h"
#include "controls/DialogLayout.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

/// The source or the output side, as the dialog starts.
struct DeviceLinkProfileSettingsDialog::Side
{
    wxString kind; ///< such as "Output Profile"
    wxString caption;
    wxString warning;
    int choiceId;
    int informationId;
    std::optional<ProfilesManager::ProfileList> offered; ///< nothing on a server without the kind
    // The id in the link's own record, which decides the preselection unless a link just imported
    // has its referenced profile on the server.
    wxString storedId;
    wxString reference; ///< the name of the profile that the link is meant for
    // Whether the manager could find the referenced profile.
    bool found;
};

namespace
{

// The two choice ids are the ends of the range to which the constructor binds OnChoice().
constexpr int SourceChoiceId = 701;
constexpr int OutputChoiceId = 702;
constexpr int SourceInformationId = 702;
constexpr int OutputInformationId = 703;
constexpr int DescriptionId = 704;

constexpr int NoteWidth = 380;
constexpr int WarningWidth = 250;

/// With a `colorSpace`, only the profiles that have it.
std::optional<ProfilesManager::ProfileList> Offered(const ProfilesManager::ProfileList* profiles,
                                                    const std::optional<wxString>& colorSpace = {})
{
    // No list and an empty list differ: without a list AddSide() adds no entries at all, while an
    // empty one still gets the unassigned entry.
    if (!profiles)
        return std::nullopt;
    // A copy, so that the filter below does not shorten the manager's own list.
    ProfilesManager::ProfileList offered = *profiles;
    // Without a colour space the test fails for each profile and the whole list stays.
    std::erase_if(offered,
                  [&](const stProfile* profile) { return colorSpace && profile->colorSpace != *colorSpace; });
    return offered;
}

bool ShowsUnassigned(const ProfileChoice& choice)
{
    // Relies on AddSide() adding the null entry before any profile.
    return choice.GetSelection() == 0;
}

wxString ChosenName(const ProfileChoice& choice)
{
    // The profile may have been renamed since it was listed.
    const stProfile* profile = choice.GetProfile();
    // A side left unassigned yields an empty name, the same form in which PairOf() describes one.
    return profile ? profile->GetDisplayName() : wxString();
}

} // namespace

DeviceLinkProfileSettingsDialog::DeviceLinkProfileSettingsDialog(
    const ProfilesManager* manager, const stProfile* deviceLink, bool justImported, wxWindow* parent,
    wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* content = new wxStaticBoxSizer(wxVERTICAL, this, _("Profile"));
    CreateProfileBox(*content, *manager, *deviceLink, justImported);

    auto* help = NewSettingsHelpButton(this);
    m_okButton = new wxButton(this, wxID_OK, _("OK"));
    m_cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"));
    m_okButton->SetDefault();
    // Needs both choices, so it follows CreateProfileBox(). It precedes the layout, so that the
    // dialog is first laid out with the note already shown or hidden.
    ShowUnassignedNote();
    LayOutDialog(*this, content, help, {m_okButton, m_cancelButton});

    // Bound last, so that events sent while the controls are being filled do not reach the
    // handlers. The controls sit inside the static box, but their command events travel up to the
    // dialog.
    Bind(wxEVT_TEXT, &DeviceLinkProfileSettingsDialog::OnDescriptionChanged, this, DescriptionId);
    Bind(wxEVT_CHOICE, &DeviceLinkProfileSettingsDialog::OnChoice, this, SourceChoiceId, OutputChoiceId);
}

wxString DeviceLinkProfileSettingsDialog::GetProfileDescription() const
{
    return m_description->GetValue();
}

wxString DeviceLinkProfileSettingsDialog::GetSourceString() const
{
    return ChosenName(*m_sourceChoice);
}

wxString DeviceLinkProfileSettingsDialog::GetOutputString() const
{
    return ChosenName(*m_outputChoice);
}

std::pair<DeviceLinkProfileSettingsDialog::Side, DeviceLinkProfileSettingsDialog::Side>
DeviceLinkProfileSettingsDialog::SidesOf(const ProfilesManager& manager, const stProfile& link)
{
    const DeviceLinkReferences references = manager.GetDeviceLinkSourceOutput(link.id);
    const bool fromRGB = manager.IsRGBSourceColorSpaceForDeviceLink(link.id);
    const wxString sourceKind = fromRGB ? _("RGB Source Profile") : _("CMYK Source Profile");
    // The source list needs no filter, as its kind already follows from the link's source colour
    // space. The output list is narrowed to the link's own colour space, so for a CMYK link only
    // CMYK output profiles are offered.
    return {{.kind = sourceKind,
             .caption = sourceKind + ":",
             .warning = wxString::Format(_("There is referenced %s, but it cannot be found."), sourceKind),
             .choiceId = SourceChoiceId,
             .informationId = SourceInformationId,
             .offered = Offered(
                 manager.GetProfiles(fromRGB ? enumProfileType::RGBSource : enumProfileType::CMYKSource)),
             .storedId = link.deviceLinkSourceId,
             .reference = references.source,
             .found = references.sourceFound},
            {.kind = _("Output Profile"),
             .caption = _("Output Profile:"),
             .warning = _("There is referenced Output Profile, but it cannot be found."),
             .choiceId = OutputChoiceId,
             .informationId = OutputInformationId,
             .offered = Offered(manager.GetProfiles(enumProfileType::Output), link.colorSpace),
             .storedId = link.deviceLinkOutputId,
             .reference = references.output,
             .found = references.outputFound}};
}

void DeviceLinkProfileSettingsDialog::CreateProfileBox(wxStaticBoxSizer& content,
                                                       const ProfilesManager& manager, const stProfile& link,
                                                       bool justImported)
{
    // The controls are children of the static box that surrounds them, not of the dialog.
    wxWindow* box = content.GetStaticBox();
    const auto [source, output] = SidesOf(manager, link);

    m_description = new wxTextCtrl(box, DescriptionId, link.GetDisplayName());
    // On a locked link only the description is fixed; the two choices stay usable.
    m_description->Enable(!link.IsLocked());

    const wxString note = wxString::Format(
        _("If the %s or the Output Profile is left unassigned, this Device Link cannot be used."),
        source.kind);
    m_unassignedNote = new wxStaticText(box, wxID_ANY, VyrHelper::WrapString(note, this, FromDIP(NoteWidth)));
    m_unassignedNote->SetForegroundColour(GetTheme("Dialog").secondaryText);

    wxFlexGridSizer* form = NewForm(*this);
    // The source side is added first, which puts it above the output side in the form.
    m_sourceChoice = AddSide(box, *form, source, justImported);
    m_outputChoice = AddSide(box, *form, output, justImported);

    const auto spaced = wxSizerFlags().Expand().Border(wxALL, FromDIP(DialogSpacing::Gap));
    content.Add(m_description, spaced);
    content.Add(m_unassignedNote, spaced);
    content.Add(form, spaced);
}

ProfileChoice* DeviceLinkProfileSettingsDialog::AddSide(wxWindow* box, wxFlexGridSizer& form,
                                                        const Side& side, bool justImported)
{
    auto* choice = new ProfileChoice(box, side.choiceId);
    choice->EnableTooltip(CurrentPreferences().showToolTips);
    AddFormRow(form, side.caption, choice);

    if (side.offered)
    {
        choice->AddProfile(nullptr);
        for (stProfile* profile : *side.offered)
        {
            choice->AddProfile(profile);
            // A link just imported is matched by the name it refers to, if that profile was found;
            // otherwise the id in the record decides. The entry just added is the last one: with
            // the unassigned entry and two profiles in the list the count is 3 and index 2 is
            // selected. The loop runs on, so of several profiles with the same name the last is
            // selected.
            if (justImported && side.found ? profile->GetDisplayName() == side.reference
                                           : profile->id == side.storedId)
                choice->SetSelection(choice->GetCount() - 1);
        }
    }

    // A link that refers to nothing, or expressly to the unassigned profile, misses nothing.
    const bool missing = !side.found && !side.reference.empty() && side.reference != UnassignedProfileId;
    // After an import the operator is told in any case. Later the warning appears only while the
    // side is unassigned, so a substitute chosen earlier silences it.
    if (missing && (justImported || ShowsUnassigned(*choice)))
        AddWarning(box, form, side);
    return choice;
}

void DeviceLinkProfileSettingsDialog::AddWarning(wxWindow* box, wxFlexGridSizer& form, const Side& side)
{
    auto* warning = new wxStaticText(box, wxID_ANY, side.warning);
    warning->SetForegroundColour(GetTheme("Dialog").alertText);
    warning->Wrap(FromDIP(WarningWidth));
    auto* information = new wxButton(box, side.informationId, _("Information"));
    // The texts are copied into the handler, because the Side is a local of CreateProfileBox() and
    // is gone by the time the button is pressed.
    information->Bind(wxEVT_BUTTON, [this, kind = side.kind, name = side.reference](wxCommandEvent&) {
        ShowInfoDialog(kind, name);
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(warning);
    column->Add(information, wxSizerFlags().Right().Border(wxTOP | wxBOTTOM, FromDIP(DialogSpacing::Gap)));
    // Fills the caption's cell, so that the warning stands under the choice.
    form.AddSpacer(0);
    form.Add(column, wxSizerFlags().Expand());
}

void DeviceLinkProfileSettingsDialog::ShowInfoDialog(const wxString& kind, const wxString& name)
{
    const wxString text = wxString::Format(
        _("%s \"%s\" cannot be found. You may assign a different profile to be used in its place or leave as "
          "\"Unassigned\" until the profile is downloaded. When downloaded, the device link will "
          "automatically be updated."),
        kind, name);
    ShowWarning(this, text, _("Information"));
}

void DeviceLinkProfileSettingsDialog::ShowUnassignedNote()
{
    // One unassigned side is enough to show the note, since the link needs both.
    m_unassignedNote->Show(ShowsUnassigned(*m_sourceChoice) || ShowsUnassigned(*m_outputChoice));
}

void DeviceLinkProfileSettingsDialog::OnDescriptionChanged(wxCommandEvent&)
{
    // A description of spaces alone counts as none. OK is then disabled and Cancel becomes the
    // default button, so that Enter does not point at a disabled one.
    const bool described = !GetProfileDescription().Strip(wxString::both).empty();
    m_okButton->Enable(described);
    (described ? m_okButton : m_cancelButton)->SetDefault();
}

void DeviceLinkProfileSettingsDialog::OnChoice(wxCommandEvent&)
{
    ShowUnassignedNote();
    // Showing or hiding the note changes the height needed. This sets the new minimum size and
    // fits the dialog to it, and Layout() then places the controls; without them the note could be
    // cut off or leave a gap.
    GetSizer()->SetSizeHints(this);
    Layout();
}
