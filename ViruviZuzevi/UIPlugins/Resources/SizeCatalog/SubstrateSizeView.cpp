/*
 * Shows the size catalogue as a toolbar, a checkbox row and a virtual list, and hands each command
 * to a work flow that acts on the selection. The list draws from the table, the table copies its
 * rows from the size manager, and the manager's notifications come back here, where the rows are
 * read again, sorted and the selection found anew. CreateDefaultView() has to build the controls
 * before Populate() fills them; the first Populate() makes the table. Whether a command may run is
 * decided by the read-only state and by the buttons' enabled state, which EnableActions() keeps in
 * step with the selection.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"

#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "UIPlugins/Resources/SizeCatalog/SizeChangeFlows.h"
#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"
#include "UIPlugins/Resources/SizeCatalog/SizeDropTarget.h"
#include "UIPlugins/Resources/SizeCatalog/SizeEditFlow.h"
#include "UIPlugins/Resources/SizeCatalog/SizeFileFlows.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"
#include "controls/AccessibleControls.h"
#include "controls/DCToolBar.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/ServerFeatureList.h>
#include <orvane/managers/PaperCatalogManager.h>
#include <orvane/ui/CZqListCtrl.h>

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/sizer.h>

namespace
{

// These lengths are in device-independent pixels and go through FromDIP() where they are used.
constexpr int HeaderHeight = 30;
constexpr int Border = 10;
constexpr int MenuGap = 6;
constexpr auto JsonExtension = "json";

// One toolbar button. The label is only marked for translation here and is translated when the
// button is made, because a static table is filled before a language is chosen.
struct ButtonRow
{
    int id;
    const char* label;
    const char* name;
    enumButtonType picture;
};

// The order of the rows is the order on the bar. CreateDefaultView() walks the same table to
// disable buttons, so a button added here is covered for a read-only catalogue as well.
const ButtonRow Buttons[] = {
    {SubstrateSizeView::AddId, wxTRANSLATE("Add New..."), "Add New", enumButtonType::New},
    {SubstrateSizeView::EditId, wxTRANSLATE("Edit"), "Edit", enumButtonType::Edit},
    {SubstrateSizeView::DeleteId, wxTRANSLATE("Delete"), "Delete", enumButtonType::Delete},
    {SubstrateSizeView::PublishId, wxTRANSLATE("Publish"), "Publish", enumButtonType::Publish},
    {SubstrateSizeView::UnpublishId, wxTRANSLATE("Unpublish"), "Unpublish", enumButtonType::Unpublish},
    {SubstrateSizeView::ImportId, wxTRANSLATE("Import"), "Import", enumButtonType::Import},
    {SubstrateSizeView::ExportId, wxTRANSLATE("Export"), "Export", enumButtonType::Export},
    {SubstrateSizeView::FactoryResetId, wxTRANSLATE("Reset to Factory"), "Reset to Factory",
     enumButtonType::ResetToFactory},
};

} // namespace

// Only binds handlers; the controls stay null until CreateDefaultView() runs.
SubstrateSizeView::SubstrateSizeView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_PAINT, &SubstrateSizeView::OnPaint, this);
    Bind(wxEVT_SIZE, &SubstrateSizeView::OnSize, this);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnAdd, this, AddId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnEdit, this, EditId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnDelete, this, DeleteId);
    // The Delete key arrives under wxID_DELETE from the accelerator table and shares the button's
    // handler.
    Bind(wxEVT_MENU, &SubstrateSizeView::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnPublish, this, PublishId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnUnpublish, this, UnpublishId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnFactoryReset, this, FactoryResetId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnExport, this, ExportId);
    // Binds a range of ids, so the two export ids have to stay next to each other (10 and 11); an
    // id put between them would land in this handler too.
    Bind(wxEVT_MENU, &SubstrateSizeView::OnMenuExport, this, ExportAllId, ExportSelectedId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnMenuImport, this, ImportId);
    Bind(wxEVT_MENU, &SubstrateSizeView::OnSelectAll, this, wxID_SELECTALL);
    // Answers wxWidgets' question about Select All with yes. The event is not skipped, so no
    // parent's handler gets to answer otherwise.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, wxID_SELECTALL);
    Bind(wxEVT_CHECKBOX, &SubstrateSizeView::OnCheckHideUnPublisheSizes, this, HideUnpublishedId);
}

SubstrateSizeView::~SubstrateSizeView()
{
    // Withdrawn before anything else, since a notification during the teardown would run
    // OnSubstrateChanged() on a list that has already let go of its table.
    m_listener.Withdraw();
    // The list asks its source until it goes; it goes before the table.
    if (m_list)
        m_list->Initialize(nullptr, nullptr);
}

void SubstrateSizeView::Initialize()
{
    if (!IsInitialized())
    {
        // Fetched before the base class initialises, so that work started from there finds both
        // managers set.
        m_paperCatalog = m_session->Get<PaperCatalogManager>();
        m_sizeManager = m_session->Get<SubstrateSizeManager>();
    }
    AbstractFeatureView::Initialize();
    Layout();
    Refresh();
}

// Either source is enough: the page's own state or the server's feature list. Without a feature
// list the page's state alone decides.
bool SubstrateSizeView::IsCatalogReadOnly() const
{
    const ServerFeatureList* features = m_session->GetServerFeatureList();
    return IsReadOnly() || (features && features->IsSizeCatalogReadOnly());
}

void SubstrateSizeView::CreateDefaultView()
{
    const wxBusyCursor busy;
    auto* column = new wxBoxSizer(wxVERTICAL);
    CreateHeaderPanel(*column);
    if (IsCatalogReadOnly())
    {
        // Export is disabled along with the rest, and so the right-click menu, which looks at that
        // button, offers no export either. The header panel must exist by now, as the buttons are
        // looked up in its bar.
        for (const ButtonRow& row : Buttons)
            m_toolBar->FindWindow(row.id)->Disable();
        m_hideUnpublished->Disable();
    }
    CreateListView(*column);
    SetSizer(column);
    Layout();
}

// Builds the toolbar and, below it, the strip with the checkbox. The total of 0 is a placeholder
// until UpdateCount() runs at the end of Populate().
void SubstrateSizeView::CreateHeaderPanel(wxSizer& column)
{
    m_toolBar = new DCToolBar(this, wxID_ANY);
    m_toolBar->SetName(GetName());
    m_toolBar->SetHeader(_("Size Catalog"), _("(Total:0)"));
    for (const ButtonRow& row : Buttons)
    {
        auto* button = new DCToolButton(m_toolBar, row.id);
        button->SetText(wxGetTranslation(row.label), row.name, false, true);
        DCToolButton::SetToolButtonBitmap(button, row.picture);
        if (row.id == ExportId)
            button->SetAsDropDown();
        m_toolBar->AddButton(button);
        // Everything but the export changes the catalog: the export gives way first when the bar is short.
        if (row.id != ExportId)
            m_toolBar->GiveWayLast(button);
    }
    // Returning false tells the bar that a button has no submenu. The entries carry the same ids
    // as the menu in OnExport(), so both ways end in OnMenuExport().
    m_toolBar->SetSubMenuCallBack([](const int& id, wxMenu* menu) {
        if (id != ExportId)
            return false;
        menu->Append(ExportAllId, _("Export All..."));
        menu->Append(ExportSelectedId, _("Export Selected..."));
        return true;
    });
    m_toolBar->Realize();
    column.Add(m_toolBar, wxSizerFlags().Expand());

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, FromDIP(HeaderHeight)));
    panel->SetBackgroundColour(GetTheme("Default").background);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_hideUnpublished = new AUTLCheckBox(panel, HideUnpublishedId, _("Hide Unpublished entries"));
    row->Add(m_hideUnpublished, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(Border)));
    panel->SetSizer(row);
    // The strip is 30 units high, or taller if the checkbox needs it, so a large font is not cut
    // off.
    panel->SetMinSize(wxSize(-1, std::max(FromDIP(HeaderHeight), row->GetMinSize().y)));
    column.Add(panel, wxSizerFlags().Expand());
}

// Creates the list without a data source; SetSubstrateSizeTable() connects it. Being virtual, the
// control holds no row texts and asks the table for what it draws.
void SubstrateSizeView::CreateListView(wxSizer& column)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    CZqListCtrlHeaderInfo header;
    header.textColour = GetTheme("ListControl").headerText;
    m_list = new CZqListCtrl(panel, wxID_ANY, &header, nullptr, false, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxBORDER_NONE | wxCLIP_CHILDREN, false);
    m_list->SetCustomColor(ZqListColors::FromTheme(GetTheme("ListControl")));
    m_list->ChangeListHzRulerColor(true);
    auto* fill = new wxBoxSizer(wxVERTICAL);
    fill->Add(m_list, wxSizerFlags(1).Expand());
    panel->SetSizer(fill);

    // The keys belong to the page, not the list, and send menu commands that the constructor has
    // bound.
    const wxAcceleratorEntry keys[] = {{wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE}, {wxACCEL_ALT, 'A', wxID_SELECTALL}};
    SetAcceleratorTable(wxAcceleratorTable(std::size(keys), keys));
    column.Add(panel, wxSizerFlags(1).Expand());
}

// May run more than once: the table is made only the first time, while the rows, the hide choice
// and the count are brought up to date on each run.
long SubstrateSizeView::Populate()
{
    if (!m_sizeManager)
        return NotFilled;
    SetSubstrateSizeTable();
    SelectSubstrateSizeListItem();
    // Listening starts once the table exists, so a notification finds rows to replace. The second
    // function copies the code out of the notification's pointer; a null pointer becomes -1.
    m_listener.Listen(
        m_sizeManager, *this, [this](int code) { OnSubstrateChanged(code); },
        [](void* data) { return data ? *static_cast<const int*>(data) : -1; });
    UpdateCount();
    return Filled;
}

void SubstrateSizeView::SetSubstrateSizeTable()
{
    // First fill only. The table is filled before the list is connected, so the list finds rows at
    // its first question. It gets a plain pointer, and m_table remains the owner.
    if (!m_table)
    {
        m_table = std::make_unique<SubstrateSizeDataTable>(m_sizeManager, nullptr);
        const Theme& theme = GetTheme("ListControl");
        m_table->SetTextColours(theme.text, theme.disabledText);
        m_table->SetDragWindow(m_list);
        m_table->Refresh();
        m_list->Initialize(m_table.get(), this, 0);
        FitColumnsToRoom();
        // Acts as a click on the first header. The table starts without a sort column, so the name
        // differs from the current one and the order comes out ascending.
        OnColumnLClick(0);
        // The window takes ownership of its drop target.
        m_list->SetDropTarget(new SizeDropTarget(*this));
    }
    // The manager's choice overrules the checkbox. The table gets the opposite value (hide means
    // do not show), and gets it before Refresh(), which is where it is applied.
    const bool hide = m_sizeManager->IsHideUnPublishSizes();
    m_hideUnpublished->SetValue(hide);
    m_table->ShowUnPublishedSizes(!hide);
    m_table->Refresh();
    m_list->Invalidate(ZqListInvalidate::Rows);
}

void SubstrateSizeView::FitColumnsToRoom()
{
    // Where the columns do not fit side by side, as on a page at twice the scale, each gives way to what its title
    // or its widest text needs, and the room that is left is shared evenly among them.
    const int room = m_list->GetColumnsRoom();
    const std::vector<int>& shown = m_list->GetShownColumns();
    // There is nothing to fit while the list has no width, and an empty set of columns would make
    // the share below divide by zero.
    if (room <= 0 || shown.empty())
        return;
    struct Column
    {
        long width = 0, format = 0, position = 0, fourth = 0;
        int needed = 0;
    };
    std::vector<Column> columns(shown.size());
    long total = 0;
    int needed = 0;
    for (size_t at = 0; at < shown.size(); ++at)
    {
        Column& column = columns[at];
        std::ignore = m_table->HeaderGetColumnInfo(shown[at], column.width, column.format, column.position,
                                                   column.fourth);
        // Two numberings meet here: the list wants the place among the shown columns, the table
        // wants the column's own number, shown[at].
        column.needed = m_list->GetFirstLayoutWidth(static_cast<int>(at), room);
        total += column.width;
        needed += column.needed;
    }
    // Columns that already fit keep their widths.
    if (total <= room)
        return;
    // With room for 600 and needs of 150, 120 and 90, the 240 left over give each column 80: 230,
    // 200 and 170. If the needs alone exceed the room the share is 0, each column gets its need,
    // and the total stays wider than the list.
    const int share = std::max(room - needed, 0) / static_cast<int>(shown.size());
    for (size_t at = 0; at < shown.size(); ++at)
    {
        const Column& column = columns[at];
        std::ignore = m_table->HeaderSetColumnInfo(shown[at], column.needed + share, column.format, column.position,
                                                   column.fourth);
    }
    m_list->Invalidate(ZqListInvalidate::Columns);
}

void SubstrateSizeView::SelectSubstrateSizeListItem()
{
    m_list->SetFocus();
    // Only fills an empty selection, so a later Populate() does not move a selection the operator
    // has made.
    if (m_list->GetItemCount() > 0 && m_list->GetSelectedItemCount() == 0)
        m_list->SetSelection(CZqListSelection::Only(0));
    SortList();
    EnableActions();
}

// Applies the table's current sort again. The selection is kept as row numbers, not as sizes;
// where it has to follow the sizes themselves, SelectedSizes() and SelectSizes() are used instead.
void SubstrateSizeView::SortList()
{
    long rows = 0;
    wxString column;
    bool ascending = true;
    wxImageList* images = nullptr;
    m_table->ListGetInfo(rows, column, ascending, images);
    const CZqListSelection selection = m_list->GetSelection();
    m_table->Sort(column, ascending);
    m_list->Invalidate(ZqListInvalidate::Order);
    m_list->SetSelection(selection);
}

// Refresh() brings the rows in unsorted, so the last sort is applied before the list is told to
// read them. The selection is left to the caller.
void SubstrateSizeView::RefreshAndSort()
{
    m_table->Refresh();
    long rows = 0;
    wxString column;
    bool ascending = true;
    wxImageList* images = nullptr;
    m_table->ListGetInfo(rows, column, ascending, images);
    m_table->Sort(column, ascending);
    m_list->Invalidate(ZqListInvalidate::Rows);
}

void SubstrateSizeView::Reload()
{
    if (!m_table)
        return;
    // Taken as copies before the rows are replaced; row numbers would point at other sizes
    // afterwards.
    const std::vector<SubstrateSizeData> selected = SelectedSizes();
    m_sizeManager->Initialize(nullptr, nullptr);
    RefreshAndSort();
    SelectSizes(selected);
    UpdateCount();
    EnableActions();
}

// Counts the table's rows, not the catalogue: with 25 sizes of which 5 are unpublished and hidden,
// it says 20. Before the first fill it says 0.
wxString SubstrateSizeView::CountText() const
{
    return wxString::Format(" (%s %d)", _("Total:"), m_table ? static_cast<int>(m_table->GetSubstrateSizeList().size()) : 0);
}

void SubstrateSizeView::UpdateCount()
{
    m_toolBar->SetHeader(_("Size Catalog"), CountText());
}

void SubstrateSizeView::FocusList()
{
    if (m_list)
        m_list->SetFocus();
}

// Null before the toolbar exists or for an id that is not one of its buttons. Callers here pass
// ids from the Buttons table and use the result untested, so those rows must not be removed
// lightly.
DCToolButton* SubstrateSizeView::Button(int id) const
{
    return m_toolBar ? dynamic_cast<DCToolButton*>(m_toolBar->FindWindow(id)) : nullptr;
}

// One flag per row, in the list's order.
std::vector<bool> SubstrateSizeView::SelectedFlags() const
{
    return m_list ? m_list->GetSelection().selectedRows : std::vector<bool>{};
}

std::vector<SubstrateSizeData> SubstrateSizeView::SelectedSizes() const
{
    std::vector<SubstrateSizeData> sizes;
    if (!m_table)
        return sizes;
    const std::vector<bool> flags = SelectedFlags();
    const auto& rows = m_table->GetSubstrateSizeList();
    // The flags come from the list and the rows from the table, and the two may differ in length
    // while the list has yet to hear of a change. The shorter one ends the loop.
    for (size_t row = 0; row < flags.size() && row < rows.size(); ++row)
    {
        if (flags[row])
            sizes.push_back(rows[row]);
    }
    return sizes;
}

// A size that is no longer among the rows, because it was deleted or is now hidden, just drops
// out. If none is found the selection ends up empty.
void SubstrateSizeView::SelectSizes(const std::vector<SubstrateSizeData>& sizes)
{
    CZqListSelection selection;
    const auto& rows = m_table->GetSubstrateSizeList();
    for (const SubstrateSizeData& size : sizes)
    {
        const auto found =
            std::ranges::find_if(rows, [&](const SubstrateSizeData& row) { return IsSameSize(row, size); });
        if (found != rows.end())
            selection.Select(found - rows.begin());
    }
    m_list->SetSelection(selection);
}

void SubstrateSizeView::SelectListItem(long row)
{
    // An empty list gets an empty selection: for row 0, a count of 0 is not greater than 0.
    m_list->SetSelection(m_list->GetItemCount() > row ? CZqListSelection::Only(row) : CZqListSelection{});
    EnableActions();
}

// Has to follow each change of selection or rows, since OnEdit(), OnDelete(), OnPublish() and
// OnUnpublish() go by the state set here.
void SubstrateSizeView::EnableActions()
{
    if (!m_table || !m_toolBar)
        return;
    const std::vector<bool> flags = SelectedFlags();
    // Leaves before the selection can enable anything, so the buttons stay as CreateDefaultView()
    // disabled them.
    if (IsCatalogReadOnly())
    {
        if (std::ranges::count(flags, true) >= 2)
            Button(EditId)->Disable();
        return;
    }
    // Rows and flags are matched by index. Add, Import, Export and Reset do not depend on the
    // selection and are left alone.
    const SizeActions actions = ActionsFor(m_table->GetSubstrateSizeList(), flags);
    Button(EditId)->Enable(actions.edit);
    Button(DeleteId)->Enable(actions.remove);
    Button(PublishId)->Enable(actions.publish);
    Button(UnpublishId)->Enable(actions.unpublish);
}

wxString SubstrateSizeView::GetFormatedDisplayDimension(const wxString& dimensions, bool custom,
                                                        const wxString& feedEdge, const wxString& unit) const
{
    // Without a manager the size is formatted as not width based.
    return FormatDisplayDimension(dimensions, custom, feedEdge, unit, m_sizeManager && m_sizeManager->IsWidthBased());
}

// The value matters for header clicks only, where it is the column's number.
long SubstrateSizeView::OnUIEvent(enumZqListCtrlUIEventTypes type, long value)
{
    switch (type)
    {
    case ZqListEvent_SelectionChanged:
        EnableActions();
        return Handled;
    case ZqListEvent_RightClick:
        OnRightClick();
        return Handled;
    case ZqListEvent_Activated:
        OnListCtrlLDblClick();
        return Handled;
    case ZqListEvent_HeaderClick:
        OnColumnLClick(value);
        return Handled;
    default:
        return NotHandled;
    }
}

void SubstrateSizeView::OnColumnLClick(long column)
{
    const wxString name = m_table->GetColumnName(column);
    long rows = 0;
    wxString current;
    bool ascending = true;
    wxImageList* images = nullptr;
    m_table->ListGetInfo(rows, current, ascending, images);
    // A click on the current sort column turns the order round; another column starts ascending.
    // Sorted by Name ascending, a click on Name gives descending, and a click on Dimensions then
    // gives ascending.
    ascending = name == current ? !ascending : true;
    // ListSort() goes first because it sets the sort column, without which Sort() does nothing.
    m_table->ListSort(name, ascending);
    m_table->Sort(name, ascending);
    m_list->Invalidate(ZqListInvalidate::Order);
    // The old row numbers now stand for other sizes, so the selection moves to the top row.
    CZqListSelection first;
    first.Select(0);
    m_list->SetSelection(m_list->GetItemCount() > 0 ? first : CZqListSelection{});
    EnableActions();
}

// Builds the menu from the buttons' state, so it offers Edit, Delete and Export just when the bar
// does.
void SubstrateSizeView::OnRightClick()
{
    wxMenu menu;
    if (Button(EditId)->IsEnabled())
        menu.Append(EditId, _("Edit..."));
    if (Button(DeleteId)->IsEnabled())
        menu.Append(DeleteId, _("Delete"));
    if (!IsCatalogReadOnly())
    {
        switch (PublishEntryFor(m_table->GetSubstrateSizeList(), SelectedFlags()))
        {
        case PublishEntry::Publish:
            menu.Append(PublishId, _("Publish"));
            break;
        case PublishEntry::Unpublish:
            menu.Append(UnpublishId, _("Unpublish"));
            break;
        // The mixed entry carries PublishId and so ends in OnPublish(), like the plain Publish
        // entry.
        case PublishEntry::PublishUnpublish:
            menu.Append(PublishId, _("Publish/Unpublish"));
            break;
        case PublishEntry::None:
            break;
        }
    }
    if (Button(ExportId)->IsEnabled())
        menu.Append(ExportSelectedId, _("Export..."));
    // In a read-only catalogue no entry may be left, and then no menu opens.
    if (menu.GetMenuItemCount() > 0)
        RunPopupMenu(*m_list, menu);
}

void SubstrateSizeView::OnListCtrlLDblClick()
{
    // Only the first selected size, in row order, decides; a size that is not custom does not open
    // the editor.
    const std::vector<SubstrateSizeData> selected = SelectedSizes();
    if (!IsCatalogReadOnly() && !selected.empty() && selected.front().custom)
        EditCustomSize(*this);
}

void SubstrateSizeView::OnSubstrateChanged(int code)
{
    if (!m_table)
        return;
    // The list forgets its selection when its rows are read again; the sizes keep it, though renamed.
    const std::vector<SubstrateSizeData> selected = SelectedSizes();
    // Another client may have changed the hide choice too.
    const bool hide = m_sizeManager->IsHideUnPublishSizes();
    if (m_hideUnpublished->GetValue() != hide)
    {
        m_hideUnpublished->SetValue(hide);
        m_table->ShowUnPublishedSizes(!hide);
    }
    RefreshAndSort();
    // Relies on the order of the manager's codes: those from SizesAdded to ChangedElsewhere get
    // the selection back, others do not.
    if (code >= SubstrateSizeManager::SizesAdded && code <= SubstrateSizeManager::ChangedElsewhere)
        SelectSizes(selected);
    EnableActions();
    UpdateCount();
    // The other client's change leaves the keyboard where the operator has it.
    if (code != SubstrateSizeManager::ChangedElsewhere)
        FocusList();
}

bool SubstrateSizeView::OnDropFiles(const wxArrayString& paths)
{
    // Refuses a drop while an earlier one is still waiting or running, as both would share
    // m_importing.
    if (paths.empty() || IsCatalogReadOnly() || !m_sizeManager || m_importing)
        return false;
    // Takes one file per drop: of a.txt, b.json and c.json only b.json is imported.
    for (const wxString& path : paths)
    {
        if (wxFileName(path).GetExt() != JsonExtension)
            continue;
        // The drop ends first; the import may take a while and tells of its own failures.
        m_importing = true;
        // The path is captured by value, since the caller's array may be gone when the event loop
        // gets here.
        CallAfter([this, path] {
            ImportSizes(*this, path);
            m_importing = false;
        });
        return true;
    }
    CallAfter([this] { ShowError(this, _("Invalid file"), _("Import")); });
    return false;
}

// Refresh() also reads the operator's unit again, so the dimensions follow a changed preference.
// Before the first fill there is nothing to update.
void SubstrateSizeView::PrefChanged()
{
    if (!m_table)
        return;
    RefreshAndSort();
    EnableActions();
}

void SubstrateSizeView::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create its wxPaintDC; on Windows the area would otherwise stay
    // invalid and be painted again and again.
    wxPaintDC dc(this);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(GetClientRect());
}

void SubstrateSizeView::OnSize(wxSizeEvent& event)
{
    Layout();
    Refresh();
    // Skipped so that other size handlers still see the event.
    event.Skip();
}

void SubstrateSizeView::OnAdd(wxCommandEvent&)
{
    if (!IsCatalogReadOnly())
        AddCustomSize(*this);
}

void SubstrateSizeView::OnEdit(wxCommandEvent&)
{
    if (Button(EditId)->IsEnabled())
        EditCustomSize(*this);
}

void SubstrateSizeView::OnDelete(wxCommandEvent&)
{
    // The Delete key and the popup menu get here without a click on the button, so its state is
    // asked again.
    if (Button(DeleteId)->IsEnabled())
        DeleteSelectedSizes(*this);
}

void SubstrateSizeView::OnPublish(wxCommandEvent&)
{
    if (Button(PublishId)->IsEnabled())
        PublishSelectedSizes(*this, true);
}

void SubstrateSizeView::OnUnpublish(wxCommandEvent&)
{
    if (Button(UnpublishId)->IsEnabled())
        PublishSelectedSizes(*this, false);
}

void SubstrateSizeView::OnFactoryReset(wxCommandEvent&)
{
    // The selection has no part in a reset, so the read-only state is asked directly.
    if (!IsCatalogReadOnly())
        ResetSizesToFactory(*this);
}

void SubstrateSizeView::OnExport(wxCommandEvent&)
{
    DCToolButton* button = Button(ExportId);
    wxMenu menu;
    menu.Append(ExportAllId, _("Export All..."));
    menu.Append(ExportSelectedId, _("Export Selected..."));
    button->ClearButtonState();
    // Opens just under the button: 6 units below its height, so at y = 46 for a button of 40 at
    // normal scale.
    RunPopupMenu(*button, menu, {0, button->GetSize().y + FromDIP(MenuGap)});
}

void SubstrateSizeView::OnMenuExport(wxCommandEvent& event)
{
    // Also serves the right-click menu's export entry, which carries ExportSelectedId.
    if (!IsCatalogReadOnly())
        ExportSizes(*this, event.GetId() == ExportAllId ? ExportChoice::All : ExportChoice::Selected);
}

void SubstrateSizeView::OnMenuImport(wxCommandEvent&)
{
    if (!IsCatalogReadOnly())
        ChooseAndImportSizes(*this);
}

void SubstrateSizeView::OnSelectAll(wxCommandEvent&)
{
    CZqListSelection all;
    all.selectedRows.assign(m_list->GetItemCount(), true);
    // An empty list has no row to focus, hence -1.
    all.focusedRow = m_list->GetItemCount() > 0 ? 0 : -1;
    m_list->SetSelection(all);
    EnableActions();
    FocusList();
}

void SubstrateSizeView::OnCheckHideUnPublisheSizes(wxCommandEvent&)
{
    const bool hide = m_hideUnpublished->GetValue();
    // The server is asked before the rows change. The checkbox has already flipped when this runs,
    // so a refusal sets it back to the opposite of what it shows and leaves the table as it was.
    if (m_sizeManager->SetHideUnPublishSizes(hide) != SizeCatalogResult::Done)
    {
        m_hideUnpublished->SetValue(!hide);
        ShowError(this, _("The server did not keep the choice to hide unpublished sizes."), SizeCatalogCaption());
        return;
    }
    m_table->ShowUnPublishedSizes(!hide);
    RefreshAndSort();
    UpdateCount();
    // Rows have come or gone, so the selection starts again at the top.
    SelectListItem(0);
}
