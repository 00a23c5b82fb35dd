#include "UIPlugins/General/SetupSummary/SetupSummaryView.h"

#include "UIPlugins/General/SetupSummary/PrintSetupSummaryDialog.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryPairControl.h"
#include "UIPlugins/General/SetupSummary/SummaryExport.h"
#include "UIPlugins/General/SetupSummary/SummaryLines.h"
#include "controls/DCToolBar.h"
#include "main/ViruviZuzeviView.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{

constexpr int PrintId = 400;
constexpr int ExportId = 401;
constexpr int GroupListId = 402;

constexpr int GroupListWidth = 300;
/// What the keys and values get before the section list grows beyond its smallest width.
constexpr int PairListWidth = 560;
/// Before the sections are known.
constexpr int SmallestGroupListWidth = 160;
/// A section's name starts past the two empty columns; as much is left free after the widest.
constexpr int GroupTextMargin = 16;
constexpr int RowHeight = 30;
constexpr int KeyWeight = 5;
constexpr int ValueWeight = 6;
/// A section's name follows two empty columns, which indent it.
constexpr size_t KeyColumn = 2;

wxVListBoxExtendedItem GroupRow(const wxString& name, const wxFont& font = wxNullFont)
{
    wxVListBoxExtendedItem row;
    for (size_t column = 0; column < KeyColumn; ++column)
        row.AddColumnValue({});
    row.AddColumnValue(name, font);
    return row;
}

std::unique_ptr<SetupSummaryPairControlItem> PairRow(const SummaryLine& line, const Theme& theme)
{
    using Item = SetupSummaryPairControlItem;
    std::unique_ptr<Item> row;
    switch (line.kind)
    {
    case SummaryLine::Header:
        row = std::make_unique<Item>(Item::SingleCell);
        row->AddColumnValue(line.node.name, theme.headingFont, Item::AlignLeft, Item::NoLevel);
        row->SetBackgroundColor(GetTheme().band);
        break;
    case SummaryLine::SubHeader:
        row = std::make_unique<Item>(Item::SubHeading);
        row->AddColumnValue(line.node.name, theme.headingFont, Item::AlignLeft, line.level);
        break;
    case SummaryLine::Key:
        row = std::make_unique<Item>(Item::Ordinary);
        row->AddColumnValue(line.node.name, theme.textFont, Item::AlignLeft, line.level);
        row->AddColumnValue(ShownValue(line.node), theme.labelFont, Item::AlignLeft, 0);
        break;
    }
    row->SetTextColor(theme.text);
    return row;
}

/// The section list keeps its preferred width while the keys and values have room, and gives way to them
/// down to the width of its names.
int GroupListWidthFor(int viewWidth, int pairListWidth, int smallest, int preferred)
{
    return std::clamp(viewWidth - pairListWidth, smallest, std::max(smallest, preferred));
}

} // namespace

void SetupSummaryView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    SetBackgroundColour(GetTheme().background);
    CreateToolBar();
    CreateGroupList();
    auto* separator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(1, wxDefaultCoord));
    separator->SetBackgroundColour(GetTheme().line);
    separator->DisableFocusFromKeyboard();
    CreatePairList();

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(m_pGroupList, wxSizerFlags().Expand());
    lists->Add(separator, wxSizerFlags().Expand());
    lists->Add(m_pPairList, wxSizerFlags(1).Expand());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_pToolBar, wxSizerFlags().Expand());
    column->Add(lists, wxSizerFlags(1).Expand());
    SetSizer(column);
    Layout();

    Bind(wxEVT_MENU, &SetupSummaryView::OnPrint, this, PrintId);
    Bind(wxEVT_MENU, &SetupSummaryView::OnExport, this, ExportId);
    Bind(wxEVT_LISTBOX, &SetupSummaryView::OnSetupListBox, this, GroupListId);
    Bind(wxEVT_SIZE, &SetupSummaryView::OnSize, this);
}

