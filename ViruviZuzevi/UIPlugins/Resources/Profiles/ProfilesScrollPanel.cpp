// The groups and their geometry, and the commands that the flow classes carry out.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"

#include "UIPlugins/Resources/Profiles/Flows/DeleteFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/PaperFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/RenameFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/SettingsFlow.h"
#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "controls/CollapseButton.h"
#include "controls/ScrolledContent.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{

constexpr int ButtonHeight = 25;
constexpr int ListHeaderHeight = 25;
constexpr int EmptyListHeight = 50;
constexpr int PixelsPerScrollUnit = 5;
constexpr int WheelStep = 10; ///< in scroll units
/// How much wider than their plain widths the columns may be made.
constexpr double MostColumnStretch = 2.5;
const wxSize SmallestPanel(200, 100);

ColumnFeatures FeaturesOf(const ProfilesManager& manager)
{
    const ZAZE_DataSource& server = *manager.GetAPFDataSource();
    return {.labels = !manager.IsTarvo3Server(),
            .calibrations = !manager.IsNonHalvoCalibration(),
            .mediaTypes = manager.IsOutputMultiAssociated(),
            .pressColorMode = server.HasCapability(Capability::PressColorMode),
            .nColorants = server.HasCapability(Capability::NColorant)};
}

/// The height at which a list shows all its rows.
int FullHeight(const ProfilesListCtrl& list)
{
    wxRect row;
    if (list.GetItemCount() == 0 || !list.GetItemRect(0, row))
        return list.FromDIP(EmptyListHeight);
    return row.height * list.GetItemCount() + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, &list) +
           list.FromDIP(ListHeaderHeight);
}

int ButtonHeightOf(const stProfileScrollItem& group)
{
    return group.button->GetEffectiveMinSize().y;
}

} // namespace

ProfilesScrollPanel::ProfilesScrollPanel(ProfilesView* view, int id)
    : wxScrolledWindow(view, id, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_NONE | wxVSCROLL, "ProfilesScrollPanel"),
      m_view(*view), m_content(CreateScrolledContent(*this))
{
    SetMinSize(FromDIP(SmallestPanel));
    SetScrollRate(0, PixelsPerScrollUnit);
    m_content->SetSizer(new wxBoxSizer(wxVERTICAL));

    Bind(wxEVT_SIZE, &ProfilesScrollPanel::OnSize, this);
    m_content->Bind(wxEVT_MOUSEWHEEL, &ProfilesScrollPanel::OnMouseWheel, this);
    Bind(wxEVT_COLLAPSEBUTTON_CLICKED, &ProfilesScrollPanel::OnButtonEvent, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &ProfilesScrollPanel::OnListItemFocused, this);
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, &ProfilesScrollPanel::OnColBeginDrag, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &ProfilesScrollPanel::OnListItemBeginDrag, this);
    Bind(wxEVT_PROFILE_DROP, &ProfilesScrollPanel::OnProfileDrop, this);
    BindSelectionEvents();
}

ProfilesScrollPanel::~ProfilesScrollPanel()
{
    RemoveDragFiles();
    RemoveTemporaryFile(m_suiteViewFile);
}

void ProfilesScrollPanel::Populate(Session* session, ProfilesManager* manager)
{
    m_session = session;
    m_manager = manager;

    const LockDraw lock(this);
    Initialize();
    for (const stProfileScrollItem& group : m_groups)
    {
        for (long row = 0; stProfile* profile = m_manager->GetProfileFromIndex(group.kind, row); ++row)
            InsertRow(group, row, *profile);
    }

    if (!m_groups.empty())
    {
        ExpandCollapse(0, true);
        SelectOnly(m_groups.front().kind, 0);
        m_groups.front().list->SetFocus();
    }
    Scroll(0, 0);
    UpdateLayout();
    UpdateActions();
}

void ProfilesScrollPanel::Initialize()
{
    m_groups.clear();
    m_content->GetSizer()->Clear(true);
    m_features = FeaturesOf(*m_manager);
    m_fitColumns = true;

    const std::vector<enumProfileType>* kinds = m_manager->GetProfileTypes();
    SetDropTarget(kinds ? new ProfileDrop(*this) : nullptr);
    if (!kinds)
        return;
    for (const enumProfileType kind : *kinds)
        AddGroup(kind);
    FitColumns();
}

