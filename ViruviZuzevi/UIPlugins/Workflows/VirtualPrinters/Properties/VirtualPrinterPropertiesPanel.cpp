/*
 * Builds a scrolled panel out of a name bar, a summary box and a list of setting rows, and refills
 * all three from one printer record. The constructor creates the children in the order in which
 * they stack. RefreshData gathers the record's raw values, turns them into one SettingsDisplay and
 * passes that to the list and the summary, while the bar reads the record directly. The summary's
 * minimum height depends on its texts and its width, so it is measured again after a refill and
 * after a resize.
 */
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"

#include "UIPlugins/Workflows/VirtualPrinters/Properties/SettingsDisplay.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsBkgSettingPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsSettingBarPanel.h"
#include "controls/PairControl.h"
#include "main/ServerFeatureKeys.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int SettingBarId = 2000;
constexpr int SummaryBoxId = 2001;
constexpr int HeaderStripId = 2003;
// The distances from here to LockIconSize are device-independent and go through FromDIP where they
// are used.
constexpr int Border = 10;
constexpr int ListBorder = 5;
constexpr int BarHeight = 20;
constexpr int SummaryMinHeight = 60;
constexpr int HeaderHeight = 25;
constexpr int ScrollStep = 20;
constexpr int RowHeight = 30;
constexpr int LockIconSize = 12;
// The weights go to AddColumnType as they are, without FromDIP.
constexpr int NameWeight = 10;
constexpr int LockWeight = 3;
constexpr int ValueWeight = 10;
// Index of the lock in the image list; it is 0 because the lock is the first picture added in
// CreateJobSettingsPanel.
constexpr int LockImage = 0;
// Compared without regard to case in PreflightPreset, which shows a translated name in its place.
constexpr auto DefaultPreflightPreset = "qelpreset";
constexpr auto RuleFileName = "preflight.rules";

// FillSettingsList keeps one "seen" flag for each of these keys, so a key added here needs a flag
// of its own there; otherwise it would share the last one.
bool IsColourProfileKey(const wxString& key)
{
    return key == "ZqRGBOverride" || key == "ZqSimulation" || key == "ZqOutProfile";
}

} // namespace

// The border colour is read from the theme once, here, and OnPaint uses the stored copy.
VirtualPrinterPropertiesPanel::VirtualPrinterPropertiesPanel(VirtualPrinterManager* manager,
                                                             SubstrateSizeManager* sizeManager, Session* session,
                                                             wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL), m_manager(manager),
      m_sizeManager(sizeManager), m_borderColour(GetTheme().line), m_session(session)
{
    SetBackgroundColour(*wxWHITE);
    // Must exist before the two Create methods run, as both add their windows to it.
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    CreateSettingNamePanel();
    CreateJobSettingsPanel();
    // A horizontal rate of 0 turns off sideways scrolling, although the window style asks for both
    // bars.
    SetScrollRate(0, FromDIP(ScrollStep));
    SetSizer(m_mainSizer);
    // Takes the minimum size from the sizer, so it has to follow the creation of all the children.
    m_mainSizer->SetSizeHints(this);

    Bind(wxEVT_PAINT, &VirtualPrinterPropertiesPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &VirtualPrinterPropertiesPanel::OnSize, this);
    // The bar posts this event to its parent, which is this panel.
    Bind(cnEVENT_SHOWALLSETTINGBAR, &VirtualPrinterPropertiesPanel::OnShowAllSettingBar, this);
}

void VirtualPrinterPropertiesPanel::CreateSettingNamePanel()
{
    const Theme& theme = GetTheme();
    m_settingBar = new WorkflowsSettingBarPanel(this, SettingBarId);
    // Stands in until FillSettingBar picks the picture for a record.
    m_settingBar->SetLeftBitmap(GetBitmapResource("unpublished_12.png"));
    m_settingBar->SetItemGap(6);
    // No button was added before this call, so the bar holds only what it paints itself.
    m_settingBar->CreateControls(false);
    m_mainSizer->Add(m_settingBar, wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(Border)));
    // Has to come after CreateControls, whose SetSizeHints call sets a minimum size from the bar's
    // sizer and would replace this one.
    m_settingBar->SetMinSize(wxSize(-1, FromDIP(BarHeight)));
    m_settingBar->SetBackgroundColour(theme.background);

    m_summaryBox = new WorkflowsBkgSettingPanel(this, SummaryBoxId);
    // The box adds this margin to its drawing position unscaled, so the scaling is done here.
    m_summaryBox->SetLeftMargin(FromDIP(ListBorder));
    m_mainSizer->Add(m_summaryBox, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Border)));
    // Only a starting height; FillSummaryBox and OnSize replace it with the measured one.
    m_summaryBox->SetMinSize(wxSize(-1, FromDIP(SummaryMinHeight)));
    m_summaryBox->SetBackgroundColour(theme.background);
}

