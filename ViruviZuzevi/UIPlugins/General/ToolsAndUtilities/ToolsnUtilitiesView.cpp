/*
 * Builds a scrolling column of tiles from what the server supports, and turns clicks on their
 * buttons into commands of the main window or launches of a tool. CreateDefaultView adds the
 * tiles, gives their buttons one width and then hooks the size event, through which
 * FitTilesToWidth wraps the texts again. Populate later enables the buttons that depend on the
 * state of the server. The constructor binds handlers by button id, so they work for buttons that
 * are created afterwards.
 */
#include "UIPlugins/General/ToolsAndUtilities/ToolsnUtilitiesView.h"

#include "UIPlugins/General/ToolsAndUtilities/CalibratorApplication.h"
#include "UIPlugins/General/ToolsAndUtilities/ToolsButtonPanel.h"
#include "main/ViruviZuzeviView.h"
#include "util/DCData.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <wx/settings.h>

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{

constexpr int TrayAlignmentId = 3000;
constexpr int CalibrateId = 3005;
constexpr int ManageId = 3006;
constexpr int PreferencesId = 3007;
constexpr int BackupRestoreId = 3009;
constexpr int SystemRestoreId = 3513;

constexpr int Border = 18;
constexpr int TileHeight = 100;
constexpr int DescriptionWidth = 370;
constexpr int NarrowestDescription = 120;
constexpr int ButtonWidth = 176;
constexpr int ButtonTextWidth = 160;
constexpr int ButtonTextLetters = 30; ///< a larger font still gets room for this many
constexpr int ButtonGap = 8;

// The window is looked up at the time of the click. The result is false without a window as well
// as when the command itself returns false.
bool DCFeatureCommand(const wxString& command)
{
    ViruviZuzeviView* window = ViruviZuzeviView::Current();
    return window && window->FeatureCommand(command);
}

} // namespace

ToolsnUtilitiesView::ToolsnUtilitiesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id),
      m_isCalibrator3(session->GetServerFeatureList()->IsCalibrator3()),
      m_isNewCalibrator(session->GetServerFeatureList()->IsNewCalibrator())
{
    SetBackgroundColour(GetTheme().background);
    BindCommand(TrayAlignmentId, "AlignTray");
    BindCommand(ManageId, "CalibratorManagement");
    BindCommand(PreferencesId, "CalibratorPreferences");
    BindCommand(SystemRestoreId, "HalvoSystemRestore");
    Bind(wxEVT_BUTTON, &ToolsnUtilitiesView::OnCalibrate, this, CalibrateId);
    Bind(wxEVT_BUTTON, &ToolsnUtilitiesView::OnBackupRestore, this, BackupRestoreId);
}

// Button clicks travel up from the tiles to this page, where the id selects the handler. The
// lambda holds its own copy of `command`, as the parameter is gone by the time of a click.
void ToolsnUtilitiesView::BindCommand(int buttonId, const wxString& command)
{
    Bind(
        wxEVT_BUTTON, [command](wxCommandEvent&) { DCFeatureCommand(command); }, buttonId);
}

void ToolsnUtilitiesView::Initialize()
{
    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
}

// Until the manager is ready, this reports NotFilled and leaves the buttons as they are.
long ToolsnUtilitiesView::Populate()
{
    const auto* tools = m_session->Get<ToolsnUtilitiesManager>();
    if (!tools || tools->GetState() != FeatureManagerAbstract::Ready)
        return NotFilled;

    // The pointer is null when the server has no tray alignment, because its tile was not created.
    if (m_trayAlignmentButton)
        m_trayAlignmentButton->Enable(tools->IsTrayAlignmentEnabled());
    const BackupnRestoreHandler* backup = m_session->GetBackupnRestoreHandler();
    if (m_backupButton)
        m_backupButton->Enable(backup && backup->IsBackupRestoreSupported());
    return Filled;
}

bool ToolsnUtilitiesView::HasCapability(const wxString& flag) const
{
    const ZAZE_DataSource* source = m_session->GetApfDataSource();
    return source && source->HasCapability(flag);
}

// A PressRGB server rules calibration out even for Calibrator 3. Otherwise Calibrator 3 is enough
// by itself, while the older kinds need server support and no NoCalibration capability.
bool ToolsnUtilitiesView::OffersCalibration() const
{
    const ServerFeatureList& features = *m_session->GetServerFeatureList();
    if (features.IsPressRGBServer())
        return false;
    return m_isCalibrator3 || (features.IsCalibrateSupported() && !HasCapability(Capability::NoCalibration));
}

