// The server's profiles in their lists: the groups and their geometry, the rows, the one selection that the
// lists share, the changes made elsewhere, and the commands that the flow classes carry out.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/F2ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/Flows/DeleteFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/DragDropFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/ExportFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/ImportFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/PaperFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/RenameFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/SaveFlow.h"
#include "UIPlugins/Resources/Profiles/Flows/SettingsFlow.h"
#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "controls/CollapseButton.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "controls/ScrolledContent.h"
#include "util/LockDraw.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/framework/Files.h>
#include <orvane/ui/ScrollBars.h>
#include <wx/filefn.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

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

// Decides which columns the lists have. The panel stores the result once per Initialize() and
// passes that same value to ColumnsOf(), LookOf() and ColumnIndex(), so that column numbers agree
// between building a list and updating its cells.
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
    // An empty list has no row to measure and gets a fixed height. Otherwise the first row stands
    // for all of them: 10 rows of 20 pixels with a scroll bar of 17 and a header of 25 need 200 +
    // 17 + 25 = 242 pixels.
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

bool HasRow(const ProfilesListCtrl* list, long row)
{
    // Accepts a null list, so that callers can pass the result of GetListCtrl() unchecked, and
    // turns down negative rows as well as those past the end.
    return list && row >= 0 && row < list->GetItemCount();
}

void DeselectAll(ProfilesListCtrl& list)
{
    // NoRow addresses all rows in one call. Without a selection the call is left out, as there is
    // nothing to change.
    if (list.GetSelectedItemCount() > 0)
        list.SetItemState(NoRow, 0, wxLIST_STATE_SELECTED);
}

void AppendEntry(wxMenu& menu, int id, const wxString& label, bool enabled)
{
    menu.Append(id, label)->Enable(enabled);
}

void AppendEditWith(wxMenu& menu, const SelectionActions& actions)
{
    auto* editors = new wxMenu;
    AppendEntry(*editors, ProfilesScrollPanel::EditId, _("Color Editor..."), actions.colorEditor);
    // One flag decides whether the entry exists at all, the other whether it can be chosen.
    if (actions.offersProfileEditor)
    {
        AppendEntry(*editors, ProfilesScrollPanel::ProfileEditorId, _("Halvo Profile Editor..."),
                    actions.profileEditor);
    }
    // The menu becomes the owner of the submenu. It can be opened as soon as one of the two
    // editors is available.
    menu.Append(ProfilesScrollPanel::EditWithId, _("Edit with"), editors)
        ->Enable(actions.colorEditor || actions.profileEditor);
}

} // namespace

ProfilesScrollPanel::ProfilesScrollPanel(ProfilesView* view, int id)
    : wxScrolledWindow(view, id, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_NONE | wxVSCROLL, "ProfilesScrollPanel"),
      m_view(*view), m_content(CreateScrolledContent(*this)), m_dragDrop(*this)
{
    SetMinSize(FromDIP(SmallestPanel));
    SetScrollRate(0, PixelsPerScrollUnit);
    m_content->SetSizer(new wxBoxSizer(wxVERTICAL));

    Bind(wxEVT_SIZE, &ProfilesScrollPanel::OnSize, this);
    m_content->Bind(wxEVT_MOUSEWHEEL, &ProfilesScrollPanel::OnMouseWheel, this);
    // Events of the buttons and lists are command events, which climb through their parents to the
    // panel. Binding them here once serves every group, also after Initialize() has replaced the
    // windows.
    Bind(wxEVT_COLLAPSEBUTTON_CLICKED, &ProfilesScrollPanel::OnButtonEvent, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &ProfilesScrollPanel::OnListItemFocused, this);
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, &ProfilesScrollPanel::OnColBeginDrag, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &ProfilesScrollPanel::OnListItemBeginDrag, this);
    Bind(wxEVT_PROFILE_DROP, &ProfilesScrollPanel::OnProfileDrop, this);
    BindSelectionEvents();
}

ProfilesScrollPanel::~ProfilesScrollPanel()
{
    // The file last exported for the suite has to outlive the call that made it, so the panel
    // removes it at its own end.
    RemoveTemporaryFile(m_suiteViewFile);
}

// Shows the profiles of a server from scratch and can be called again for another one. Both
// pointers are kept for the event handlers, so the objects must stay alive for as long as the
// panel works with them.
void ProfilesScrollPanel::Populate(Session* session, ProfilesManager* manager)
{
    m_session = session;
    m_manager = manager;

    const LockDraw lock(this);
    // Needs m_manager, which gives both the kinds of profile and the features, and leaves the
    // lists empty.
    Initialize();
    for (const stProfileScrollItem& group : m_groups)
    {
        // The first index without a profile ends the loop. A row has the same number as the
        // profile's index in the manager, and the rest of the panel relies on this whenever it
        // passes a row to GetProfileFromIndex().
        for (long row = 0; stProfile* profile = m_manager->GetProfileFromIndex(group.kind, row); ++row)
            InsertRow(group, row, *profile);
    }
    // Initialize() could only fit the columns to their titles; now there are texts to measure.
    FitColumns();

    if (!m_groups.empty())
    {
        ExpandCollapse(0, true);
        SelectOnly(m_groups.front().kind, 0);
        m_groups.front().list->SetFocus();
    }
    Scroll(0, 0);
    // Comes after the rows and the opened group, because the heights are worked out from both.
    UpdateLayout();
    // SelectOnly() returns early when the first list is empty, and is not called without groups.
    // This call clears the details in those cases.
    UpdateActions();
}

