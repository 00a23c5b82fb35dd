/*
 * Lists a server's groups and shows the details of the selected one under a title and in two
 * notebook pages. The constructor builds the title and the pages, CreateDefaultView() adds the
 * list and places both sides in a grid, and Populate() reads the groups and selects the first. A
 * fill and a click in the list both lead to ShowGroupDetails(), which updates the title and both
 * pages. Each row carries its index in m_groupNames as item data, so the rows and that array have
 * to be replaced together.
 */
#include "UIPlugins/Users/UsersGroupsView.h"

#include "UIPlugins/Users/GroupInfoPanel.h"
#include "UIPlugins/Users/QelUsersGroupsListBox.h"
#include "UIPlugins/Users/UsersInfoPanel.h"
#include "UIPlugins/Users/UsersTexts.h"
#include "main/Notebooks.h"
#include "util/LockDraw.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/UsersManager.h>
#include <orvane/ui/Fonts.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

constexpr int ListWidth = 350;
constexpr int RowHeight = 30;
constexpr int TitleRoom = 30; ///< kept free at the header's right end
constexpr int TitleMinWidth = 500;
constexpr int TitleMinHeight = 20;

/// Whether the window `generations` above `window` is shown; one that does not exist counts as shown.
bool AncestorShown(const wxWindow* window, int generations)
{
    for (int i = 0; window && i < generations; ++i)
        window = window->GetParent();
    return !window || window->IsShown();
}

} // namespace

// Leaves m_groupList null: the list is made in CreateDefaultView(), and Populate() and
// PrefChanged() check for it because they can run before that.
UsersGroupsView::UsersGroupsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const Theme& header = GetTheme("HeaderView");
    SetBackgroundColour(GetTheme().line);

    m_unplacedColumn = std::make_unique<wxBoxSizer>(wxVERTICAL);
    m_column = m_unplacedColumn.get();
    m_header = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_header->SetBackgroundColour(header.background);
    auto* headerRow = new wxBoxSizer(wxHORIZONTAL);
    headerRow->Add(FromDIP(8), FromDIP(10));
    m_title = new wxStaticText(m_header, wxID_ANY, _("Administrators"), wxDefaultPosition, wxDefaultSize,
                               wxST_NO_AUTORESIZE);
    m_title->SetForegroundColour(header.titleText);
    m_title->SetFont(QelFont_TitleBold());
    m_title->SetMinSize(FromDIP(wxSize(TitleMinWidth, TitleMinHeight)));
    headerRow->Add(m_title, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
    m_header->SetSizer(headerRow);
    m_column->Add(m_header, wxSizerFlags().Expand());

    m_notebook = new CViruviZuzeviNB;
    m_notebook->Create(this, NotebookId, wxDefaultPosition, wxDefaultSize, wxNB_TOP | wxNO_BORDER,
                       "CNOwnerDrawNotebook");
    // The tabs are bold; the pages, made afterwards, give their own controls the plain font.
    m_notebook->SetFont(QelFont_DefaultBold());
    // Fetched before the pages are made, because UsersInfoPanel takes the pointer in its
    // constructor and keeps it.
    m_manager = m_session->Get<UsersManager>();
    m_infoPage = new GroupInfoPanel(m_notebook, InfoPageId);
    m_usersPage = new UsersInfoPanel(m_manager, m_notebook, UsersPageId);
    // The casts give both pages one common type, which the braced list needs for the loop.
    for (wxWindow* page : {static_cast<wxWindow*>(m_infoPage), static_cast<wxWindow*>(m_usersPage)})
    {
        page->SetFont(QelFont_Default());
        page->SetBackgroundColour(GetTheme().background);
    }
    m_notebook->InsertPage(0, m_infoPage, _("Info"));
    m_notebook->InsertPage(1, m_usersPage, _("Users"));
    m_column->Add(m_notebook, wxSizerFlags(1).Expand());
    m_notebook->SetSelection(0);
    m_notebook->SetBackgroundColour(GetTheme().background);

    // Bound once the pages are in place, so page changes made while the notebook is built do not
    // reach OnWindowChanged().
    Bind(wxEVT_LISTBOX, &UsersGroupsView::OnGroupsListBox, this, GroupListId);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &UsersGroupsView::OnWindowChanged, this, NotebookId);
    Bind(wxEVT_SIZE, &UsersGroupsView::OnSize, this);
}

