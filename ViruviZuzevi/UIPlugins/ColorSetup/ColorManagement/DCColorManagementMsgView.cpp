/*
 * Shows a page with a picture, an explanation, a Set Defaults button and a help link, in place of
 * the colour settings themselves. The constructor builds all the controls; Initialize only lays
 * them out and repaints, and Populate sets the focus. The button is switched off at build time
 * unless the preset manager grants the workflow right. A click on it asks the host to open the job
 * defaults editor, while the link opens the online help.
 */
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"

#include "UIPlugins/ColorSetup/SettingsPage.h"
#include "util/HostRequest.h"
#include "util/LockDraw.h"
#include "util/OnlineHelpLauncher.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/ColorSetupPresetManager.h>
#include <orvane/ui/VyrPlainButton.h>

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

enum Id : int
{
    SetDefaultsButton = 3407,
    Explanation = 3408,
    HelpLink = 3409
};

constexpr int ButtonHeight = 40;
constexpr int TextMargin = 20;
// Serves as the button's window name and as its name in the analytics, so it is not translated,
// unlike the label.
constexpr auto ButtonName = "Set Defaults";
constexpr auto HelpTopic = "editcolordefaults";
constexpr auto WorkflowRight = "AUTH_RIGHT_MANAGE_WORKFLOW";

} // namespace

DCColorManagementMsgView::DCColorManagementMsgView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    CreateDefaultView();
}

void DCColorManagementMsgView::Initialize()
{
    if (IsInitialized())
        return;
    const Building building(*this);
    Layout();
    Refresh(true);
}

long DCColorManagementMsgView::Populate()
{
    // A disabled button cannot take the focus, so a user without the right gets none set here; the
    // page counts as filled either way.
    if (m_setDefaults && m_setDefaults->IsEnabled())
        ColorSetup::FocusWithinPage(this, m_setDefaults);
    return Filled;
}

void DCColorManagementMsgView::CreateDefaultView()
{
    // The flag is set in the same step as it is tested, so a second call returns before it could
    // add another set of controls.
    if (std::exchange(m_built, true))
        return;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const Theme& theme = GetTheme("Default");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* picture = new wxStaticBitmap(this, wxID_ANY, GetBundleResource("DC-color-management"));
    auto* text = new wxStaticText(
        this, Explanation,
        _("Click Set Defaults to edit the color management settings and other job properties on this Halvo server."),
        wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    text->SetFont(theme.textFont);

    const Theme& button = GetTheme("CustomButton");
    // Five spaces on each side widen the button, whose width of -1 below follows its label.
    const wxString padding(' ', 5);
    m_setDefaults = new VyrPlainButton(this, SetDefaultsButton, padding + _("Set Defaults...") + padding,
                                       wxDefaultPosition, wxSize(-1, FromDIP(ButtonHeight)), wxBORDER_NONE,
                                       wxDefaultValidator, ButtonName);
    m_setDefaults->SetFont(button.textFont);
    m_setDefaults->SetCustomBackgroundColour(button.background);
    m_setDefaults->SetForegroundColour(button.text);
    m_setDefaults->SetBoundaryColor(button.text);
    // Bound on the page rather than the button: button events travel up to the parent, and the id
    // picks out this one.
    Bind(wxEVT_BUTTON, &DCColorManagementMsgView::OnDefineJobDefaults, this, SetDefaultsButton);

    auto* link = new wxGenericHyperlinkCtrl(this, HelpLink, _("Learn more about color settings"), {});
    link->SetNormalColour(theme.link);
    link->SetHoverColour(theme.link);
    link->SetVisitedColour(theme.link);
    // The link has no address of its own. This handler does not skip the event, so the control
    // never sees the press and does not try to open the empty address.
    link->Bind(wxEVT_LEFT_DOWN, &DCColorManagementMsgView::OnHyperLinkClick, this);
    // Swallows the right click, which would otherwise bring up the control's menu for copying that
    // empty address.
    link->Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});

    auto* block = new wxBoxSizer(wxVERTICAL);
    block->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 0);
    block->Add(text, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(5));
    block->AddSpacer(FromDIP(10));
    block->Add(m_setDefaults, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(5));
    block->Add(link, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, FromDIP(25));

    auto* page = new wxBoxSizer(wxVERTICAL);
    // Equal stretch above and below keeps the block in the vertical middle of the page.
    page->AddStretchSpacer();
    page->Add(block, 0, wxALIGN_CENTER_HORIZONTAL);
    page->AddStretchSpacer();
    // Needs m_setDefaults, so it has to come after the button is made.
    UpdateButtonState();
    SetSizer(page);
    page->SetSizeHints(this);

    // In a narrow window, the explanation wraps rather than run past the page's edges.
    const wxString explanation = text->GetLabelText();
    Bind(wxEVT_SIZE, [this, text, explanation](wxSizeEvent& event) {
        // A margin is kept on both sides: at normal scaling, a page 300 wide leaves 300 - 2 * 20 =
        // 260 for the text.
        const int room = GetClientSize().x - 2 * FromDIP(TextMargin);
        // Wrap puts line breaks into the label itself. The full text has to go back in first, or
        // the breaks of a narrow window would remain once it is widened.
        if (text->GetLabelText() != explanation)
            text->SetLabelText(explanation);
        if (room > 0 && text->GetBestSize().x > room)
            text->Wrap(room);
        // Lets the sizer's own handling of the resize run afterwards, so that the page is laid out
        // with the newly wrapped text.
        event.Skip();
    });
}

// Only ever turns the button off; no path here enables it again.
void DCColorManagementMsgView::UpdateButtonState()
{
    // Without the manager nobody can tell whether the user holds the right, so the button stays off.
    const auto* presets = m_session->Get<ColorSetupPresetManager>();
    if (presets && presets->IsPrivilegeAllowed(WorkflowRight))
        return;
    m_setDefaults->Enable(false);
    // The button was given its own background colour, so the disabled look has to be set by hand
    // too.
    m_setDefaults->SetCustomBackgroundColour(GetTheme("CustomButton").disabledBackground);
}

void DCColorManagementMsgView::OnDefineJobDefaults(wxCommandEvent&)
{
    // Recorded before the data source is checked, so a click that leads nowhere is counted as
    // well.
    Analytics::ButtonAction(ButtonName, GetName(), {});
    ZAZE_DataSource* source = m_session->GetApfDataSource();
    if (!source)
        return;

    // The editor refreshes the virtual printers itself unless their page already hears of changes.
    const FeatureManagerAbstract* printers = m_session->GetFeatureManager(ManagerId::VirtualPrinters);
    // Gives 1 when the printers' manager is missing or has no callback registered, and 0 only when
    // one is registered.
    const long refresh = !printers || !printers->IsEventsCallBackRegistered() ? 1 : 0;

    ZAZE_ReqObj request = NewRequest(*source);
    request.SetInputParam("APFDataSource", source);
    request.SetInputParam("SelectColorTab", 1L);
    request.SetInputParam("RefreshVPData", refresh);
    request.SendRequest("DC_DefineJobDefaults", "0");
}

void DCColorManagementMsgView::OnHyperLinkClick(wxMouseEvent&)
{
    // The server type is asked for at each click, so the help opened goes by the type reported at
    // that moment.
    OnlineHelpLauncher::LaunchOnlineHelp(HelpTopic, "VYR", AppsUtils::GetInstance()->GetServerType());
}