void ProfilesScrollPanel::Initialize()
{
    // The groups hold plain pointers to the buttons and lists that the next line destroys, so they
    // go first.
    m_groups.clear();
    m_content->GetSizer()->Clear(true);
    m_features = FeaturesOf(*m_manager);
    // New lists start with fitted columns, even if the operator had dragged those of the old ones.
    m_fitColumns = true;

    const std::vector<enumProfileType>* kinds = m_manager->GetProfileTypes();
    // The window owns its drop target and deletes the one before. Without kinds there is nowhere
    // to import to, so the panel takes no drops.
    SetDropTarget(kinds ? new ProfileDrop(*this) : nullptr);
    if (!kinds)
        return;
    for (const enumProfileType kind : *kinds)
        AddGroup(kind);
    FitColumns();
}

void ProfilesScrollPanel::AddGroup(enumProfileType kind)
{
    // The position in m_groups is also the offset of both window ids. OnButtonEvent() and
    // OnListSelectionChanged() subtract the first id to get back to the group, so groups may only
    // be appended, in the order of their ids.
    const int index = static_cast<int>(m_groups.size());
    const wxString title = GetTitleFromProfileType(kind);

    auto* button =
        new CollapseButton(title, GetBitmapResource("arrow_collapsed.png"),
                           GetBitmapResource("arrow_expanded.png"), m_content, FirstButtonId + index);
    // The best height wins where it is larger, so that a big font is not cut off.
    button->SetMinSize({wxDefaultCoord, std::max(FromDIP(ButtonHeight), button->GetBestSize().y)});

    auto* list = CreateProfileList(m_content, FirstListId + index, {wxDefaultCoord, FromDIP(EmptyListHeight)},
                                   wxCLIP_CHILDREN);
    // Stays hidden until ExpandCollapse() opens the group.
    list->Hide();
    // Where the widest texts need more than the panel, the columns run past it and the list scrolls sideways:
    // its bar says so, in the room that each list keeps below its rows.
    KeepScrollBarsInSight(*list->GetMainWnd());
    const std::vector<ProfileColumn> columns = ColumnsOf(kind, m_features);
    for (int column = 0; column < std::ssize(columns); ++column)
    {
        const ColumnLook look = LookOf(columns[column], m_features);
        list->InsertColumn(column, look.title, wxLIST_FORMAT_LEFT, FromDIP(look.width));
        list->SetColumnMinWidth(column, FromDIP(look.minWidth));
    }

    m_content->GetSizer()->Add(button, wxSizerFlags().Expand());
    m_content->GetSizer()->Add(list, wxSizerFlags().Expand());
    // The columns are stored in the order in which they were inserted, so an index into them is
    // also a column number of the list.
    m_groups.push_back({kind, title, button, list, columns});
}

const stProfileScrollItem* ProfilesScrollPanel::FindGroup(enumProfileType kind) const
{
    // The result points into m_groups and is void once Initialize() rebuilds them. A kind that the
    // server does not have gives null.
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

// Changes the group but not the geometry: the caller has to follow with UpdateLayout(). An index
// out of range throws.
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
    // The group is recognised as the last by its address, so `group` must be a reference into
    // m_groups and not a copy.
    const int height = FullHeight(*group.list);
    if (&group != &m_groups.back())
        return height;

    // The last list also takes the room that is left.
    int room = GetClientSize().y - ButtonHeightOf(group);
    // HeightOf() calls back into this method, but only for the groups before the last, which
    // return above. With 600 pixels, buttons of 25 and two closed groups in front, the room is 600
    // - 25 - 25 - 25 = 525, so a last list that needs 242 gets 525.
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
    // The start is 0 or negative, depending on how far the panel is scrolled. Scrolled by 100
    // pixels, with groups 267 and 25 high, the edges are 167 and 192. OnProfileDrop() compares the
    // pointer with them.
    int edge = CalcScrolledPosition(wxPoint()).y;
    for (const stProfileScrollItem& group : m_groups)
        edges.push_back(edge += HeightOf(group));
    return edges;
}

void ProfilesScrollPanel::UpdateLayout()
{
    // The minimum heights come first, since the sizer of the content places the buttons and lists
    // by them in the last layout step. The virtual size is the sum of the same heights, so the
    // scroll range matches what is laid out.
    for (const stProfileScrollItem& group : m_groups)
        group.list->SetMinSize({0, GetListCtrlHeight(group)});
    SetVirtualSize(wxDefaultCoord, CalculateVitualHeight());
    Layout();
    m_content->Layout();
    Refresh();
}

