/*
 * Leads the operator to Pigmo through one of three panels: launch it, update the server first, or
 * a notice that the update needs an internet connection. CreateDefaultView() builds all three
 * hidden, and Populate() asks the manager which one fits and has ShowView() reveal it; until then
 * the logo and a loading animation are on show. Launching and updating can both end with the
 * application closing, the first when the server is lost during the run, the second once the
 * update has been handed over.
 */
#include "UIPlugins/Resources/SpotColorTool/PigmoView.h"

#include "UIPlugins/Resources/SpotColorTool/UpdaterHandOff.h"
#include "util/DCData.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Installation.h>
#include <orvane/managers/PigmoManager.h>
#include <orvane/ui/VyrPlainButton.h>

#include <wx/animate.h>
#include <wx/app.h>
#include <wx/generic/animate.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <chrono>

namespace
{

// Lengths are in device-independent pixels and go through FromDIP() where they are used.
constexpr int TopSpace = 100;
constexpr int Border = 5;
constexpr int Gap = 10;
constexpr int ButtonHeight = 40;
constexpr int OfflineTextWidth = 2000;
constexpr int OfflineBorder = 25;
constexpr int OfflineGap = 20;
/// The offline message keeps this far from the page's edges.
constexpr int OfflineMargin = 80;
/// How long a lost server's last words may take before the application closes.
constexpr std::chrono::milliseconds PauseBeforeClosing(1000);

// With force the window cannot veto the close; without it, it can still refuse. Does nothing when
// there is no top window.
void CloseApplication(bool force)
{
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->Close(force);
}

} // namespace

PigmoView::PigmoView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_BUTTON, &PigmoView::OnLaunchPigmo, this, LaunchButton);
    Bind(wxEVT_BUTTON, &PigmoView::OnUpdate, this, UpdateButton);
    Bind(wxEVT_SIZE, &PigmoView::OnSize, this);
}

void PigmoView::Initialize()
{
    if (IsInitialized())
        return;
    AbstractFeatureView::Initialize();
    Layout();
    Refresh();
}

// Looked up at each use instead of being kept. It may be null, and both callers test for that.
PigmoManager* PigmoView::Manager() const
{
    return m_session->Get<PigmoManager>();
}

void PigmoView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->AddSpacer(FromDIP(TopSpace));
    content->Add(m_logoPanel = CreateLogoPanel(), wxSizerFlags().CenterHorizontal());
    m_updatePanel = CreateUpdatePanel();
    m_launchPanel = CreateLaunchPanel();
    m_offlinePanel = CreateOfflinePanel();
    // Hidden from the start, so that only the logo panel shows until Populate() has an answer.
    for (wxPanel* panel : {m_updatePanel, m_launchPanel, m_offlinePanel})
    {
        content->Add(panel, wxSizerFlags().CenterHorizontal().Border(wxALL, FromDIP(Border)));
        panel->Hide();
    }
    content->AddStretchSpacer();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Center());
    SetSizerAndFit(sizer);
}

// Hands back the panel and, through the reference, its sizer. The panel owns the sizer, so callers
// only add to it.
wxPanel* PigmoView::NewPanel(wxSizer*& sizer)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->SetBackgroundColour(GetTheme().background);
    sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    return panel;
}

wxPanel* PigmoView::CreateLogoPanel()
{
    wxSizer* sizer = nullptr;
    wxPanel* panel = NewPanel(sizer);
    sizer->Add(new wxStaticBitmap(panel, wxID_ANY, GetBundleResource("Pigmo.png")),
               wxSizerFlags().CenterHorizontal());

    m_loading = new wxGenericAnimationCtrl(panel, wxID_ANY, wxNullAnimation, wxDefaultPosition, wxDefaultSize,
                                           wxBORDER_NONE);
    const auto animation = Installation::DataDir() / "pictures" / "loading.gif";
    // If the picture cannot be loaded the control just stays still; the page works without it.
    if (m_loading->LoadFile(wxString::FromUTF8(animation.string()), wxANIMATION_TYPE_GIF))
        m_loading->Play();
    sizer->Add(m_loading, wxSizerFlags().CenterHorizontal());
    sizer->SetSizeHints(panel);
    return panel;
}

// Leaves 15 units below each text: 5 from the border and 10 from the spacer.
wxStaticText* PigmoView::AddText(wxPanel* panel, wxSizer* sizer, const wxString& text, bool isTitle)
{
    const Theme& theme = GetTheme();
    auto* label = new wxStaticText(panel, wxID_ANY, text);
    label->SetFont(isTitle ? theme.titleFont : theme.textFont);
    label->SetForegroundColour(theme.text);
    sizer->Add(label, wxSizerFlags().CenterHorizontal().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Border)));
    sizer->AddSpacer(FromDIP(Gap));
    return label;
}