void VirtualPrinterPropertiesPanel::CreateJobSettingsPanel()
{
    const Theme& header = GetTheme("HeaderView");
    auto* strip = new wxPanel(this, HeaderStripId, wxDefaultPosition, wxSize(-1, FromDIP(HeaderHeight)),
                              wxTAB_TRAVERSAL | wxNO_BORDER);
    strip->SetBackgroundColour(header.headerBackground);
    auto* title = new wxStaticText(strip, wxID_ANY, _("Settings"));
    title->SetFont(header.textFont);
    title->SetForegroundColour(header.headerText);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(title, wxSizerFlags().CentreVertical().Border(wxLEFT, FromDIP(Border)));
    strip->SetSizer(row);
    // The one pixel on the left stays free for the border line that OnPaint draws there; both are
    // unscaled, so they match at any scale.
    m_mainSizer->Add(strip, wxSizerFlags().Expand().Border(wxLEFT, 1));

    const Theme& list = GetTheme("PairList");
    m_pairList = new PairControl(this, wxID_ANY);
    // The columns are name, lock and value. FillSettingsList adds the values of each row in this
    // same order, so the two must change together.
    m_pairList->AddColumnType(PairControl::TextColumn, NameWeight);
    m_pairList->AddColumnType(PairControl::ImageColumn, LockWeight);
    m_pairList->AddColumnType(PairControl::TextColumn, ValueWeight);
    m_pairList->SetMinRowHeight(FromDIP(RowHeight));
    m_pairList->SetLineColor(list.line, GetTheme().line);
    // The list holds pictures by their size on the screen: at twice the scale the lock has twice its pixels.
    const wxBitmap lock = GetBitmapResource("lock_12.png");
    // Without a loaded picture there is no size to ask for, so 12 device-independent pixels are
    // used.
    const wxSize lockSize = lock.IsOk() ? lock.GetLogicalSize() : FromDIP(wxSize(LockIconSize, LockIconSize));
    wxImageList images(lockSize.x, lockSize.y);
    images.Add(lock);
    m_pairList->SetImageList(images);
    // The only child with a proportion, so it takes the height that the bar, the summary and the
    // header leave over.
    m_mainSizer->Add(m_pairList, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(ListBorder)));
}

// Needs no manager, and checks each child before it touches it.
void VirtualPrinterPropertiesPanel::Clear()
{
    if (m_settingBar)
    {
        m_settingBar->SetLeftBitmap(wxNullBitmap);
        m_settingBar->SetTitle({});
        m_settingBar->SetDefault(false);
        m_settingBar->Refresh();
    }
    if (m_summaryBox)
    {
        // ClearMemberData leaves the title alone, so the title is emptied by a call of its own.
        m_summaryBox->SetTitle({}, {});
        m_summaryBox->ClearMemberData();
        m_summaryBox->Refresh();
    }
    if (m_pairList)
        m_pairList->ClearAll();
    Layout();
    Refresh(true);
}

void VirtualPrinterPropertiesPanel::RefreshData(const VirtualPrinterData& record)
{
    if (!m_manager)
        return;
    // Lives until the function returns, so it spans the clearing, the three fills and the final
    // layout.
    const LockDraw frozen(this);
    // FillSettingsList returns early when there are no rows, so the rows of the previous printer
    // have to go here.
    m_pairList->ClearAll();

    // May be null; the capability then counts as absent.
    ZAZE_DataSource* source = m_manager->GetAPFDataSource();
    SettingsInput input;
    record.GetImposeData(input.imposeKeys, input.imposeValues);
    record.GetProperties(input.keys, input.values, false, false);
    record.GetLockedAttrs(input.lockedKeys);
    // Looks up defaults for the keys that GetProperties has just filled in, so it cannot move
    // above that call.
    m_manager->GetDefaultValueList(input.keys, input.defaults);
    input.ipds = record.IsIPDSType();
    input.prelynCapable = source && source->HasCapability(Capability::Prelyn);
    wxString quickSets;
    // True only if there is a session with a feature list, the attribute can be read and its value
    // is "ON" in any case; "on" counts, a failed read does not.
    input.quickSetsSupported = m_session && m_session->GetServerFeatureList() &&
                               m_session->GetServerFeatureList()->ATTR_GetAttributeValue(
                                   SERVER_FEATURE_KEY_NORVO_AE_SUPPORT, quickSets) &&
                               quickSets.IsSameAs("ON", false);

    // The callbacks reach the manager through this panel, which was checked for a manager at the
    // top.
    const SettingsLookups lookups{
        [this](const wxString& size) { return FormatPageSize(size, m_sizeManager); },
        [this](const wxString& value) {
            wxString text;
            m_manager->GetLocalizedValueEx(value, text, {});
            return text;
        },
        [this] { return m_manager->IsPrelynRuleEnabled(); },
        [this](const wxString& key) { return m_manager->GetPrelynRuleDisplayValue(key); }};
    // Built once and shared, so that the list and the summary show the same state of the record.
    SettingsDisplay display = BuildSettingsDisplay(input, lookups, m_sizeManager);

    FillSettingsList(record, display);
    FillSettingBar(record);
    FillSummaryBox(record, display);
    m_mainSizer->Layout();
}