void SetupSummaryView::CreateToolBar()
{
    m_pToolBar = new DCToolBar(this);
    m_pToolBar->SetName(GetName());
    m_pToolBar->SetHeader(_("Server name"), _("IP"));
    m_pToolBar->AddDummyButton();
    m_pToolBar->AddButton(ExportId, _("Save As..."), "Save As", enumButtonType::Save);
    m_pPrintButton = m_pToolBar->AddButton(PrintId, _("Print"), "Print", enumButtonType::Print);
    if (AppsUtils::GetInstance()->IsZentracInstall() || PrintsLocally())
        m_pPrintButton->Hide();
    m_pToolBar->Realize();
}

void SetupSummaryView::CreateGroupList()
{
    const Theme& theme = GetTheme("VList");
    m_pGroupList = new wxVListBoxExtended(this, GroupListId, wxDefaultPosition,
                                          wxSize(FromDIP(GroupListWidth), wxDefaultCoord),
                                          wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS | wxLB_SINGLE);
    m_pGroupList->SetBackBackGround(GetTheme().background);
    m_pGroupList->SetSelectedBackGround(theme.selection);
    m_pGroupList->SetSelectedTextColor(theme.selectedText);
    m_pGroupList->SetTextColor(theme.text);
    m_pGroupList->SetLineColor(theme.line);
    m_pGroupList->SetFont(theme.barFont);
    for (size_t column = 0; column <= KeyColumn; ++column)
        m_pGroupList->AddColumnType(wxVListBoxExtended::TextColumn);
    m_pGroupList->SetMinRowHeight(FromDIP(RowHeight));
    m_smallestGroupListWidth = FromDIP(SmallestGroupListWidth);
}

void SetupSummaryView::CreatePairList()
{
    m_pPairList = new SetupSummaryPairControl(this);
    m_pPairList->AddColumnType(SetupSummaryPairControl::TextColumn, KeyWeight);
    m_pPairList->AddColumnType(SetupSummaryPairControl::TextColumn, ValueWeight);
    m_pPairList->SetMinRowHeight(FromDIP(RowHeight));
    m_pPairList->SetLineColor(GetTheme().background, GetTheme().band);
}

bool SetupSummaryView::PrintsLocally() const
{
    return m_session->GetApfDataSource()->HasCapability(Capability::LocalPrinting);
}

/// Whether this page, its tab and the device center are all shown. A page book lies between each two.
bool SetupSummaryView::IsInView() const
{
    const auto outer = [](const wxWindow* window) {
        return window && window->GetParent() ? window->GetParent()->GetParent() : nullptr;
    };
    const wxWindow* tab = outer(this);
    const wxWindow* center = outer(tab);
    return IsShown() && center && tab->IsShown() && center->IsShown();
}

long SetupSummaryView::Populate()
{
    if (!m_pSetupSummaryManager)
        m_pSetupSummaryManager = m_session->Get<SetupSummaryManager>();
    if (!IsInitialized() || !IsInView())
        return Filled;
    if (!m_pSetupSummaryManager || m_pSetupSummaryManager->GetState() != FeatureManagerAbstract::Ready)
        return NotFilled;

    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const SetupSummaryManager& manager = *m_pSetupSummaryManager;
    m_pPrintButton->Enable(manager.IsPrintConfigAvailable());
    if (PrintsLocally())
        m_pPrintButton->Hide();
    m_pToolBar->SetHeader(manager.GetServerName(),
                          wxString::Format(_("(%s)|IP:%s"), manager.GetDeviceName(), manager.GetIPAddress()));

    FillGroupList();
    const wxString key = SelectedKey();
    ShowSection(key, key == SetupSummaryManager::CompleteSummaryKey());
    return Filled;
}

bool SetupSummaryView::OnLeaving()
{
    if (m_pGroupList)
        m_pGroupList->SetSelection(wxNOT_FOUND);
    return true;
}

