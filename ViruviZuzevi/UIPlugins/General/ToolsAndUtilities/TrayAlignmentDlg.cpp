/*
 * Leads through tray alignment on two pages that share one dialog, of which ShowPage shows one at
 * a time. The first page fills its choices from the tools manager and keeps paper, duplex and last
 * alignment in step with the tray. OnContinue prints the test page and hands the choices to the
 * settings page by name; OnBack returns and refreshes the date. While the settings page is shown,
 * it decides whether the dialog may close.
 */
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentDlg.h"

#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentSettingDlg.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayPageLayout.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayRules.h"
#include "controls/AccessibleControls.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DialogLayout.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>
#include <orvane/ui/CNComboBox.h>
#include <orvane/ui/PlainText.h>

#include <wx/app.h>
#include <wx/utils.h>

namespace
{

constexpr int DuplexId = 3012;
constexpr int TrayChoiceId = 3013;
constexpr int PaperChoiceId = 3014;

// The dialog grows beyond these when its controls need more.
constexpr int Height = 300;
constexpr int FirstPageWidth = 440;
constexpr int SettingsPageWidth = 500;
constexpr int ItalianSettingsPageWidth = 535;

constexpr int ChoiceWidth = 130;
const wxSize ChoiceGaps(20, 3);

using DialogSpacing::Gap;
using DialogSpacing::Margin;

} // namespace

TrayAlignmentDlg::TrayAlignmentDlg(wxWindow* parent, Session* session, int id)
    : wxDialog(parent, id, _("Tray Alignment")), m_session(session),
      m_tools(session->Get<ToolsnUtilitiesManager>())
{
    const wxBusyCursor busy;
    SetBackgroundColour(GetTheme("Dialog").background);
    BuildDialog();
    // The controls have to exist before they are filled, and the first page is filled before
    // ShowPage measures it.
    InitializeTrayAlignmentPanel();
    ShowPage(m_firstPage, FirstPageWidth);
    Centre();

    // This replaces wxDialog's own handling of wxID_OK, which would end the dialog. The settings
    // page has a button with the same id, but handles its click itself without skipping it, so
    // that click does not arrive here.
    Bind(wxEVT_BUTTON, &TrayAlignmentDlg::OnContinue, this, wxID_OK);
    Bind(wxEVT_BUTTON, &TrayAlignmentDlg::OnBack, this, TrayAlignmentSettingPanel::PreviousId);
    m_trayChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateCriteria(true); });
    m_paperChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateCriteria(false); });
    Bind(wxEVT_CLOSE_WINDOW, &TrayAlignmentDlg::OnClose, this);
    // The Escape key presses the first page's Cancel button, even while that page is hidden.
    Bind(wxEVT_BUTTON, &TrayAlignmentDlg::OnClose, this, wxID_CANCEL);
}

// Both pages lie in the same sizer. A hidden page takes no room there, so the visible one fills
// the dialog.
void TrayAlignmentDlg::BuildDialog()
{
    CreateTrayAlignmentPanel();
    m_settingsPage = new TrayAlignmentSettingPanel(this, m_session);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_firstPage, wxSizerFlags(1).Expand());
    sizer->Add(m_settingsPage, wxSizerFlags(1).Expand());
    SetSizer(sizer);
}

void TrayAlignmentDlg::CreateTrayAlignmentPanel()
{
    m_firstPage = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const TitledBox box = AddTitledBox(m_firstPage, *column, _("Adjustment criteria"));
    box.content->Add(CreateCriteria(box.panel), wxSizerFlags().Expand());

    m_duplex = new AUTLCheckBox(box.panel, DuplexId, _("Align for duplex"));
    box.content->Add(m_duplex, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(Margin)));

    const Theme& theme = GetTheme();
    auto* lastAlignment = new wxBoxSizer(wxHORIZONTAL);
    lastAlignment->Add(NewPlainText(box.panel, _("Last alignment:"), theme.labelFont, theme.secondaryText));
    m_lastAlignment = NewPlainText(box.panel, {}, theme.textFont, theme.text);
    lastAlignment->Add(m_lastAlignment, wxSizerFlags(1).Border(wxLEFT, FromDIP(Gap)));
    box.content->Add(lastAlignment, wxSizerFlags().Expand());

    column->Add(new wxStaticText(m_firstPage, wxID_ANY, _("Click 'Continue' to print test page.")),
                wxSizerFlags().Border(wxTOP, FromDIP(Margin)));
    LayOutTrayPage(*m_firstPage, column, CreateBottomPanel());
}

wxSizer* TrayAlignmentDlg::CreateCriteria(wxWindow* box)
{
    const wxSize size(FromDIP(ChoiceWidth), wxDefaultCoord);
    auto* trayLabel = new wxStaticText(box, wxID_ANY, wxString::Format("%s:", _("Tray")));
    m_trayChoice = new CustomChoiceBox(box, TrayChoiceId, wxDefaultPosition, size);
    m_trayChoice->EnableTooltip(CurrentPreferences().showToolTips);
    auto* paperLabel = new wxStaticText(box, wxID_ANY, _("Paper Size:"));
    m_paperChoice = new CNComboBox(box, PaperChoiceId, wxDefaultPosition, size);

    auto* grid = new wxFlexGridSizer(2, FromDIP(ChoiceGaps));
    // The grid fills row by row, so the two labels form the first row and the choices stand below
    // them.
    for (wxWindow* window :
         std::initializer_list<wxWindow*>{trayLabel, paperLabel, m_trayChoice, m_paperChoice})
        grid->Add(window, wxSizerFlags().Expand());
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    return grid;
}