/// Stretches the text columns of all lists alike, so that those of the widest list fill the panel. Each column
/// starts as wide as its title or the widest of its first texts in any of the lists, and no narrower than its
/// kind allows.
void ProfilesScrollPanel::FitColumns()
{
    // Keyed by the kind of column, not by list, so that a column such as the description gets one
    // width in all lists.
    std::map<ProfileColumn, int> needed;
    // The client width can still be 0 before the panel has been laid out; the measuring then gets
    // 1.
    const int room = std::max(GetClientSize().x, 1);
    for (const stProfileScrollItem& group : m_groups)
    {
        // Column 0 holds the icon. It is not measured here, nor stretched below.
        for (int column = 1; column < std::ssize(group.columns); ++column)
        {
            int& width = needed[group.columns[column]];
            width = std::max(width, group.list->GetFirstLayoutWidth(column, room));
        }
    }
    // A column that was not measured, like the icon, reads as 0 and takes its standard width. For
    // a measured one the minimum applies: a need of 40 with a minimum of 60 gives 60, a need of 90
    // gives 90.
    const auto plainWidth = [&](ProfileColumn column) {
        const ColumnLook look = LookOf(column, m_features);
        return needed[column] > 0 ? std::max(FromDIP(look.minWidth), needed[column]) : FromDIP(look.width);
    };
    // Starts at 1 because it is a divisor below, also when there are no groups.
    int widest = 1;
    for (const stProfileScrollItem& group : m_groups)
    {
        int width = 0;
        for (const ProfileColumn column : group.columns)
            width += plainWidth(column);
        widest = std::max(widest, width);
    }

    // With the widest list at 600, a panel of 900 stretches by 1.5 and one of 2000 by 2.5 instead
    // of 3.33. A panel of 500 stays at 1.0, and the list scrolls sideways.
    const double stretch = std::clamp(double(GetClientSize().x) / widest, 1.0, MostColumnStretch);
    for (const stProfileScrollItem& group : m_groups)
    {
        for (int column = 1; column < std::ssize(group.columns); ++column)
            group.list->SetColumnWidth(column, static_cast<int>(plainWidth(group.columns[column]) * stretch));
    }
}

void ProfilesScrollPanel::OnSize(wxSizeEvent& event)
{
    // Once the operator has dragged a column, resizing leaves the widths alone.
    if (m_fitColumns)
        FitColumns();
    UpdateLayout();
    // Lets the scrolled window do its own handling of the new size as well.
    event.Skip();
}

void ProfilesScrollPanel::OnButtonEvent(wxCommandEvent& event)
{
    // The event carries the id of the button in its extra long and the wanted state in its int.
    ExpandCollapse(event.GetExtraLong() - FirstButtonId, event.GetInt() != 0);
    UpdateLayout();
}

void ProfilesScrollPanel::OnMouseWheel(wxMouseEvent& event)
{
    // Sideways, a list that is wider than the panel scrolls itself.
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        return event.Skip();

    const int position = GetViewStart().y;
    // Each event moves by one step, 10 units of 5 pixels, however far the wheel was turned. The
    // lower bound matters: from position 9 the result would be -1, which Scroll() takes as "leave
    // this direction alone", and the top could not be reached.
    Scroll(0, event.GetWheelRotation() >= 0 ? std::max(0, position - WheelStep) : position + WheelStep);
}

// Scrolls the panel so that the focused row comes into view. The lists are as high as their rows,
// so it is the panel and not the list that has to move.
void ProfilesScrollPanel::OnListItemFocused(wxListEvent& event)
{
    const auto* list = dynamic_cast<ProfilesListCtrl*>(FindWindow(event.GetId()));
    const long row = event.GetIndex();
    wxRect rect;
    if (!list || !list->IsShown() || row < 0 || row >= list->GetItemCount() || !list->GetItemRect(row, rect))
        return;

    // Adds up the offsets of the list and of its row area, then takes off what is scrolled away,
    // so 0 is the top edge of the view. The rectangle serves only for the row height, which is
    // taken to be the same for all rows.
    const int rowsTop = CalcScrolledPosition(list->GetPosition() + list->GetRowWindow()->GetPosition()).y;
    const int top = rowsTop + row * rect.height;
    const int hiddenBelow = top + rect.height - GetClientSize().y;
    // Negative when the row begins above the view, positive when it ends below it, 0 when it is
    // fully visible.
    const int distance = top < 0 ? top : std::max(0, hiddenBelow);
    // The division drops a remainder, so one more unit is added in the same direction. With 15
    // pixels hidden below, 15 / 5 + 1 = 4 units are scrolled; with a top of -12 it is -2 - 1 = -3
    // units.
    if (distance != 0)
        Scroll(0, std::max(0, GetViewStart().y + distance / PixelsPerScrollUnit + (distance < 0 ? -1 : 1)));
}

