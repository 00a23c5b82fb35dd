#include "UIPlugins/Resources/SpotColors/SwatchGroupsPage.h"

#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "controls/DCToolBar.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "controls/ScrolledContent.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNOwnerDrawSplitterWindow.h>

#include <wx/app.h>
#include <wx/imaglist.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

constexpr int SashPosition = 200;
constexpr int MinimumPane = 100;
constexpr int LeastListWidth = 240; // a name and the start of its values
constexpr int ScrollStep = 10;
// Where what stands beside the colours goes below them, the heights that the two take.
constexpr int ListShareBelow = 3;
constexpr int BesideShareBelow = 2;
constexpr auto DefaultColorMode = "CMYK";

} // namespace

SwatchGroupsPage::SwatchGroupsPage(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
}

wxWindow* SwatchGroupsPage::CreateSplitter(int splitterId, int groupListId, long listStyle, wxImageList* icons)
{
    const Theme& theme = GetTheme();
    auto* splitter = new CNOwnerDrawSplitterWindow(CNCustomSashInfo::Plain(theme.line), this, splitterId,
                                                   wxDefaultPosition, wxDefaultSize,
                                                   wxSP_LIVE_UPDATE | wxSP_THIN_SASH | wxBORDER_NONE);
    splitter->SetMinimumPaneSize(FromDIP(MinimumPane));
    splitter->SetBackgroundColour(theme.line);

    auto* groups = new wxPanel(splitter);
    groups->SetBackgroundColour(theme.background);
    groups->SetForegroundColour(theme.text);
    const auto header = ProfilesCZqListCtrlHeaderInfo::Standard();
    m_groupList = new ProfilesListCtrl(groups, groupListId, &header, nullptr, wxDefaultPosition, wxDefaultSize,
                                       listStyle | wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxBORDER_NONE |
                                           wxCLIP_CHILDREN);
    m_groupList->SetBackgroundColour(theme.background);
    m_groupList->SetForegroundColour(theme.text);
    m_groupList->SetHighlightOutofFocusColor(theme.unfocusedSelection, theme.unfocusedSelectedText);
    m_groupList->InsertColumn(0, _("Group Name"), wxLIST_FORMAT_LEFT, FromDIP(SashPosition));
    m_groupList->AssignImageList(icons, wxIMAGE_LIST_SMALL);
    auto* groupSizer = new wxBoxSizer(wxVERTICAL);
    groupSizer->Add(m_groupList, wxSizerFlags(1).Expand());
    groups->SetSizer(groupSizer);

    // What stands beside the colours goes below them where the pane is narrow. Narrower still, the pane
    // scrolls sideways rather than squeeze the list.
    auto* scrolled = new wxScrolledWindow(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxHSCROLL | wxBORDER_NONE);
    scrolled->SetScrollRate(FromDIP(ScrollStep), 0);
    scrolled->SetBackgroundColour(theme.line);
    m_colours = CreateScrolledContent(*scrolled);
    m_colours->SetBackgroundColour(theme.line);
    m_info = new SpotColorsProfileInfoPanel(m_colours);
    m_swatchList = new SpotColorsSwatchListPanel(m_colours, *this, IsSpecialityPage());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_info, wxSizerFlags().Expand());
    column->Add(m_swatchList, wxSizerFlags(1).Expand());
    m_swatchRow = new wxBoxSizer(wxHORIZONTAL);
    m_swatchRow->Add(column, wxSizerFlags(1).Expand());
    m_besideSwatches = CreateBesideSwatches(*m_colours);
    if (m_besideSwatches)
    {
        // A line of the pane's colour between the two.
        m_swatchRow->AddSpacer(1);
        m_swatchRow->Add(m_besideSwatches, wxSizerFlags().Expand());
        m_widthBeside = m_besideSwatches->GetMinSize().x;
        scrolled->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            FitToWidth();
            event.Skip();
        });
    }
    m_colours->SetSizer(m_swatchRow);
    m_swatchList->SetMinSize(wxSize(FromDIP(LeastListWidth), -1));

    splitter->SplitVertically(groups, scrolled, FromDIP(SashPosition));
    // On a narrow page the colours keep the least width of their list, and the groups take what is left, up to
    // their own width or the one that the operator gave them with the sash.
    m_groupsWidth = FromDIP(SashPosition);
    splitter->Bind(wxEVT_SIZE, [this, splitter](wxSizeEvent& event) {
        event.Skip();
        const int left = event.GetSize().x - splitter->GetSashSize() - FromDIP(LeastListWidth);
        if (splitter->IsSplit())
            splitter->SetSashPosition(std::clamp(left, FromDIP(MinimumPane), m_groupsWidth), false);
    });
    splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& event) {
        event.Skip();
        m_groupsWidth = std::max(event.GetSashPosition(), FromDIP(MinimumPane));
    });
    // The groups' column gives up what the list has not, and takes it back as the list widens again.
    m_groupList->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        const int room = m_groupList->GetClientSize().x;
        const int column = m_groupList->GetColumnWidth(0);
        if (column > room || (m_groupColumnNarrowed && column < FromDIP(SashPosition)))
        {
            const int width = std::min(room, FromDIP(SashPosition));
            m_groupList->SetColumnWidth(0, width);
            m_groupColumnNarrowed = width < FromDIP(SashPosition);
        }
    });
    return splitter;
}