void SetupSummaryView::FillGroupList()
{
    wxArrayString sections;
    m_pSetupSummaryManager->GetMainSections(sections);

    // Filled again, as for another client's change, the list keeps the section that the operator chose.
    const wxString chosen = m_pGroupList->GetSelectedItem() ? SelectedKey() : wxString();
    m_pGroupList->ClearAll();
    for (const wxString& section : sections)
        m_pGroupList->AddItem(GroupRow(section));
    m_pGroupList->AddItem(GroupRow(SetupSummaryManager::CompleteSummaryKey(), GetTheme("VList").barFont));
    const int kept = chosen == SetupSummaryManager::CompleteSummaryKey() ? static_cast<int>(sections.size())
                                                                         : sections.Index(chosen);
    m_pGroupList->SetSelection(chosen.empty() || kept == wxNOT_FOUND ? 0 : kept);

    int widest = m_pGroupList->GetTextExtent(SetupSummaryManager::CompleteSummaryKey()).x;
    for (const wxString& section : sections)
        widest = std::max(widest, m_pGroupList->GetTextExtent(section).x);
    m_smallestGroupListWidth = widest + 2 * FromDIP(GroupTextMargin);
    FitGroupList();
    Layout();
}

void SetupSummaryView::FitGroupList()
{
    const int width = GroupListWidthFor(GetClientSize().x, FromDIP(PairListWidth), m_smallestGroupListWidth,
                                        FromDIP(GroupListWidth));
    m_pGroupList->SetMinSize(wxSize(width, wxDefaultCoord));
}

void SetupSummaryView::OnSize(wxSizeEvent& event)
{
    FitGroupList();
    event.Skip(); // for the layout
}

wxString SetupSummaryView::SelectedKey() const
{
    return m_pGroupList->GetSelectedItem()->GetColumnValue(KeyColumn);
}

void SetupSummaryView::ShowSection(const wxString& key, bool completeSummary)
{
    stNodeInfo tree;
    m_pSetupSummaryManager->GetNodeInfo(key, tree);

    const Theme& theme = GetTheme("PairList");
    m_pPairList->ClearAll();
    RecurseNodes(tree, completeSummary,
                 [&](const SummaryLine& line) { m_pPairList->AddItem(PairRow(line, theme)); });
}

void SetupSummaryView::OnSetupListBox(wxCommandEvent&)
{
    if (!m_pSetupSummaryManager || !m_pGroupList->GetSelectedItem())
        return;

    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const wxString key = SelectedKey();
    ShowSection(key, key == SetupSummaryManager::CompleteSummaryKey());
}

void SetupSummaryView::OnExport(wxCommandEvent&)
{
    const std::optional<SummaryFile> file = ChooseSummaryFile(this);
    // Later, so that the save dialog has left the screen.
    if (file && m_pSetupSummaryManager)
        CallAfter([this, file] { SaveSummary(this, *m_pSetupSummaryManager, *file); });
}

void SetupSummaryView::OnPrint(wxCommandEvent&)
{
    if (m_session->GetApfDataSource()->getPrintRoute() != 0)
        PrintWithDialog();
    else if (auto* window = ViruviZuzeviView::Current();
             window && !window->FeatureCommand("PrintServerConfig"))
        ReportRefusedPrint();
}

void SetupSummaryView::PrintWithDialog()
{
    if (!m_pSetupSummaryManager)
        return;

    PrintSetupSummaryDialog dialog(this, DialogId::Level1, _("Print"), m_session);
    if (RunModal(dialog) != wxID_OK)
        return;

    if (m_pSetupSummaryManager->PrintConfigPage(dialog.GetXmlStream()) != 0)
        ReportRefusedPrint();
    else if (ViruviZuzeviView* window = ViruviZuzeviView::Current())
        window->ShowPrintPageMsgBox(_("Server Configuration was sent to the printer"));
}

void SetupSummaryView::ReportRefusedPrint()
{
    if (!ServerHasGone())
        ShowError(this, _("The server did not accept the configuration page."), _("Print"));
}