void ProfilesScrollPanel::OnColBeginDrag(wxListEvent& event)
{
    // The icon column keeps its width. Dragging another one ends the automatic fitting until
    // Initialize() turns it on again.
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
    // A flow object lives for one command and works on this panel. The other commands below follow
    // the same pattern.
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
    // Vetoing drops the typed text. This is a new flow object, so nothing that MayStart() may have
    // noted in its own carries over.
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

long ProfilesScrollPanel::RowOf(const ListedProfile& profile) const
{
    // Gives a list row, because rows and the manager's indexes are the same.
    return m_manager->GetProfileIndexFromID(profile.kind, profile.record->id);
}

wxString ProfilesScrollPanel::CellText(stProfile& profile, ProfileColumn column) const
{
    // Reads everything from the manager and the record at the time of the call, so a cell is
    // brought up to date by asking again. The icon is an image and has no text.
    switch (column)
    {
    case ProfileColumn::ColorMode:
        return m_manager->GetLoclColorantEx(GetColorModeColumnValue(profile, m_features));
    case ProfileColumn::Description:
        return profile.GetDisplayName();
    case ProfileColumn::LabelInDriver:
        return profile.labelInDriver;
    case ProfileColumn::SourceProfile:
        return LinkCellText(SourceKindOf(*m_manager, profile), profile.deviceLinkSourceId);
    case ProfileColumn::OutputProfile:
        return LinkCellText(enumProfileType::Output, profile.deviceLinkOutputId);
    case ProfileColumn::Calibration:
        return CreateCalibString(m_manager->GetCalibration(profile.id));
    case ProfileColumn::MediaType:
    {
        wxArrayString names;
        wxString text;
        m_manager->GetMultiAssociationForProfile(profile.id, names, text);
        return text;
    }
    case ProfileColumn::Icon:
        break;
    }
    return {};
}

wxString ProfilesScrollPanel::LinkCellText(enumProfileType kind, const wxString& id) const
{
    // An id that the manager cannot name is shown like a link without a profile.
    const wxString name = m_manager->GetProfileNameFromID(kind, id);
    return name.empty() ? _("Unassigned") : name;
}

void ProfilesScrollPanel::InsertRow(const stProfileScrollItem& group, long row, stProfile& profile)
{
    // Rows from `row` on move down by one, which keeps the numbering equal to the manager's,
    // provided that the manager has already taken the profile in.
    group.list->InsertItem(row, ProfileIcon(profile));
    for (int column = 1; column < std::ssize(group.columns); ++column)
        group.list->SetItem(row, column, CellText(profile, group.columns[column]));
}

/// Shows a profile that the manager has gained, also in the device links that were waiting for it.
void ProfilesScrollPanel::AddProfileToList(enumProfileType kind, long row)
{
    const stProfileScrollItem* group = FindGroup(kind);
    stProfile* profile = m_manager->GetProfileFromIndex(kind, row);
    if (!group || !profile)
        return;

    // The row has to exist first, then the links that name this profile are filled in. The layout
    // follows because the list has become one row higher.
    InsertRow(*group, row, *profile);
    UpdateDeviceLinkAfterInsert({kind, profile});
    UpdateLayout();
    m_view.UpdateProfileCount(GetProfilesCount());
}

/// Takes away a profile that the manager has lost, also from the device links.
void ProfilesScrollPanel::DeleteProfileFromList(enumProfileType kind, long row, const wxString& id)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    if (!HasRow(list, row))
        return;

    // The manager has already dropped the record, so the row can only be removed by number and the
    // links found by `id`.
    list->DeleteItem(row);
    UpdateDeviceLinkAfterDelete(kind, id);
    UpdateLayout();
    m_view.UpdateProfileCount(GetProfilesCount());
    // The deleted row may have been the selected one, whose details would otherwise stay on the
    // page.
    QueueUpdateActions();
}

void ProfilesScrollPanel::SetCell(enumProfileType kind, long row, ProfileColumn column, const wxString& text)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    // The index is negative for a column that lists of this kind do not have; the call then does
    // nothing. Callers need not know which columns the server offers.
    const int index = ColumnIndex(kind, m_features, column);
    if (HasRow(list, row) && index >= 0)
        list->SetItem(row, index, text);
}

void ProfilesScrollPanel::RefreshCell(enumProfileType kind, long row, ProfileColumn column)
{
    if (column == ProfileColumn::Icon)
        SetProfileIcon(kind, row);
    else if (stProfile* profile = m_manager->GetProfileFromIndex(kind, row))
        SetCell(kind, row, column, CellText(*profile, column));
}

void ProfilesScrollPanel::RefreshColumn(enumProfileType kind, ProfileColumn column)
{
    for (long row = 0; HasRow(GetListCtrl(kind), row); ++row)
        RefreshCell(kind, row, column);
}

/// For after a work flow: defaults, labels and media types pass from one profile to another.
void ProfilesScrollPanel::RefreshRows(enumProfileType kind)
{
    for (const ProfileColumn column : ColumnsOf(kind, m_features))
        RefreshColumn(kind, column);
    UpdateActions();
}

void ProfilesScrollPanel::SetProfileIcon(enumProfileType kind, long row)
{
    ProfilesListCtrl* list = GetListCtrl(kind);
    const stProfile* profile = m_manager->GetProfileFromIndex(kind, row);
    if (profile && HasRow(list, row))
        list->SetItemImage(row, ProfileIcon(*profile));
}