wxPanel* PigmoView::CreateUpdatePanel()
{
    wxSizer* sizer = nullptr;
    wxPanel* panel = NewPanel(sizer);
    AddText(panel, sizer, _("Update Required"), true);
    AddText(panel, sizer, _("To enable Pigmo, a Halvo server update (Halvo API) is required."));
    // A read-only user gets a hint in place of the button; OnUpdate() tests the same state again.
    if (IsReadOnly())
    {
        AddText(panel, sizer, _("Log in as Administrator to apply the update."));
    }
    else
    {
        AddText(panel, sizer, _("Update Now? The server will reboot to complete the installation."));
        sizer->Add(GetButton(panel, UpdateButton, _("Update and Reboot")),
                   wxSizerFlags().CenterHorizontal().Border(wxALL, FromDIP(Border)));
    }
    sizer->SetSizeHints(panel);
    return panel;
}

wxPanel* PigmoView::CreateLaunchPanel()
{
    wxSizer* sizer = nullptr;
    wxPanel* panel = NewPanel(sizer);
    sizer->Add(GetButton(panel, LaunchButton, _("Launch Pigmo")),
               wxSizerFlags().CenterHorizontal().Border(wxALL, FromDIP(Border)));
    sizer->SetSizeHints(panel);
    return panel;
}

wxPanel* PigmoView::CreateOfflinePanel()
{
    wxSizer* sizer = nullptr;
    wxPanel* panel = NewPanel(sizer);
    AddText(panel, sizer, _("Online Update Required"), true);
    AddText(panel, sizer, _("To support Pigmo, the Halvo server requires a Halvo API update."));

    // Kept apart from the label, because wrapping writes line breaks into the label and each new
    // wrap needs the unbroken text.
    m_offlineText = _("An internet connection was not detected. Please run Halvo Orvane from a computer with "
                      "internet access to perform the update.");
    m_offlineMessage = new wxStaticText(panel, wxID_ANY, m_offlineText, wxDefaultPosition,
                                        wxSize(FromDIP(OfflineTextWidth), -1), wxALIGN_CENTRE_HORIZONTAL);
    m_offlineMessage->SetFont(GetTheme().textFont);
    m_offlineMessage->SetForegroundColour(GetTheme().text);
    sizer->Add(m_offlineMessage,
               wxSizerFlags().CenterHorizontal().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(OfflineBorder)));
    sizer->AddSpacer(FromDIP(OfflineGap));
    // Wrapped before the size hints are taken, or the panel would be measured with the message's
    // initial width of 2000 units.
    WrapOfflineMessage();
    sizer->SetSizeHints(panel);
    return panel;
}

wxButton* PigmoView::GetButton(wxWindow* parent, const int& id, const wxString& label)
{
    const Theme& theme = GetTheme("CustomButton");
    auto* button = new VyrPlainButton(parent, id, wxString(), wxDefaultPosition, wxSize(-1, FromDIP(ButtonHeight)),
                                      wxBORDER_NONE, wxDefaultValidator, "VyrPlainButton");
    button->SetFont(theme.textFont);
    button->SetCustomBackgroundColour(theme.background);
    button->SetForegroundColour(theme.text);
    button->SetBoundaryColor(theme.text);
    button->SetLabel(label);
    return button;
}

void PigmoView::WrapOfflineMessage()
{
    if (!m_offlineMessage)
        return;
    // The page's width less 80 units, but at least 80: at normal scale a page of 1000 gives 920,
    // and one of 100 gives 80 instead of 20.
    const int width = std::max(GetClientSize().x - FromDIP(OfflineMargin), FromDIP(OfflineMargin));
    // Starts from the unbroken text. Otherwise the breaks of an earlier wrap would remain, and the
    // lines would stay short after the page grows.
    m_offlineMessage->SetLabel(m_offlineText);
    m_offlineMessage->Wrap(width);
    m_offlineMessage->SetMinSize(wxSize(width, -1));
    // Drops the cached size so that the next layout measures the new number of lines.
    m_offlineMessage->InvalidateBestSize();
}