// Works on parallel arrays: index i means the same setting in the display rows, keys, values, raw
// keys and colour flags, so none of them may be reordered or filtered alone.
void VirtualPrinterPropertiesPanel::FillSettingsList(const VirtualPrinterData&, SettingsDisplay& display)
{
    if (display.rows.empty())
        return;
    Texts keys, values;
    keys.reserve(display.rows.size());
    values.reserve(display.rows.size());
    std::vector<bool> colourProfileRows(display.rows.size());
    bool seen[3] = {};
    for (size_t i = 0; i < display.rows.size(); ++i)
    {
        const wxString& key = display.rows[i].key;
        keys.push_back(key);
        values.push_back(display.rows[i].value);
        if (IsColourProfileKey(key))
        {
            // Refers to the flag of this key, which is false until the key has been met. With
            // ZqSimulation in rows 2 and 5, row 2 is marked and row 5 is not.
            bool& first = seen[key == "ZqRGBOverride" ? 0 : key == "ZqSimulation" ? 1 : 2];
            colourProfileRows[i] = !first;
            first = true;
        }
    }
    // Copied before GetDisplayStrings gets the arrays, because ShownSettingValue needs the keys as
    // they were, while the name column prints them as they are after that call.
    const Texts rawKeys = keys;
    m_manager->GetDisplayStrings(keys, values);

    const Theme& theme = GetTheme("PairList");
    const long adjustment = m_manager->GetAPFDataSource() ? m_manager->GetAPFDataSource()->getTimeAdjustment() : 0;
    std::vector<std::unique_ptr<PairControlItem>> rows;
    rows.reserve(display.rows.size());
    for (size_t i = 0; i < display.rows.size(); ++i)
    {
        auto& row = rows.emplace_back(std::make_unique<PairControlItem>(PairControlItem::Ordinary));
        row->SetTextColor(theme.text);
        row->AddColumnValue(wxString::Format("%s: ", keys[i]), theme.labelFont, PairControlItem::AlignRight);
        // An index of -1 leaves the lock column without a picture.
        row->AddColumnValue(display.rows[i].locked ? LockImage : -1);
        row->AddColumnValue(ShownSettingValue(rawKeys[i], values[i], colourProfileRows[i], adjustment),
                            theme.textFont, PairControlItem::AlignLeft);
    }
    // The items are held by unique pointers, so they are moved into the list and must not be used
    // here afterwards.
    m_pairList->AddItems(std::move(rows));
}

// An ordinary printer with a preset gets a title such as "Office   (Job Preset: Duplex)". An IPDS
// printer shows its bare name, and its picture and default mark depend on whether that name equals
// the default one held by the manager.
void VirtualPrinterPropertiesPanel::FillSettingBar(const VirtualPrinterData& record)
{
    if (!m_settingBar)
        return;
    wxString title = record.GetName();
    if (!record.IsIPDSType())
    {
        m_settingBar->SetDefault(false);
        if (!record.GetPresetName().empty())
            title = wxString::Format("%s   (%s: %s)", record.GetName(), _("Job Preset"), record.GetPresetName());
        m_settingBar->SetLeftBitmap(GetBitmapResource(record.IsLocked() || record.GetPublished()
                                                          ? "published_12.png"
                                                          : "unpublished_12.png"));
    }
    else
    {
        const bool isDefault = record.GetName() == m_manager->GetIPDSHelper().GetDefaultIPDSVirtualPrinter();
        m_settingBar->SetLeftBitmap(GetBitmapResource(isDefault ? "ipds_default.png" : "ipds.png"));
        m_settingBar->SetDefault(isDefault);
    }
    m_settingBar->SetTitle(title);
    m_settingBar->Refresh();
}