/// Has the links refer to the profile `id`, on the side where profiles of `kind` stand.
void ProfilesScrollPanel::SetLinkSide(const wxArrayString& links, enumProfileType kind, const wxString& id)
{
    // The output side is chosen for output profiles; for the other kinds `id` goes into the source
    // side. The record is changed before the cell is refreshed, since CellText() reads the id from
    // it.
    const bool output = kind == enumProfileType::Output;
    for (const wxString& linkId : links)
    {
        stProfile* link = m_manager->GetProfileFromID(enumProfileType::DeviceLink, linkId);
        if (!link)
            continue;
        (output ? link->deviceLinkOutputId : link->deviceLinkSourceId) = id;
        // With a calibration of another maker the link goes on showing the output profile it was made for.
        if (!output || !m_manager->IsNonHalvoCalibration())
            RefreshCell(enumProfileType::DeviceLink, RowOf({enumProfileType::DeviceLink, link}),
                        LinkColumnOf(kind));
    }
}

void ProfilesScrollPanel::UpdateDeviceLinkAfterInsert(const ListedProfile& profile)
{
    // A waiting link does not have the id of the new profile yet, so the links are found by the
    // display name and then given the id.
    SetLinkSide(m_manager->GetDeviceLinkAssociatedWithDesc(profile.kind, profile.record->GetDisplayName()),
                profile.kind, profile.record->id);
}

void ProfilesScrollPanel::UpdateDeviceLinkAfterRename(const ListedProfile& profile)
{
    const wxString& id = profile.record->id;
    // The id stays the same. Writing it again serves to refresh the cells, which show the new
    // name.
    SetLinkSide(m_manager->GetIndexDeviceLinkAssociated(profile.kind, id), profile.kind, id);
}

void ProfilesScrollPanel::UpdateDeviceLinkAfterDelete(enumProfileType kind, const wxString& id)
{
    SetLinkSide(m_manager->GetIndexDeviceLinkAssociated(kind, id), kind, UnassignedProfileId);
}

wxDEFINE_EVENT(wxEVT_UPDATE_ACTIONS, wxCommandEvent);

void ProfilesScrollPanel::BindSelectionEvents()
{
    Bind(wxEVT_LIST_ITEM_SELECTED, &ProfilesScrollPanel::OnListSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ProfilesScrollPanel::OnListSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &ProfilesScrollPanel::OnListItemRClick, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &ProfilesScrollPanel::OnListItemActivated, this);
    // Bound to id 0, the id with which QueueUpdateActions() sends the event.
    Bind(
        wxEVT_UPDATE_ACTIONS, [this](wxCommandEvent&) { UpdateActions(); }, 0);

    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnSettingsMenu, this, SettingsId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnEditMenu, this, EditId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSQelProfileEditorMenu, this, ProfileEditorId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnExportMenu, this, ExportId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnDeleteMenu, this, DeleteId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSInpectMenu, this, InspectId);
    Bind(wxEVT_MENU, &ProfilesScrollPanel::OnKVRSCompareProfilesMenu, this, CompareId);
}

// Lists the selection in the order of the groups and, within a group, of the rows, not in the
// order of the clicks. The records are the manager's own, so the pointers must not be kept across
// a change to the profiles.
std::vector<ListedProfile> ProfilesScrollPanel::GetSelectedProfiles() const
{
    std::vector<ListedProfile> selection;
    for (const stProfileScrollItem& group : m_groups)
    {
        for (long row = NextSelectedRow(*group.list); row != NoRow; row = NextSelectedRow(*group.list, row))
        {
            // A row for which the manager has no record is left out.
            if (stProfile* record = m_manager->GetProfileFromIndex(group.kind, row))
                selection.push_back({group.kind, record});
        }
    }
    return selection;
}

std::optional<ListedProfile> ProfilesScrollPanel::FirstSelected() const
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    return selection.empty() ? std::nullopt : std::optional(selection.front());
}

wxString ProfilesScrollPanel::GetListSelection(enumProfileType kind) const
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    const auto found = std::ranges::find(selection, kind, &ListedProfile::kind);
    return found == selection.end() ? wxString() : found->record->GetDisplayName();
}

void ProfilesScrollPanel::SelectOnly(enumProfileType kind, long row)
{
    const stProfileScrollItem* group = FindGroup(kind);
    // A row that does not exist leaves the present selection as it is.
    if (!group || row < 0 || row >= group->list->GetItemCount())
        return;

    for (const stProfileScrollItem& each : m_groups)
        DeselectAll(*each.list);
    group->list->SetSelection(CZqListSelection::Only(row));
    // Runs at once rather than through the queue, so that the details fit the selection when this
    // method returns.
    UpdateActions();
}

void ProfilesScrollPanel::SetSpecialSelection(bool on)
{
    for (const stProfileScrollItem& group : m_groups)
        group.list->SetSpecialSelection(on);
}

void ProfilesScrollPanel::OnListSelectionChanged(wxListEvent& event)
{
    // An id below the first list id wraps round to a huge number, which the comparison with the
    // group count turns away.
    const size_t changed = event.GetId() - FirstListId;
    const bool adding = event.GetInt() != 0;
    // A plain click in one list clears the others, while a click that adds keeps them. The count
    // stops an echo: a list that is being cleared here can report that as well, and with no
    // selected rows left it must not clear the list that was clicked.
    if (!adding && changed < m_groups.size() && m_groups[changed].list->GetSelectedItemCount() > 0)
    {
        for (const stProfileScrollItem& group : m_groups)
        {
            if (&group != &m_groups[changed])
                DeselectAll(*group.list);
        }
    }
    QueueUpdateActions();
}