long PigmoView::Populate()
{
    const wxBusyCursor busy;
    PigmoManager* manager = Manager();
    // The controls stay as they are: the next fill only has to choose the panel.
    if (!manager || manager->GetState() != FeatureManagerAbstract::Ready)
        return ManagerNotReady;

    // Asked while the animation still runs; it stops only when a panel is about to take its place.
    const bool updateRequired = manager->IsHalvoAPIUpdateRequired();
    m_loading->Stop();
    m_loading->Hide();
    // The internet connection matters, and is asked about, only when an update is required.
    if (!updateRequired)
        ShowView(ViewType::Launch);
    else
        ShowView(manager->IsInternetConnected() ? ViewType::Update : ViewType::Offline);
    return Filled;
}

void PigmoView::ShowView(const ViewType& kind)
{
    // Remembered for OnSize(), which wraps the message only while the offline panel is the one
    // shown.
    m_viewType = kind;
    m_updatePanel->Show(kind == ViewType::Update);
    m_launchPanel->Show(kind == ViewType::Launch);
    m_offlinePanel->Show(kind == ViewType::Offline);
    // Size changes were not followed while another panel was up, so the message is wrapped for the
    // present width now.
    if (kind == ViewType::Offline)
        WrapOfflineMessage();
    Refresh();
    // Comes after the panels are shown or hidden, since a sizer gives hidden windows no room.
    Layout();
}

void PigmoView::OnLaunchPigmo(wxCommandEvent&)
{
    Analytics::ButtonAction("Pigmo", GetName(), wxString());
    PigmoManager* manager = Manager();
    if (!manager)
        return;

    const wxWeakRef<PigmoView> self(this); // the page may not outlive the tool's run
    // Set for just as long as LaunchPigmo() runs and cleared whatever its result. The clearing
    // goes through the singleton, so it does not need the page to be alive.
    AppsUtils::GetInstance()->SetModalAppLaunched(true);
    const long result = manager->LaunchPigmo();
    AppsUtils::GetInstance()->SetModalAppLaunched(false);

    // Asked before the result is looked at: once the server is gone the application closes,
    // however the launch went. This branch uses no member of the page, which may be destroyed by
    // now; the other one tests self first.
    if (!DCData::Instance().IsValidDataSource())
    {
        PauseResponsively(PauseBeforeClosing);
        CloseApplication(true);
    }
    else if (result != PigmoManager::Launched && self)
    {
        ShowError(this, _("Pigmo could not be started."), _("Pigmo"));
    }
}

void PigmoView::OnUpdate(wxCommandEvent&)
{
    if (IsReadOnly())
        return;

    // Asked before the confirmation, so the operator is not made to agree to an update that cannot
    // start yet. The call fills in the name that the message shows.
    if (wxString name; AppsUtils::GetInstance()->isHalvoUpdateInProgress(name))
    {
        ShowInfo(nullptr,
                 wxString::Format(_("Halvo updates are currently in progress on \"%s\". Please wait for this "
                                    "process to finish before initiating further updates."),
                                  name),
                 _("Pigmo"));
        return;
    }

    MessageDialog question(nullptr,
                           _("The Halvo server requires a reboot to complete the installation.") + "\n\n" +
                               _("Please ensure the Halvo server is idle before continuing."),
                           _("Pigmo"), wxOK | wxCANCEL | wxICON_WARNING);
    question.SetOKLabel(_("Continue"));
    if (RunModal(question) != wxID_OK)
        return;

    Analytics::ButtonAction("Update Halvo API", GetName(), wxString());
    // Looked up after the question, as the server may have gone while the dialog was open.
    const ZAZE_DataSource* source = m_session->GetApfDataSource();
    if (!source || !DCData::Instance().IsValidDataSource())
        return;

    wxString address;
    source->getIP(address);
    const AppsUtils& utils = *AppsUtils::GetInstance();
    // If the hand-over fails the application stays open, so the operator can try again from this
    // page.
    if (!HandHalvoApiUpdateToUpdater(address, AppsUtils::HalvoApiDropDir(utils.GetVyrPreferenceDir())))
    {
        ShowError(nullptr,
                  _("The update could not be handed to the Halvo Updater. Check that the Halvo Updater is "
                    "installed, then try again."),
                  _("Pigmo"));
        return;
    }
    // Not forced, unlike the close after a lost server, so the main window can still refuse.
    CloseApplication(false);
}

void PigmoView::OnSize(wxSizeEvent& event)
{
    // Wrapping comes first; the skipped event then goes on to the default handling, which lays out
    // with the new width.
    if (m_viewType == ViewType::Offline)
        WrapOfflineMessage();
    event.Skip();
}