void UsersGroupsView::Initialize()
{
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    AbstractFeatureView::Initialize();
}

void UsersGroupsView::CreateDefaultView()
{
    // Two columns. Only the right one and the single row grow, so the list keeps its own width
    // while the details take the remaining space.
    auto* grid = new wxFlexGridSizer(2, FromDIP(2), 0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(0);

    m_groupList = new QelUsersGroupsListBox(this, GroupListId, wxDefaultPosition, wxSize(FromDIP(ListWidth), -1),
                                            wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS | wxLB_SINGLE);
    m_groupList->SetBackBackGround(GetTheme("VList").band);
    m_groupList->SetFont(QelFont_DefaultBold());
    m_groupList->TruncateListItem(true);
    m_groupList->EnableToolTip(CurrentPreferences().showToolTips);
    grid->Add(m_groupList, wxSizerFlags().Expand().Border(wxRIGHT, FromDIP(3)));
    ConfigureGroupList();

    // The grid owns the column from here on and m_column stays as a plain pointer to it. The
    // unique_ptr is empty afterwards, so the column can be placed only once.
    grid->Add(m_unplacedColumn.release(), wxSizerFlags().Expand());
    SetSizer(grid);
    grid->SetSizeHints(this);
}

void UsersGroupsView::ConfigureGroupList()
{
    m_groupList->SetMargins(FromDIP(10), 0);
    m_groupList->SetMinRowHeight(FromDIP(RowHeight));
    m_groupList->AddColumnType(wxVListBoxExtended::TextColumn);
    m_groupList->AddColumnType(wxVListBoxExtended::TextColumn);
    // With column space off, QelUsersGroupsListBox draws the count right behind the name instead
    // of at a fixed position.
    m_groupList->SetColumnSpace(false);
}

bool UsersGroupsView::IsOnScreen() const
{
    // The Users tab is shown only when its main view and the window's notebook page above it are.
    return IsShown() && AncestorShown(this, 2) && AncestorShown(this, 4);
}

// Returns NotFilled while the manager, the list or the manager's data is not there yet. A fill
// that reads the names starts again at the first group and does not keep the earlier selection.
long UsersGroupsView::Populate()
{
    if (!m_manager)
        m_manager = m_session->Get<UsersManager>();
    if (!m_manager || !m_groupList)
        return NotFilled;
    // A hidden view reports Filled without reading anything, and its rows stay as they were.
    if (!IsOnScreen())
        return Filled;

    const wxBusyCursor busy;
    const LockDraw frozen(this);
    if (m_manager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;

    wxArrayString names;
    // Zero means success. After a failed read the old names, rows and details all stay, so they
    // still match each other.
    if (m_manager->GetGroupNames(names) == 0)
    {
        m_groupNames = names;
        m_groupList->SetSelection(wxNOT_FOUND);
        m_groupList->ClearAll();
        std::vector<wxVListBoxExtendedItem> rows;
        for (size_t i = 0; i < m_groupNames.size(); ++i)
        {
            // The result is ignored, so a call that writes nothing leaves a count of 0 and the
            // group is still listed.
            unsigned long users = 0;
            (void)m_manager->GetGroupNumOfUsers(m_groupNames[i], users);
            rows.push_back(GroupRow(m_groupNames[i], users, static_cast<int>(i)));
        }
        m_groupList->AddItems(std::move(rows));
        if (m_groupNames.empty())
        {
            ShowNoGroup();
        }
        else
        {
            // The details are filled by a direct call, because a selection set by the program is
            // not relied on to send the list box event.
            m_groupList->SetSelection(0);
            ShowGroupDetails(m_groupNames[0]);
        }
    }
    m_changes.Listen(m_manager, *this, [](NoPayload) {});
    return Filled;
}

wxVListBoxExtendedItem UsersGroupsView::GroupRow(const wxString& name, unsigned long users, int index)
{
    wxVListBoxExtendedItem row;
    row.AddColumnValue(name, QelFont_DefaultBold());
    // The leading space is the only gap between name and count, since the columns are drawn
    // without space between them. The separate fonts make the name bold and the count plain.
    row.AddColumnValue(" " + GroupUserCountText(users), QelFont_Default());
    row.SetItemData(index);
    return row;
}

void UsersGroupsView::AddGroupName(const wxString& name, unsigned long users, int index)
{
    m_groupList->AddItem(GroupRow(name, users, index));
}

void UsersGroupsView::OnGroupsListBox(wxCommandEvent&)
{
    const wxVListBoxExtendedItem* row = m_groupList->GetSelectedItem();
    // The index is checked against m_groupNames on both sides. With no selected row, or an index
    // outside the array, the details shown stay as they are.
    if (row && row->GetItemData() >= 0 && row->GetItemData() < std::ssize(m_groupNames))
        ShowGroupDetails(m_groupNames[row->GetItemData()]);
}

// Cuts the name to the header's width less the room at its right end: a header of 630 leaves 600
// at a scale of 100%. It starts from m_shownGroup and not from the label, so a name that was cut
// earlier can be shown whole again.
void UsersGroupsView::ShowTitle()
{
    const int width = m_header->GetClientSize().x - FromDIP(TitleRoom);
    const wxFont font = QelFont_TitleBold();
    m_title->SetLabelText(VyrHelper::TruncateLongName(m_shownGroup, TruncateType::End, m_title, width, nullptr, &font));
}

void UsersGroupsView::ShowGroupDetails(const wxString& name)
{
    // Set first, because ShowTitle() takes its text from here and OnSize() uses it for later cuts.
    m_shownGroup = name;
    ShowTitle();
    // The tooltip holds the whole name, which the title may show only in part.
    if (CurrentPreferences().showToolTips)
        m_title->SetToolTip(name);
    m_column->Layout();

    wxString description;
    long users = 0;
    wxArrayString privileges;
    GetGroupDetails(name, description, users, privileges);
    m_infoPage->AddGroupInfo(description, users, privileges);
    // Until the Users page has been opened this only stores the name, so selecting a group does
    // not load its members.
    m_usersPage->FillUserDetails(name);

    m_header->Layout();
    m_header->Refresh();
}

bool UsersGroupsView::GetGroupDetails(const wxString& name, wxString& description, long& users,
                                      wxArrayString& privileges) const
{
    // The manager counts in unsigned long, so the count goes through a local before it is cast to
    // the caller's long.
    unsigned long count = 0;
    (void)m_manager->GetGroupDescription(name, description);
    (void)m_manager->GetGroupNumOfUsers(name, count);
    (void)m_manager->GetGroupPrivileges(name, privileges);
    users = static_cast<long>(count);
    return true;
}

void UsersGroupsView::ShowNoGroup()
{
    // An empty name also tells OnSize() that there is no title to cut again.
    m_shownGroup.clear();
    m_title->SetLabelText({});
    m_title->UnsetToolTip();
    // The Info page is emptied only once it has been initialized. The Users page makes that check
    // itself in FillUserDetails().
    if (m_infoPage->IsInitialized())
        m_infoPage->AddGroupInfo({}, 0, {});
    m_usersPage->FillUserDetails({});
}

void UsersGroupsView::OnWindowChanged(wxBookCtrlEvent& event)
{
    // Skipped so that other handlers of the page change still run.
    event.Skip();
    wxWindow* page = m_notebook->GetCurrentPage();
    // A page is initialized when it becomes the current one. Coming back to the Users page costs
    // nothing, since its Initialize() returns at once after the first time.
    if (page == m_usersPage)
        m_usersPage->Initialize();
    else if (page == m_infoPage)
        m_infoPage->Initialize();
    m_notebook->Layout();
}

void UsersGroupsView::OnSize(wxSizeEvent&)
{
    if (m_header && !m_shownGroup.empty())
        ShowTitle();
    // The event is not skipped, so the sizers are laid out here.
    Layout();
    Refresh();
}

void UsersGroupsView::PrefChanged()
{
    const bool toolTips = CurrentPreferences().showToolTips;
    if (m_groupList)
        m_groupList->EnableToolTip(toolTips);
    // The preference can change before the list exists. There is then no row, and the title gets
    // no tooltip.
    const wxVListBoxExtendedItem* row = m_groupList ? m_groupList->GetSelectedItem() : nullptr;
    if (toolTips && row && row->GetItemData() >= 0 && row->GetItemData() < std::ssize(m_groupNames))
        m_title->SetToolTip(m_groupNames[row->GetItemData()]);
    else
        m_title->UnsetToolTip();
}