/// One update serves all the rows that a click or a key has changed.
void ProfilesScrollPanel::QueueUpdateActions()
{
    // The first call sets the flag and queues the event; further calls find it set and do nothing
    // until UpdateActions() clears it. Selecting 20 rows at once therefore leads to one update.
    if (!std::exchange(m_updateQueued, true))
        wxQueueEvent(GetEventHandler(), new wxCommandEvent(wxEVT_UPDATE_ACTIONS, 0));
}

void ProfilesScrollPanel::UpdateActions()
{
    // Cleared before anything can throw. If it stayed set, QueueUpdateActions() would not queue
    // another update.
    m_updateQueued = false;
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    if (selection.size() <= 1)
    {
        try
        {
            UpdateDetailsPanel(selection.empty() ? nullptr : selection.front().record);
        }
        catch (...)
        {
            // The server refused what the details read, as while another operator holds its file: the page
            // shows no profile rather than the one before under this one's row, and a click asks again.
            for (const stProfileScrollItem& group : m_groups)
                DeselectAll(*group.list);
            m_view.ClearAllFields();
            // The page is in order again at this point, and the error goes on to whoever reports
            // it. An update that the deselecting may queue finds no selection and so asks for no
            // details.
            throw;
        }
        SetSpecialSelection(false);
        return;
    }

    // From two profiles on, the page shows what can be done with all of them together instead of
    // the details of one.
    const SelectionActions actions = ActionsFor(*m_manager, selection);
    m_view.OnMultipleSelection(actions.deleting, actions.exporting, actions.settings, actions.kind);
    m_view.EnablePaperSimulation(false);
    SetSpecialSelection(actions.kind == enumProfileType::None);
}

void ProfilesScrollPanel::UpdateDetailsPanel(stProfile* profile)
{
    if (profile)
        m_view.SetAllFields(profile, CellText(*profile, ProfileColumn::Calibration),
                            GetDeviceClass(*m_manager, profile));
    else
        m_view.ClearAllFields();
}

// Builds the menu anew for the current selection, so the entries need no later updating. The
// colour editor has the same id in the submenu and as a single entry, and OnEditMenu() serves
// both.
std::unique_ptr<wxMenu> ProfilesScrollPanel::CreateContextMenu() const
{
    const SelectionActions actions = ActionsFor(*m_manager, GetSelectedProfiles());
    auto menu = std::make_unique<wxMenu>();
    AppendEntry(*menu, SettingsId, _("Settings"), actions.settings);
    if (IsSuiteInstalled())
    {
        if (!m_manager->IsPressRGBServer())
            AppendEditWith(*menu, actions);
        AppendEntry(*menu, InspectId, _("Inspect..."), actions.inspect);
        AppendEntry(*menu, CompareId, _("Compare Profiles..."), actions.compare);
    }
    else
        AppendEntry(*menu, EditId, _("Edit Profile"), actions.colorEditor);
    AppendEntry(*menu, ExportId, _("Export"), actions.exporting);
    AppendEntry(*menu, DeleteId, _("Delete"), actions.deleting);
    return menu;
}

void ProfilesScrollPanel::OnListItemRClick(wxListEvent&)
{
    // The temporary menu lives until the end of the statement, and so for as long as
    // RunPopupMenu() runs.
    RunPopupMenu(*this, *CreateContextMenu());
}

void ProfilesScrollPanel::OnKVRSInpectMenu(wxCommandEvent&)
{
    const wxBusyCursor busy;
    if (const auto profile = FirstSelected())
        CallSuiteForServer<ProfilingSuite::LaunchProfileInspector>("LaunchProfileInspector", *m_manager,
                                                                   *profile->record);
}

void ProfilesScrollPanel::OnKVRSCompareProfilesMenu(wxCommandEvent&)
{
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    // Compares the first two in the order of GetSelectedProfiles(); further ones are ignored.
    if (selection.size() >= 2)
    {
        CallSuiteForServer<ProfilingSuite::LaunchCompareProfileInspector>(
            "LaunchCompareProfileInspector", *m_manager, selection[0].record->id, selection[1].record->id);
    }
}