void SwatchGroupsPage::FitToWidth()
{
    // The room that both need beside each other does not depend on how they are laid, so a layout never
    // undoes itself.
    const int room = m_colours->GetParent()->GetClientSize().x;
    const bool beside = room >= FromDIP(LeastListWidth) + 1 + m_widthBeside;
    const int orientation = beside ? wxHORIZONTAL : wxVERTICAL;
    if (m_swatchRow->GetOrientation() == orientation)
        return;
    m_swatchRow->SetOrientation(orientation);
    // Beside the list it takes its own width; below, a share of the height, the list the larger one.
    m_swatchRow->GetItem(size_t{0})->SetProportion(beside ? 1 : ListShareBelow);
    m_swatchRow->GetItem(m_besideSwatches)->SetProportion(beside ? 0 : BesideShareBelow);
    PlaceBesideSwatches(!beside);
    m_colours->InvalidateBestSize();
}

DCToolButton* SwatchGroupsPage::GetTool(int id) const
{
    return dynamic_cast<DCToolButton*>(m_toolBar->FindWindow(id));
}

void SwatchGroupsPage::EnableTool(int id, bool enable)
{
    if (DCToolButton* tool = GetTool(id))
        tool->Enable(enable);
}

bool SwatchGroupsPage::TakeManager(SpotColorsManager* manager)
{
    m_manager = manager;
    if (!m_manager)
        return false;
    if (m_manager->GetState() != FeatureManagerAbstract::Ready)
    {
        wxString holder;
        m_manager->GetCurrentUserDesc(holder);
        ShowError(this,
                  wxString::Format(_("The Spot Color/Specialty Color feature is currently in use by %s."), holder),
                  wxTheApp->GetAppDisplayName());
        if (!ServerHasGone())
            m_manager = nullptr;
        return false;
    }
    m_serverKey = m_manager->GetSessionName();
    return true;
}

void SwatchGroupsPage::SelectFirstGroup()
{
    if (m_groupList->GetItemCount() == 0)
        return;
    m_groupList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_groupList->SetFocus();
}

SwatchGroupsPage::KeptChoice SwatchGroupsPage::KeepChoice(const wxString& shownGroupId) const
{
    KeptChoice kept{shownGroupId, {}};
    // The colours' records belong to the list, so they are still whole.
    if (!shownGroupId.empty())
    {
        for (const stSwatch* swatch : m_swatchList->GetSelectedSwatches())
            kept.colours.push_back(swatch->name);
    }
    return kept;
}

