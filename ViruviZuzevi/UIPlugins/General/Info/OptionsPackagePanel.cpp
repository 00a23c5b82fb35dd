/*
 * Shows a heading at once and appends the packages below it when the first description arrives.
 * Both stages share the panel's sizer, which the constructor therefore has to set first. The
 * session is read only during construction, to decide whether there is a Manage button. A click on
 * it is not handled here but travels up to the parent window.
 */
#include "UIPlugins/General/Info/OptionsPackagePanel.h"

#include "UIPlugins/General/Info/ServerInfoRules.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <utility>

namespace
{

constexpr long PackageManagementFeature = 0x40002;

constexpr int WrapWidth = 190;
constexpr int Gap = 8;
// Made up of the 16 of the bullet's image and the 5 of BulletGap in InfoCard.cpp, and has to
// follow them.
constexpr int StatusIndent = 21; ///< under the name, past the bullet

// All conditions have to hold. A null feature list or data source counts as no permission, and the
// tests for null come before the pointers are used.
bool CanManagePackages(const Session& session)
{
    const ServerFeatureList* features = session.GetServerFeatureList();
    const ZAZE_DataSource* source = session.GetApfDataSource();
    return features && features->GetUserLevel() == UserLevel::Administrator && source &&
           source->HasCapability(Capability::PackageManagement) &&
           source->getFeatureVersion(PackageManagementFeature) > 0;
}

} // namespace

OptionsPackagePanel::OptionsPackagePanel(wxWindow* parent, const Session& session) : ContentPanel(parent)
{
    SetSizer(CreatePackagesControls(CanManagePackages(session)));
}

wxSizer* OptionsPackagePanel::CreatePackagesControls(bool canManage)
{
    const Theme& theme = GetTheme("HeaderView");
    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(NewPlainText(this, _("Options / Packages:"), theme.headingFont, theme.text),
                 wxSizerFlags().CentreVertical());
    // Pushes the button to the right edge, which works because the heading is expanded to the
    // column's width.
    heading->AddStretchSpacer();
    if (canManage)
        heading->Add(new wxButton(this, ManageButtonId, _("Manage")),
                     wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(Gap)));
    return column;
}

void OptionsPackagePanel::UpdateOptionPackagePanel(const ServerDescriptionData& description)
{
    // Returns the old flag while setting it, so the first call goes on and later ones stop here.
    // An empty first list counts too: its note then stays.
    if (std::exchange(m_bFilled, true))
        return;

    for (const OptionPackage& package : description.packages)
        AddPackage(package, description.serverTime);
    if (description.packages.empty())
        AddNote(_("No packages are installed on this server."), GetForegroundColour(), 0);
    LayoutContent();
}

void OptionsPackagePanel::AddPackage(const OptionPackage& package, const wxDateTime& serverTime)
{
    GetSizer()->Add(NewBulletLine(this, package.name, FromDIP(WrapWidth)));
    // An expiry that is no date gives no status, and the name stands alone. With "20300105" and a
    // server date of 1 December 2029, 35 days are left, within the 90 that are highlighted.
    if (const auto status = DescribeExpiry(package.expiry, serverTime))
    {
        const Theme& theme = GetTheme("HeaderView");
        AddNote(status->text, status->highlighted ? theme.alertText : theme.secondaryText, StatusIndent);
    }
    GetSizer()->AddSpacer(FromDIP(Gap));
}

void OptionsPackagePanel::AddNote(const wxString& text, const wxColour& colour, int indent)
{
    wxStaticText* note = NewWrappedText(this, text, GetTheme("HeaderView").textFont, colour, FromDIP(WrapWidth));
    GetSizer()->Add(note, wxSizerFlags().Border(wxLEFT, FromDIP(indent)));
}