// Brings the lists up to date with a change that came from elsewhere. A table maps the code of the
// notice to a kind and a handler, so that one handler can serve several kinds. A new code needs a
// line in the table.
void ProfilesScrollPanel::ApplyChange(ProfileChangeNotice notice)
{
    using enum enumProfileType;
    using Panel = ProfilesScrollPanel;
    struct Route
    {
        int32_t code;
        enumProfileType kind;
        void (Panel::*handler)(enumProfileType, const Notice&);
    };
    static constexpr Route routes[] = {
        {Notice::RGBSourceAdded, RGBSource, &Panel::AddProfileEvent},
        {Notice::CMYKSourceAdded, CMYKSource, &Panel::AddProfileEvent},
        {Notice::OutputAdded, Output, &Panel::AddProfileEvent},
        {Notice::DeviceLinkAdded, DeviceLink, &Panel::AddProfileEvent},
        {Notice::RGBSourceDeleted, RGBSource, &Panel::DeleteProfileEvent},
        {Notice::CMYKSourceDeleted, CMYKSource, &Panel::DeleteProfileEvent},
        {Notice::OutputDeleted, Output, &Panel::DeleteProfileEvent},
        {Notice::DeviceLinkDeleted, DeviceLink, &Panel::DeleteProfileEvent},
        {Notice::RGBSourceRenamed, RGBSource, &Panel::RenameProfileEvent},
        {Notice::CMYKSourceRenamed, CMYKSource, &Panel::RenameProfileEvent},
        {Notice::OutputRenamed, Output, &Panel::RenameProfileEvent},
        {Notice::DeviceLinkRenamed, DeviceLink, &Panel::RenameProfileEvent},
        {Notice::RGBSourceDefaultChanged, RGBSource, &Panel::DefaultProfileEvent},
        {Notice::CMYKSourceDefaultChanged, CMYKSource, &Panel::DefaultProfileEvent},
        {Notice::GraySourceDefaultChanged, GraySource, &Panel::DefaultProfileEvent},
        {Notice::OutputDefaultChanged, Output, &Panel::DefaultProfileEvent},
        {Notice::CalibrationChanged, Output, &Panel::OutputCalibrationEvent},
        {Notice::OutputCalibrationChanged, Output, &Panel::OutputCalibrationEvent},
        {Notice::OutputPressColorModeChanged, Output, &Panel::OutputPressColorModeEvent},
        {Notice::RGBSourceLabelChanged, RGBSource, &Panel::AppearInDriverEvent},
        {Notice::CMYKSourceLabelChanged, CMYKSource, &Panel::AppearInDriverEvent},
        {Notice::OutputLabelChanged, Output, &Panel::AppearInDriverEvent},
        {Notice::DeviceLinkSourceChanged, DeviceLink, &Panel::DeviceLinkSourceEvent},
        {Notice::DeviceLinkOutputChanged, DeviceLink, &Panel::DeviceLinkOutputEvent},
    };

    const auto route = std::ranges::find(routes, notice.code, &Route::code);
    // The manager is asked first, also for codes without a route, so that its data keep up with
    // the server. Swapping the two conditions would hide such changes from it. The handlers rely
    // on this order, as they read the changed records from the manager.
    if (!m_manager->AcceptChange(notice) || route == std::end(routes))
        return;
    (this->*route->handler)(route->kind, notice);
    // The change may concern the profile whose details are shown, so these are read again.
    QueueUpdateActions();
}

void ProfilesScrollPanel::AddProfileEvent(enumProfileType kind, const Notice& notice)
{
    AddProfileToList(kind, notice.value1);
}

void ProfilesScrollPanel::DeleteProfileEvent(enumProfileType kind, const Notice& notice)
{
    // The row number is that from before the deletion, which the list still has. The id comes with
    // the notice because the record is gone.
    DeleteProfileFromList(kind, notice.value1, notice.text1);
}

void ProfilesScrollPanel::RenameProfileEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::Description);
    // The links show the name in their own cells, so those follow the description.
    if (stProfile* profile = m_manager->GetProfileFromIndex(kind, notice.value1))
        UpdateDeviceLinkAfterRename({kind, profile});
}

void ProfilesScrollPanel::DefaultProfileEvent(enumProfileType kind, const Notice& notice)
{
    // A new default touches two rows. Both icons are worked out from the records, so the order
    // does not matter, and a row outside the list is left alone.
    SetProfileIcon(kind, notice.value2);
    SetProfileIcon(kind, notice.value1);
}

void ProfilesScrollPanel::OutputCalibrationEvent(enumProfileType kind, const Notice& notice)
{
    // A calibration that has itself changed may be that of any profile, in any of its sets.
    if (notice.code == Notice::CalibrationChanged)
        RefreshColumn(kind, ProfileColumn::Calibration);
    else
        RefreshCell(kind, notice.value1, ProfileColumn::Calibration);
}

void ProfilesScrollPanel::OutputPressColorModeEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::ColorMode);
}

void ProfilesScrollPanel::AppearInDriverEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value2, ProfileColumn::LabelInDriver);
    RefreshCell(kind, notice.value1, ProfileColumn::LabelInDriver);
    // Neither value names a row here, so the whole media type column is read again. In a list
    // without that column SetCell() finds no index and changes nothing.
    if (notice.value1 < 0 && notice.value2 < 0)
        RefreshColumn(kind, ProfileColumn::MediaType);
}

void ProfilesScrollPanel::DeviceLinkSourceEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::SourceProfile);
}

void ProfilesScrollPanel::DeviceLinkOutputEvent(enumProfileType kind, const Notice& notice)
{
    RefreshCell(kind, notice.value1, ProfileColumn::OutputProfile);
}

void ProfilesScrollPanel::EditProfile()
{
    const auto profile = FirstSelected();
    if (!profile)
        return;

    // Covers the whole run of the dialog, not just its loading: a standard exception that leaves
    // the editor is reported with this message too.
    try
    {
        RunColorEditor(*profile);
    }
    catch (const std::exception&)
    {
        ReportError(wxString::Format(_("Profile \"%s\" is corrupted."), profile->record->description));
    }
}

