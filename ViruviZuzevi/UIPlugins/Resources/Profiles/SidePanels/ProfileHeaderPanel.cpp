/*
 * Fills the header above a profile's facts and routes its button clicks and menu choices to the
 * view, or to the suite for the info window. Whether the suite is installed is asked once, while
 * the buttons are made. After that a null m_infoButton stands for its absence, and the later
 * methods test that pointer. SetAllFields() also keeps the profile's kind, which the Edit menu
 * reads each time it opens.
 */
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileHeaderPanel.h"

#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/Profiles/SidePanels/SidePanelMetrics.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int NameWidth = 180;

} // namespace

ProfileHeaderPanel::ProfileHeaderPanel(wxWindow* parent, ProfilesView& view)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ProfileHeaderPanel"),
      m_view(view), m_name(new wxStaticText(this, wxID_ANY, {}))
{
    m_name->SetFont(GetTheme().titleFont);
    m_name->SetForegroundColour(GetTheme().text);

    const int margin = FromDIP(SidePanel::Margin);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(margin);
    // The name is set with a blank in front, so the border is narrower by one blank and the
    // letters begin at the margin. The title font must be set before this measurement.
    column->Add(m_name, wxSizerFlags().Border(wxLEFT, margin - m_name->GetTextExtent(" ").x));
    column->AddSpacer(FromDIP(SidePanel::Gap));
    column->Add(CreateButtons(), wxSizerFlags().Right().Border(wxRIGHT, margin));
    SetSizer(column);

    // All handlers are bound whichever buttons exist; the ids decide which can fire.
    Bind(wxEVT_BUTTON, &ProfileHeaderPanel::OnEdit, this, EditId);
    Bind(wxEVT_BUTTON, &ProfileHeaderPanel::OnKVRSInfo, this, InfoId);
    Bind(wxEVT_BUTTON, &ProfileHeaderPanel::OnKVRSEdit, this, EditMenuId);
    Bind(wxEVT_MENU, &ProfileHeaderPanel::OnEdit, this, ColorEditorId);
    Bind(wxEVT_MENU, &ProfileHeaderPanel::OnKVRSHalvoEditor, this, ProfileEditorId);
}

wxSizer* ProfileHeaderPanel::CreateButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (IsSuiteInstalled())
    {
        m_infoButton = new wxButton(this, InfoId, _("Info"));
        m_editButton = new wxButton(this, EditMenuId, _("Edit"));
        m_editButton->SetBitmap(GetBundleResource("profile_menu_arrow.png"), wxRIGHT);
        row->Add(m_infoButton);
    }
    else
        m_editButton = new wxButton(this, EditId, _("Edit..."));
    row->Add(m_editButton, wxSizerFlags().Border(wxLEFT, FromDIP(SidePanel::Gap)));
    // The picture below stays where it is when both buttons are hidden.
    row->SetMinSize(wxDefaultCoord, m_editButton->GetBestSize().y);
    return row;
}

void ProfileHeaderPanel::SetAllFields(const stProfile& profile, bool editable)
{
    m_shownKind = profile.strType;
    // SetLabelText() shows an ampersand in a profile name as it is instead of taking it as a
    // mnemonic.
    m_name->SetLabelText(" " + VyrHelper::TruncateLongName(profile.GetDisplayName(), TruncateType::End, this,
                                                           FromDIP(NameWidth)));
    m_editButton->Enable(editable);
    if (m_infoButton)
    {
        // With the suite a profile that cannot be edited hides the button; without it the button
        // is only greyed.
        m_editButton->Show(editable);
        m_infoButton->Show(m_shownKind != ProfileTypeText::GraySource);
        // Undoes the Disable() of ClearAllFields(), which leaves the buttons visible.
        m_infoButton->Enable();
    }
    Layout();
}

void ProfileHeaderPanel::ClearAllFields()
{
    m_name->SetLabel({});
    m_editButton->Disable();
    if (m_infoButton)
        m_infoButton->Disable();
}

void ProfileHeaderPanel::OnEdit(wxCommandEvent&)
{
    m_view.Edit();
}

void ProfileHeaderPanel::OnKVRSHalvoEditor(wxCommandEvent&)
{
    m_view.KVRSEdit();
}

void ProfileHeaderPanel::OnKVRSEdit(wxCommandEvent&)
{
    // Built anew on each click, because the second entry depends on the kind last shown.
    wxMenu menu;
    menu.Append(ColorEditorId, _("Color Editor..."));
    if (m_shownKind != ProfileTypeText::Simulation)
        menu.Append(ProfileEditorId, _("Halvo Profile Editor..."));
    RunPopupMenu(*this, menu);
}

void ProfileHeaderPanel::OnKVRSInfo(wxCommandEvent&)
{
    const wxString path = m_view.GetKVRSProfileViewPath();
    // An empty path means there is no profile to open, so the suite is not called.
    if (!path.empty())
        CallSuite<ProfilingSuite::LaunchProfileInfoView>("LaunchProfileInfoView", path);
}