void ProfilesScrollPanel::AddGroup(enumProfileType kind)
{
    const int index = static_cast<int>(m_groups.size());
    const wxString title = GetTitleFromProfileType(kind);

    auto* button =
        new CollapseButton(title, GetBitmapResource("arrow_collapsed.png"),
                           GetBitmapResource("arrow_expanded.png"), m_content, FirstButtonId + index);
    button->SetMinSize({wxDefaultCoord, std::max(FromDIP(ButtonHeight), button->GetBestSize().y)});

    auto* list = CreateProfileList(m_content, FirstListId + index, {wxDefaultCoord, FromDIP(EmptyListHeight)},
                                   wxCLIP_CHILDREN);
    list->Hide();
    const std::vector<ProfileColumn> columns = ColumnsOf(kind, m_features);
    for (int column = 0; column < std::ssize(columns); ++column)
    {
        const ColumnLook look = LookOf(columns[column], m_features);
        list->InsertColumn(column, look.title, wxLIST_FORMAT_LEFT, FromDIP(look.width));
        list->SetColumnMinWidth(column, FromDIP(look.minWidth));
    }

    m_content->GetSizer()->Add(button, wxSizerFlags().Expand());
    m_content->GetSizer()->Add(list, wxSizerFlags().Expand());
    m_groups.push_back({kind, title, button, list, columns});
}

const stProfileScrollItem* ProfilesScrollPanel::FindGroup(enumProfileType kind) const
{
    const auto found = std::ranges::find(m_groups, kind, &stProfileScrollItem::kind);
    return found == m_groups.end() ? nullptr : &*found;
}

ProfilesListCtrl* ProfilesScrollPanel::GetListCtrl(enumProfileType kind) const
{
    const stProfileScrollItem* group = FindGroup(kind);
    return group ? group->list : nullptr;
}

int ProfilesScrollPanel::GetProfilesCount() const
{
    int count = 0;
    for (const stProfileScrollItem& group : m_groups)
        count += group.list->GetItemCount();
    return count;
}

void ProfilesScrollPanel::ExpandCollapse(size_t group, bool open)
{
    stProfileScrollItem& item = m_groups.at(group);
    item.open = open;
    item.button->SetState(open ? eExpanded : eCollapsed);
    item.list->Show(open);
    item.list->adjustSize();
}

int ProfilesScrollPanel::GetListCtrlHeight(const stProfileScrollItem& group) const
{
    const int height = FullHeight(*group.list);
    if (&group != &m_groups.back())
        return height;

    // The last list also takes the room that is left.
    int room = GetClientSize().y - ButtonHeightOf(group);
    for (auto other = m_groups.begin(); other + 1 != m_groups.end(); ++other)
        room -= HeightOf(*other);
    return std::max(height, room);
}

int ProfilesScrollPanel::HeightOf(const stProfileScrollItem& group) const
{
    return ButtonHeightOf(group) + (group.open ? GetListCtrlHeight(group) : 0);
}

int ProfilesScrollPanel::CalculateVitualHeight() const
{
    int height = 0;
    for (const stProfileScrollItem& group : m_groups)
        height += HeightOf(group);
    return height;
}

/// The bottom edge of each group, measured from the top of what is in view.
std::vector<int> ProfilesScrollPanel::ComputeListCtrlSize() const
{
    std::vector<int> edges;
    int edge = CalcScrolledPosition(wxPoint()).y;
    for (const stProfileScrollItem& group : m_groups)
        edges.push_back(edge += HeightOf(group));
    return edges;
}

void ProfilesScrollPanel::UpdateLayout()
{
    for (const stProfileScrollItem& group : m_groups)
        group.list->SetMinSize({0, GetListCtrlHeight(group)});
    SetVirtualSize(wxDefaultCoord, CalculateVitualHeight());
    Layout();
    m_content->Layout();
    Refresh();
}