/// Throws when the profile's curves cannot be loaded.
void ProfilesScrollPanel::RunColorEditor(const ListedProfile& profile)
{
    // Taking the base class by rvalue reference lets one lambda run either dialog. The temporary
    // dialog exists until the lambda returns, and so beyond the end of the modal loop.
    const auto run = [&](ColorEditDialogBase&& editor) {
        // Both conditions must hold: the profile is a simulation, and the server lets its paper
        // white be edited.
        editor.ShowPaperSimulation(profile.record->strType == ProfileTypeText::Simulation &&
                                   m_manager->IsPaperSimulationEditSupported());
        RunModal(editor);
    };
    const wxString title = _("Color Editor");
    if (m_manager->IsNewCalibrator())
        run(ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
    else
        run(F2ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
}

void ProfilesScrollPanel::KVRSEditProfile()
{
    const wxBusyCursor busy;
    if (const auto profile = FirstSelected())
        CallSuiteForServer<ProfilingSuite::LaunchProfileEditor>("LaunchProfileEditor", *m_manager,
                                                                *profile->record);
}

SaveResult ProfilesScrollPanel::SaveColorEditor(stProfile* profile, const s_color_dataset* dataSet,
                                                stProfile** saved)
{
    return SaveFlow(*this).SaveEdits(profile, dataSet, saved);
}

SaveResult ProfilesScrollPanel::SaveLockedProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    return SaveFlow(*this).SaveAs(profile, copy);
}

SaveResult ProfilesScrollPanel::SaveLockedPaperSimProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    return SaveFlow(*this).SavePaperWhiteAs(profile, copy);
}

void ProfilesScrollPanel::ExportWorkflow(const wxString& message)
{
    ExportFlow(*this).Run(message);
}

bool ProfilesScrollPanel::ImportProfileWorkflow(enumProfileType kind, const FileProfileData& file)
{
    return ImportFlow(*this).Run(kind, file);
}

bool ProfilesScrollPanel::ExportSelectedProfile(const wxString& folder)
{
    return ExportFlow(*this).ExportSelected(folder);
}

wxString ProfilesScrollPanel::GetKVRSExportedProfileViewPath()
{
    RemoveTemporaryFile(m_suiteViewFile);
    // Forgets the old path as well, so that a failure further down returns an empty string and not
    // the name of a deleted file.
    m_suiteViewFile.clear();

    const wxBusyCursor busy;
    const auto profile = FirstSelected();
    if (!profile)
        return {};
    const wxString folder = m_manager->GetTemporaryDirectory();
    const wxString name = m_manager->GetProfileNameWithExt(profile->record);
    // The name is checked before it is joined to the folder, since one with a path in it would
    // point to a file elsewhere. An export result of 0 means success; otherwise the path stays
    // empty.
    if (IsPlainFileName(name) && m_manager->ExportProfile(profile->record, folder) == 0)
        m_suiteViewFile = folder + wxFILE_SEP_PATH + name;
    return m_suiteViewFile;
}

void ProfilesScrollPanel::SendImportEvent(const ProfileDragData& drop)
{
    // The queue takes over the event and deletes it after handling. The payload carries the drop
    // along, because the import starts only after OnDropFiles() has returned.
    auto* event = new wxThreadEvent(wxEVT_PROFILE_DROP, 0);
    event->SetPayload(drop);
    wxQueueEvent(GetEventHandler(), event);
}

void ProfilesScrollPanel::OnProfileDrop(wxThreadEvent& event)
{
    wxGetTopLevelParent(this)->Raise();

    const auto drop = event.GetPayload<ProfileDragData>();
    // Adds the allowance that OnDropFiles() took off and subtracts the panel's own position in its
    // parent, which gives a height within the panel, as the edges are. With the pointer at 250 and
    // the panel at 40, the drop holds 220, and 220 + 30 - 40 = 210.
    const int group =
        GroupAt(ComputeListCtrlSize(), drop.y + ProfileDragData::HeaderAllowance - GetPosition().y);
    // A negative group means that the pointer was on none of them; the import then gets no kind.
    const enumProfileType kind = group < 0 ? enumProfileType::None : m_groups[group].kind;
    const DropFeatures server{.pressRGB = m_session->GetServerFeatureList()->IsPressRGBServer(),
                              .nColorants = m_features.nColorants,
                              .isColorantSupported = [this](const wxString& names) {
                                  return m_manager->IsColorantSupported(names);
                              }};
    m_dragDrop.ImportDropped(kind, drop.files, server);
}

wxArrayString ProfilesScrollPanel::ExportForDrag()
{
    return m_dragDrop.ExportForDrag();
}

void ProfilesScrollPanel::OnListItemBeginDrag(wxListEvent&)
{
    wxFileDataObject files;
    for (const wxString& path : ExportForDrag())
        files.AddFile(path);
    // Nothing was exported, so there is nothing to drag.
    if (files.GetFilenames().empty())
        return;

    // The drag has a loop of its own, and the panel is not to import what it hands out.
    const ModalScope modal;
    SetDropTarget(nullptr);
    // Returns only when the drag is over. Until then `files` must exist, because the drop source
    // refers to it without owning it, and the drop target may be put back only afterwards.
    wxDropSource(files, this).DoDragDrop(wxDrag_DefaultMove);
    SetDropTarget(new ProfileDrop(*this));
}