void SwatchGroupsPage::SelectKeptChoice(const KeptChoice& kept)
{
    long group = -1;
    for (long row = 0; row < m_groupList->GetItemCount() && !kept.groupId.empty(); ++row)
    {
        const auto* profile = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row));
        if (profile && profile->id == kept.groupId)
        {
            group = row;
            break;
        }
    }
    if (group < 0)
    {
        SelectFirstGroup();
        return;
    }
    m_groupList->EnsureVisible(group);
    m_groupList->SetItemState(group, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The list tells of the selection by a queued event, which loads the group's colours; they are chosen
    // after it.
    if (!kept.colours.empty())
        CallAfter([this, group, colours = kept.colours] { SelectKeptColours(group, colours); });
}

void SwatchGroupsPage::SelectKeptColours(long group, const std::vector<wxString>& names)
{
    // The rows' records are not read here: the manager may be reading the server again by now. A later
    // refill keeps its own choice.
    if (m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) != group)
        return;
    ProfilesListCtrl& colours = m_swatchList->List();
    std::vector<long> rows;
    for (long row = 0; row < colours.GetItemCount(); ++row)
    {
        const auto* swatch = reinterpret_cast<const stSwatch*>(colours.GetItemData(row));
        if (swatch && std::ranges::find(names, swatch->name) != names.end())
            rows.push_back(row);
    }
    if (rows.empty())
        return;
    m_swatchList->SelectIndexInList(rows.front());
    for (size_t i = 1; i < rows.size(); ++i)
        colours.SetItemState(rows[i], wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

stProfile* SwatchGroupsPage::GetCurrentSelectedColorProfile()
{
    const long row = m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
    {
        ClearGroup();
        return nullptr;
    }
    return reinterpret_cast<stProfile*>(m_groupList->GetItemData(row));
}

void SwatchGroupsPage::SelectShownGroup(const wxString& groupId)
{
    m_selectingShownGroup = true;
    for (long row = 0; row < m_groupList->GetItemCount(); ++row)
    {
        const auto* group = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row));
        const bool shown = group && !groupId.empty() && group->id == groupId;
        m_groupList->SetItemState(row, shown ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    m_selectingShownGroup = false;
}

void SwatchGroupsPage::ClearGroup()
{
    m_swatchList->ClearData();
    m_info->ClearAllValues();
    EnableDeleteBtn(false);
}

bool SwatchGroupsPage::IsUniqueColorName(const wxString& name) const
{
    return m_swatchList->IsUniqueColorName(name, false);
}

wxString SwatchGroupsPage::GetCurrentSelectedOutputProfileColorMode()
{
    stProfile* output =
        m_manager ? m_manager->GetOutputProfileFromID(GetCurrentSelectedOutputProfileID()) : nullptr;
    return output ? output->NColorMode() : wxString(DefaultColorMode);
}

void SwatchGroupsPage::UpdateNoOfColors(long count)
{
    m_info->SetNoOfColors(count);
}

void SwatchGroupsPage::UpdateModificationDate()
{
    const long row = m_groupList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    // The manager's record has the date of the change just made.
    if (const auto* group = reinterpret_cast<const stProfile*>(m_groupList->GetItemData(row)))
        m_info->SetModificationDate(group->modified);
}

void SwatchGroupsPage::SaveSCColumnInfo()
{
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    // The normal layout is kept, also while a clear-toner group shows its reduced one.
    std::vector<SCColumnInfo> columns;
    m_swatchList->GetNonClearTonerColumnInfo(columns);
    m_manager->SetDisplayColumnInfo(columns);
}

void SwatchGroupsPage::CloseGroupEditor()
{
    for (wxWindow* child : m_groupList->GetMainWnd()->GetChildren())
    {
        if (auto* editor = dynamic_cast<wxTextCtrl*>(child))
        {
            editor->Disable();
            editor->Hide();
            break;
        }
    }
}

bool SwatchGroupsPage::OnLeaving()
{
    if (!m_manager)
        return true;
    CloseGroupEditor();
    m_manager->CloseSpotTables();
    SaveSCColumnInfo();
    m_manager->CloseSession();
    Leave();
    return true;
}