/// Stretches the text columns of all lists alike, so that those of the widest list fill the panel.
void ProfilesScrollPanel::FitColumns()
{
    const auto plainWidth = [this](ProfileColumn column) {
        return FromDIP(LookOf(column, m_features).width);
    };
    int widest = 1;
    for (const stProfileScrollItem& group : m_groups)
    {
        int width = 0;
        for (const ProfileColumn column : group.columns)
            width += plainWidth(column);
        widest = std::max(widest, width);
    }

    const double stretch = std::clamp(double(GetClientSize().x) / widest, 1.0, MostColumnStretch);
    for (const stProfileScrollItem& group : m_groups)
    {
        for (int column = 1; column < std::ssize(group.columns); ++column)
            group.list->SetColumnWidth(column, static_cast<int>(plainWidth(group.columns[column]) * stretch));
    }
}

void ProfilesScrollPanel::OnSize(wxSizeEvent& event)
{
    if (m_fitColumns)
        FitColumns();
    UpdateLayout();
    event.Skip();
}

void ProfilesScrollPanel::OnButtonEvent(wxCommandEvent& event)
{
    ExpandCollapse(event.GetExtraLong() - FirstButtonId, event.GetInt() != 0);
    UpdateLayout();
}

void ProfilesScrollPanel::OnMouseWheel(wxMouseEvent& event)
{
    // Sideways, a list that is wider than the panel scrolls itself.
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        return event.Skip();

    const int position = GetViewStart().y;
    Scroll(0, event.GetWheelRotation() >= 0 ? std::max(0, position - WheelStep) : position + WheelStep);
}

void ProfilesScrollPanel::OnListItemFocused(wxListEvent& event)
{
    const auto* list = dynamic_cast<ProfilesListCtrl*>(FindWindow(event.GetId()));
    const long row = event.GetIndex();
    wxRect rect;
    if (!list || !list->IsShown() || row < 0 || row >= list->GetItemCount() || !list->GetItemRect(row, rect))
        return;

    const int rowsTop = CalcScrolledPosition(list->GetPosition() + list->GetRowWindow()->GetPosition()).y;
    const int top = rowsTop + row * rect.height;
    const int hiddenBelow = top + rect.height - GetClientSize().y;
    const int distance = top < 0 ? top : std::max(0, hiddenBelow);
    if (distance != 0)
        Scroll(0, std::max(0, GetViewStart().y + distance / PixelsPerScrollUnit + (distance < 0 ? -1 : 1)));
}

void ProfilesScrollPanel::OnColBeginDrag(wxListEvent& event)
{
    if (event.GetColumn() == 0)
        event.Veto();
    else
        m_fitColumns = false;
}

bool ProfilesScrollPanel::ReportError(const wxString& message)
{
    return ShowMessage(this, message, ProfileManagerCaption(), wxOK | wxICON_ERROR) != wxID_ABORT;
}

void ProfilesScrollPanel::OnSettings()
{
    SettingsFlow(*this).Run();
}

void ProfilesScrollPanel::DeleteSelectedProfile()
{
    DeleteFlow(*this).Run();
}

void ProfilesScrollPanel::OnStartLabelEdit(wxListEvent& event)
{
    if (!RenameFlow(*this).MayStart(event.GetColumn()))
        event.Veto();
}

void ProfilesScrollPanel::OnEndLabelEdit(wxListEvent& event)
{
    if (!RenameFlow(*this).Finish(event.GetText()))
        event.Veto();
}

void ProfilesScrollPanel::FocusList(enumProfileType kind)
{
    if (ProfilesListCtrl* list = GetListCtrl(kind))
        list->SetFocus();
}

long ProfilesScrollPanel::RowCount(enumProfileType kind) const
{
    const ProfilesListCtrl* list = GetListCtrl(kind);
    return list ? list->GetItemCount() : 0;
}

enumProfileType ProfilesScrollPanel::FirstKind() const
{
    return m_groups.empty() ? enumProfileType::None : m_groups.front().kind;
}

PaperResult ProfilesScrollPanel::PaperSimulationWorkflow(stProfile* simulation, stProfile* output, bool& created)
{
    return PaperFlow(*this).Run(simulation, output, created);
}