void ToolsnUtilitiesView::CreateDefaultView()
{
    m_tiles = new ScrolledArea(this);
    m_tiles->SetSizer(new wxBoxSizer(wxVERTICAL));
    if (OffersCalibration())
        AddCalibrationTile();
    if (m_session->GetServerFeatureList()->IsTrayAlignmentSupported())
        AddTrayAlignmentTile();
    AddBackupTile();
    if (HasCapability(Capability::SystemRestore))
        AddSystemRestoreTile();
    // This has to follow the last tile, since the widest button sets the width for all of them,
    // and FitTilesToWidth takes the first tile's button column as the measure for the rest.
    GiveButtonsOneWidth();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tiles, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    // Skipping the event lets the default handling lay out the page's sizer as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitTilesToWidth();
        event.Skip();
    });
    Layout();
    m_tiles->LayoutContent();
}

void ToolsnUtilitiesView::FitTilesToWidth()
{
    if (m_tileList.empty())
        return;
    // The buttons keep their width; the description has what is left of a tile beside the icon, and beside a
    // scroll bar, which comes when the tiles grow taller than the page.
    const Tile& first = m_tileList.front();
    // One pair of borders surrounds the tile, the other its button column. At 100% scaling, with a
    // 17 pixel scroll bar and 176 pixel buttons, a page of 600 leaves 600 - 17 - 36 - 75 - 176 -
    // 36 = 260 for the description. A page of 900 leaves 560, which is cut to 370, and one of 400
    // leaves 60, which is raised to 120.
    const int room = GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) - 2 * FromDIP(Border) -
                     FromDIP(ToolsButtonPanel::TextLeft) -
                     first.buttons->GetMinSize().x - 2 * FromDIP(Border);
    const int width = std::clamp(room, FromDIP(NarrowestDescription), FromDIP(DescriptionWidth));
    // Wrapping is skipped while the width stays the same, such as when only the height of the page
    // changes. The initial 0 lets the first call through.
    if (std::exchange(m_descriptionWidth, width) == width)
        return;
    for (const Tile& tile : m_tileList)
    {
        tile.panel->WrapDescription(width);
        const wxSize content = tile.panel->GetContentSize();
        // The painted texts are unknown to the sizer, so the spacer that stands for them has to be
        // given their new size before the layout.
        tile.texts->SetMinSize(content.x, std::max(content.y, FromDIP(TileHeight)));
        tile.panel->Layout();
    }
    m_tiles->LayoutContent();
}

void ToolsnUtilitiesView::AddCalibrationTile()
{
    const wxString title = m_isCalibrator3 ? _("Calibrator") : _("Calibrate");
    // The other tiles leave out the top border, so the gap between two tiles is one border and not
    // two.
    const Tile tile = AddTile("calibrate_24.png", title,
                              _("Compensate for day-to-day variations in printed quality."), wxALL);
    AddButton(tile, CalibrateId, title);
    // Manage and Preferences belong to the new calibrator alone; the other kinds have a single
    // button.
    if (m_isCalibrator3 || !m_isNewCalibrator)
        return;

    if (!HasCapability(Capability::NoCalibrationManagement))
        AddButton(tile, ManageId, _("Manage"))->Enable(!IsReadOnly());
    AddButton(tile, PreferencesId, _("Preferences"))->Enable(!IsReadOnly());
}

void ToolsnUtilitiesView::AddTrayAlignmentTile()
{
    const Tile tile = AddTile("tray_24.png", _("Tray Alignment"),
                              _("Adjust the placement of text and images on the page so they are correctly "
                                "aligned on a sheet of paper. This ensures that both sides of a duplex sheet "
                                "have exactly the same alignment."));
    m_trayAlignmentButton = AddButton(tile, TrayAlignmentId, _("Tray Alignment"));
}

void ToolsnUtilitiesView::AddBackupTile()
{
    const wxString title =
        HasCapability(Capability::WebBackup) ? _("Halvo Resources and Settings") : _("Backup & Restore");
    const Tile tile = AddTile("backupRestore_24.png", title,
                              _("Backup & Restore the Halvo server settings and resources."));
    m_backupButton = AddShortenedButton(tile, BackupRestoreId);
}