wxPanel* TrayAlignmentDlg::CreateBottomPanel()
{
    wxPanel* footer = NewFooter(m_firstPage);
    m_continue = AddFooterButton(footer, wxID_OK, _("Continue"));
    m_continue->SetDefault();
    AddFooterButton(footer, wxID_CANCEL, _("Cancel"));
    return footer;
}

// SetSizeHints fits the dialog to the visible page, so the pages have to be switched and the
// minimum set before it. A page that needs more than the minimum makes the dialog larger.
void TrayAlignmentDlg::ShowPage(wxWindow* page, int width)
{
    m_firstPage->Show(page == m_firstPage);
    m_settingsPage->Show(page == m_settingsPage);
    GetSizer()->SetMinSize(FromDIP(wxSize(width, Height)));
    GetSizer()->SetSizeHints(this);
    Layout();
}

void TrayAlignmentDlg::InitializeTrayAlignmentPanel()
{
    const std::vector<stTrayInfo>* trays = nullptr;
    // Without trays the choices stay empty, and OnContinue then does nothing.
    if (!m_tools || !m_tools->GetTrayInfo(trays, true) || trays->empty())
        return;

    for (const stTrayInfo& tray : *trays)
        m_trayChoice->Append(tray.name);
    m_trayChoice->SetSelection(0);

    const stTrayInfo& first = trays->front();
    PopulateMedia(first);
    m_duplex->SetValue(first.duplex);
    m_duplex->Enable(m_tools->IsAlignForDuplexEnabled());
    ShowLastAlignment(first);
}

void TrayAlignmentDlg::PopulateMedia(const stTrayInfo& tray)
{
    wxString usualPaper;
    m_tools->GetDefaultMedia(usualPaper);

    m_paperChoice->Clear();
    for (const stMediaInfo& paper : tray.media)
        m_paperChoice->Append(paper.name);
    // When the default paper is not among the tray's, the first one is chosen. A tray without
    // papers leaves the choice empty.
    if (!tray.media.empty())
        m_paperChoice->SetSelection(static_cast<int>(FindPaper(tray, usualPaper).value_or(0)));
}

// `repopulateMedia` is true for a new tray and false for a new paper, since filling the list again
// would put the default back over the paper just chosen.
void TrayAlignmentDlg::UpdateCriteria(bool repopulateMedia)
{
    const auto tray = FindTray(m_tools, m_trayChoice->GetStringSelection());
    if (!tray)
        return;

    if (repopulateMedia)
        PopulateMedia(*tray);
    // This reads the paper that PopulateMedia may just have selected, so it has to come after it.
    const bool duplex = CanPrintDuplex(*tray, m_paperChoice->GetStringSelection());
    m_duplex->Enable(duplex && m_tools->IsAlignForDuplexEnabled());
    // The box is ticked whenever tray and paper allow duplex, which overwrites what the user had
    // set for the previous choice.
    m_duplex->SetValue(duplex);
    ShowLastAlignment(*tray);
}

void TrayAlignmentDlg::ShowLastAlignment(const stTrayInfo& tray)
{
    const long adjustment = m_session->GetApfDataSource()->getTimeAdjustment();
    m_lastAlignment->SetLabelText(FormatTimeStamp(tray.lastAlignment, adjustment));
}

void TrayAlignmentDlg::OnContinue(wxCommandEvent&)
{
    if (m_trayChoice->GetSelection() == wxNOT_FOUND)
        return;

    const wxString trayName = m_trayChoice->GetStringSelection();
    const wxString paperName = m_paperChoice->GetStringSelection();
    const bool duplex = m_duplex->GetValue();
    const auto tray = FindTray(m_tools, trayName);
    // A failed print does not stop the operator from going on to enter values; a lost server does.
    // A tray that is no longer found prints nothing, but the settings page still opens.
    if (tray && !m_tools->PrintAlignmentPage(tray->key, duplex, PaperKey(*tray, paperName)))
    {
        ShowError(this, _("Failed to print alignment page!"), wxTheApp->GetAppDisplayName());
        if (ServerHasGone())
            return;
    }

    ShowPage(m_settingsPage, CurrentLanguageCode() == "it" ? ItalianSettingsPageWidth : SettingsPageWidth);
    // Initialize sets the focus, which a hidden control cannot take, so the page is shown first.
    m_settingsPage->Initialize(trayName, paperName, duplex);
}

void TrayAlignmentDlg::OnBack(wxCommandEvent&)
{
    // The tray may just have been aligned.
    if (const auto tray = FindTray(m_tools, m_trayChoice->GetStringSelection()))
        ShowLastAlignment(*tray);
    ShowPage(m_firstPage, FirstPageWidth);
    // The settings page made its own button the default, so Continue has to be made the default
    // again.
    m_continue->SetFocus();
    m_continue->SetDefault();
}

// Serves both the close event and the Cancel button. On the settings page the event is not
// skipped, so the dialog stays open unless the page's Close ends it. On the first page the default
// handling closes the dialog.
void TrayAlignmentDlg::OnClose(wxEvent& event)
{
    if (m_settingsPage->IsShown())
        m_settingsPage->Close();
    else
        event.Skip();
}