// Spaces around the name are cut before the comparison, so " QelPreset " also becomes "Default
// Preset". If the manager supplies no name, the result is empty.
wxString VirtualPrinterPropertiesPanel::PreflightPreset(const VirtualPrinterData& record) const
{
    const wxString rules = m_manager->GetTemporaryDirectory() + wxFileName::GetPathSeparator() + RuleFileName;
    wxString preset;
    m_manager->GetPresetName(record.GetName(), rules, preset);
    preset.Trim(true).Trim(false);
    return preset.IsSameAs(DefaultPreflightPreset, false) ? _("Default Preset") : preset;
}

void VirtualPrinterPropertiesPanel::FillSummaryBox(const VirtualPrinterData& record, const SettingsDisplay& display)
{
    if (!m_summaryBox)
        return;
    ZAZE_DataSource* source = m_manager->GetAPFDataSource();
    wxString preflightLabel, preflightText, preflightSecond;
    // If one of these conditions fails, the label stays empty, and an empty label hides the whole
    // preflight row.
    if (!record.IsIPDSType() && display.preflightOn && source && source->HasCapability(Capability::PreflightSummary))
    {
        preflightLabel = _("Vuzizadav:");
        const wxString preset = PreflightPreset(record);
        const wxString action =
            display.preflightAction.empty() ? wxString() : _("On critical error:") + " " + display.preflightAction;
        // With PDF preflight the first line holds "PDF jobs: A | Non-PDF jobs: B" and the action
        // moves to a second line. Otherwise one line holds the preset and, if there is one, the
        // action after a bar.
        if (source->HasCapability(Capability::PdfPreflight))
        {
            const wxString profile = m_manager->GetPdfPreflightProfileDisplayName(display.pdfProfileKey);
            preflightText = wxString::Format("%s | %s", wxString::Format(_("PDF jobs: %s"), profile),
                                             wxString::Format(_("Non-PDF jobs: %s"), preset));
            preflightSecond = action;
        }
        else
            preflightText = action.empty() ? preset : preset + " | " + action;
    }

    m_summaryBox->SetDescription(record.GetComments());
    wxString action = record.GetVPQueueType();
    if (action == _("Strict Print"))
        action = _("Sequential Print");
    m_summaryBox->SetTitle(_("Job action:"), action);
    m_summaryBox->SetPreflightInfo(preflightLabel, preflightText, preflightSecond);
    m_summaryBox->SetPrelynInfo(display.prelynLabel, display.prelynText);
    m_summaryBox->SetQuickSet(display.quickSetLabel, display.quickSetTemplate);

    wxString routaLabel, routaName;
    if (!record.IsIPDSType() && m_session && m_session->GetServerFeatureList() &&
        m_session->GetServerFeatureList()->IsRoutaSupportedAndInstalled())
    {
        // The row appears wherever the server has Routa; it reads "Disabled" both when the printer
        // does not use it and when the workflow has no name.
        routaLabel = _("Routa: ");
        routaName = display.routaOn && !display.routaWorkflowName.empty() ? display.routaWorkflowName
                                                                         : _("Disabled");
    }
    m_summaryBox->SetRoutaInfo(routaLabel, routaName);

    int height = 0;
    // Measures the texts just set, so it must follow all the setters. The -1 keeps the wrap width
    // that the last resize gave.
    m_summaryBox->GetDescriptionHeight(height, -1);
    // A width of 0 sets no lower limit; the sizer stretches the box to the panel anyway.
    m_summaryBox->SetMinSize(wxSize(0, height));
    m_summaryBox->Layout();
    m_summaryBox->Refresh();
    Layout();
    Refresh();
}

void VirtualPrinterPropertiesPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect area(GetClientAreaOrigin(), GetClientSize());
    // Without a pen the rectangles have no outline, so the border below is exactly one pixel wide.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(area);
    dc.SetBrush(wxBrush(m_borderColour));
    dc.DrawRectangle(area.x, area.y, 1, area.height);
}

void VirtualPrinterPropertiesPanel::OnSize(wxSizeEvent& event)
{
    if (m_summaryBox)
    {
        int height = 0;
        // The box remembers this width for later calls with -1. At normal scale a panel 400 pixels
        // wide passes 390, and the box takes off its wrap margin of 20, so the description wraps
        // at 370.
        m_summaryBox->GetDescriptionHeight(height, event.GetSize().x - FromDIP(Border));
        m_summaryBox->SetMinSize(wxSize(0, height));
    }
    // Comes after the new minimum height, so that the list moves to make room for a description
    // that now takes more lines.
    Layout();
    Refresh(true);
    event.Skip();
}

void VirtualPrinterPropertiesPanel::OnShowAllSettingBar(wxCommandEvent&)
{
    // The bar of this panel is in bar mode, which has no show-all text to click.
    ShowMessage(nullptr, "Not Implemented", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}