void ToolsnUtilitiesView::AddSystemRestoreTile()
{
    const wxString title =
        HasCapability(Capability::WebBackup) ? _("Halvo System Image") : _("Halvo System Restore");
    const Tile tile = AddTile("system_backup&restore_24.png", title,
                              _("Create a backup image of the Halvo server for quick recovery. Set automatic "
                                "backups to occur on a daily or weekly schedule."));
    AddShortenedButton(tile, SystemRestoreId);
}

// The returned copy holds the same pointers as the entry in m_tileList, so buttons added through
// it reach the tile on the page.
ToolsnUtilitiesView::Tile ToolsnUtilitiesView::AddTile(const wxString& icon, const wxString& title,
                                                       const wxString& description, int borders)
{
    auto* panel =
        new ToolsButtonPanel(m_tiles, GetBitmapResource(icon), title, description, FromDIP(DescriptionWidth));
    const wxSize content = panel->GetContentSize();
    auto* buttons = new wxBoxSizer(wxVERTICAL);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // This spacer keeps the buttons off the area where the panel paints. Its proportion of 1 takes
    // the spare width and pushes the buttons to the right edge.
    wxSizerItem* texts = row->Add(content.x, std::max(content.y, FromDIP(TileHeight)), 1);
    row->Add(buttons, wxSizerFlags().Expand().Border(wxALL, FromDIP(Border)));
    panel->SetSizer(row);
    m_tiles->GetSizer()->Add(panel, wxSizerFlags().Expand().Border(borders, FromDIP(Border)));
    return m_tileList.emplace_back(Tile{panel, buttons, texts});
}

wxButton* ToolsnUtilitiesView::AddButton(const Tile& tile, int id, const wxString& label)
{
    // Without the escape, the ampersand of "Backup & Restore" would be taken as a mnemonic mark.
    auto* button = new wxButton(tile.panel, id, wxControl::EscapeMnemonics(label));
    // IsEmpty is evaluated before the button is added, so the first button of a tile gets no gap
    // above it.
    tile.buttons->Add(button, wxSizerFlags().Border(wxTOP, tile.buttons->IsEmpty() ? 0 : FromDIP(ButtonGap)));
    return m_buttons.emplace_back(button);
}

wxButton* ToolsnUtilitiesView::AddShortenedButton(const Tile& tile, int id)
{
    const wxString& title = tile.panel->GetTitle();
    // With characters 7 pixels wide, 30 letters need 210, which wins over the 160 at 100% scaling.
    const int width = std::max(FromDIP(ButtonTextWidth), ButtonTextLetters * GetCharWidth());
    wxButton* button =
        AddButton(tile, id, VyrHelper::TruncateLongName(title, TruncateType::End, this, width));
    button->SetToolTip(title);
    return button;
}

void ToolsnUtilitiesView::GiveButtonsOneWidth()
{
    int width = FromDIP(ButtonWidth);
    for (const wxButton* button : m_buttons)
        width = std::max(width, button->GetBestSize().x);
    for (wxButton* button : m_buttons)
        button->SetMinSize({width, wxDefaultCoord});
}

void ToolsnUtilitiesView::OnCalibrate(wxCommandEvent&)
{
    if (!m_isCalibrator3)
    {
        DCFeatureCommand("Calibrate");
        return;
    }

    // The flag is set just for the duration of the launch, and is cleared whether or not it
    // succeeded.
    AppsUtils::GetInstance()->SetModalAppLaunched(true);
    const bool started = LaunchCalibrator3(*m_session); // this page may not outlive the call
    AppsUtils::GetInstance()->SetModalAppLaunched(false);

    // From here on no member is touched, as the page may be gone; the top window serves as the
    // parent instead.
    wxWindow* application = wxTheApp->GetTopWindow();
    // If the data source was lost meanwhile, the application is closed, with no chance to veto it,
    // and a failed launch goes unmentioned.
    if (application && !DCData::Instance().IsValidDataSource())
        application->Close(true);
    else if (!started)
        ShowError(application, _("Cannot Launch Calibrator"), _("Calibrator"));
}

void ToolsnUtilitiesView::OnBackupRestore(wxCommandEvent&)
{
    constexpr int FromTheFirstPage = 0;
    constexpr int NoItem = 0;
    // The wizard tells the operator itself why it cannot start.
    if (ViruviZuzeviView* window = ViruviZuzeviView::Current())
        window->LaunchBackupAndRestore(FromTheFirstPage, NoItem);
}
