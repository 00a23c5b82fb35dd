/*
 * Feeds the list control with the sizes of the catalogue: row texts, colours and the two columns.
 * Refresh takes a copy of the sizes from the manager, and the list then asks for texts row by row,
 * with dimension texts made on first use. m_rows and m_dimensionTexts run in parallel, so whatever
 * reorders or replaces one must do the same to the other. ListSort only notes the wanted order;
 * Sort is what moves the rows. The interface methods return 0 even when they have nothing to give.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"

#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/framework/DataSource.h>

#include <wx/intl.h>

#include <algorithm>

namespace
{

constexpr int ColumnWidth = 350;
constexpr int ColumnFormat = 0x50000;

} // namespace

// A null manager gives a null source, which makes IsUsable false and Refresh empty the table.
SubstrateSizeDataTable::SubstrateSizeDataTable(SubstrateSizeManager* manager, wxImageList* sortImages,
                                               wxString sortColumn)
    : m_source(manager ? manager->GetAPFDataSource() : nullptr), m_manager(manager), m_sortImages(sortImages),
      m_sortColumn(std::move(sortColumn))
{
}

void SubstrateSizeDataTable::SetTextColours(const wxColour& published, const wxColour& unpublished)
{
    m_publishedText = published;
    m_unpublishedText = unpublished;
}

// The source must exist, have its Connected flag set and report status 0. The pointer test comes
// first because the other two call through it.
bool SubstrateSizeDataTable::IsUsable() const
{
    return m_source && (m_source->getState() & DataSourceState::Connected) && m_source->getStatus() == 0;
}

void SubstrateSizeDataTable::Refresh()
{
    if (!m_manager)
    {
        m_rows.clear();
        m_dimensionTexts.clear();
        return;
    }
    // All is read before the table changes: a read may wait for another operator with the list drawing itself
    // meanwhile, and one that the server refuses leaves the table as the list shows it.
    std::vector<SubstrateSizeData> rows;
    m_manager->GetSubstrateSizes(rows);
    const bool widthBased = m_manager->IsWidthBased();
    // Unpublished sizes are dropped from the local copy, so row numbers count only the sizes the
    // list shows.
    if (!m_showUnpublished)
        std::erase_if(rows, [](const SubstrateSizeData& size) { return !size.published; });

    // The list asks for a row's text each time it draws it: the unit and the catalogue's kind are read once,
    // and a row's text is made when it is first drawn.
    m_rows = std::move(rows);
    m_unit = CurrentPreferences().measurementUnit;
    m_widthBased = widthBased;
    // An empty text means not made yet. Clearing them all here also drops texts made for the old
    // unit.
    m_dimensionTexts.assign(m_rows.size(), wxString());
}

// The row must exist, which RowGetText checks first. The reference points into m_dimensionTexts
// and is good only until the next Refresh or Sort.
const wxString& SubstrateSizeDataTable::DimensionTextOf(size_t row)
{
    wxString& text = m_dimensionTexts[row];
    if (text.empty())
    {
        const SubstrateSizeData& size = m_rows[row];
        text = FormatDisplayDimension(size.dimensions, size.custom, size.feedEdge, m_unit, m_widthBased);
    }
    return text;
}

// A column number out of range gives an empty name, as HeaderGetColumnText clears both strings.
wxString SubstrateSizeDataTable::GetColumnName(long column)
{
    wxString name, title;
    HeaderGetColumnText(column, name, title);
    return name;
}

void SubstrateSizeDataTable::Sort(const wxString& column, bool ascending)
{
    // An empty sort column means the table was set up without sorting, and the rows keep the order
    // in which they were read.
    if (m_sortColumn.empty())
        return;
    m_sortColumn = column;
    m_ascending = ascending;
    // Dimensions are compared by their stored text, character by character and not as numbers:
    // "1000 500" comes before "612 792".
    const wxString SubstrateSizeData::*field = column == NameColumn         ? &SubstrateSizeData::name
                                               : column == DimensionsColumn ? &SubstrateSizeData::dimensions
                                                                            : nullptr;
    if (!field)
        return;
    // Rows and their texts move together. The keys are folded once, which compares as CmpNoCase() does.
    std::vector<std::wstring> keys;
    keys.reserve(m_rows.size());
    for (const SubstrateSizeData& size : m_rows)
        keys.push_back((size.*field).Lower().ToStdWstring());
    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only row numbers are sorted here. Descending swaps the two sides instead of reversing the
    // result, so equal keys keep their order both ways: "b", "A", "a" becomes "A", "a", "b"
    // ascending and stays "b", "A", "a" descending.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<SubstrateSizeData> rows;
    std::vector<wxString> texts;
    rows.reserve(order.size());
    texts.reserve(order.size());
    for (const size_t i : order)
    {
        rows.push_back(std::move(m_rows[i]));
        texts.push_back(std::move(m_dimensionTexts[i]));
    }
    m_rows = std::move(rows);
    m_dimensionTexts = std::move(texts);
}

// Only records the choice. The rows stay where they are until Sort is called.
long SubstrateSizeDataTable::ListSort(const wxString& column, bool ascending)
{
    if (!IsUsable())
        return 0;
    m_sortColumn = column;
    m_ascending = ascending;
    return 0;
}

// When the source is not usable the output arguments are left as the caller set them.
long SubstrateSizeDataTable::ListGetInfo(long& rowCount, wxString& sortColumn, bool& ascending,
                                         wxImageList*& images)
{
    if (!IsUsable())
        return 0;
    const std::lock_guard lock(m_mutex);
    rowCount = static_cast<long>(m_rows.size());
    sortColumn = m_sortColumn;
    ascending = m_ascending;
    images = m_sortImages;
    return 0;
}

// The colours are left untouched, so the caller's own stay in force.
long SubstrateSizeDataTable::ListGetDefaultColors(wxColour&, wxColour&, wxColour&)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

long SubstrateSizeDataTable::RowCacheHint(long, long)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

long SubstrateSizeDataTable::RowAddClone(long&, long)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

// Rows come only from Refresh; the list cannot delete, add or edit them through this table.
long SubstrateSizeDataTable::RowDelete(long)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

long SubstrateSizeDataTable::RowGetText(long row, const wxString& column, wxString& text)
{
    if (!IsUsable())
        return 0;
    // Cleared before the row is checked, so a row that no longer exists, or an unknown column,
    // gives an empty text and not the last one.
    text.clear();
    if (!HasRow(row))
        return 0;
    if (column == NameColumn)
        text = m_rows[row].name;
    else if (column == DimensionsColumn)
        text = DimensionTextOf(row);
    return 0;
}

long SubstrateSizeDataTable::RowGetInfo(long row, const wxString& column, wxColour& text, wxColour&, wxFont*&,
                                        long&, enumZqListCtrlEditType& edit, wxString&)
{
    if (!IsUsable())
        return 0;
    const bool known = column == NameColumn || column == DimensionsColumn;
    // HasRow comes first because it guards the index. A missing row, an unknown column and a
    // published size all end with the published colour.
    text = HasRow(row) && known && !m_rows[row].published ? m_unpublishedText : m_publishedText;
    edit = ZqListEdit_None;
    return 0;
}

long SubstrateSizeDataTable::RowEditGetInfo(long, const wxString&, enumZqListCtrlEditType& kind, long&)
{
    const std::lock_guard lock(m_mutex);
    kind = ZqListEdit_None;
    return 0;
}

long SubstrateSizeDataTable::RowEditGetPossibleText(long, const wxString&, long, wxString&, long&)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

long SubstrateSizeDataTable::RowEditSetText(long, const wxString&, long, const wxString&)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

long SubstrateSizeDataTable::RowGetSubTable(long, IDataZqListCtrl*&)
{
    const std::lock_guard lock(m_mutex);
    return 0;
}

// Appends to m_columns, so it may run only while that is empty, and it relies on its caller to
// hold the mutex. The name stays untranslated because RowGetText and Sort compare it with the
// column constants; only the title is translated.
void SubstrateSizeDataTable::SetSubstrateSizeColumnData()
{
    int position = 0;
    for (const char* name : {NameColumn, DimensionsColumn})
        m_columns.push_back({name, wxGetTranslation(name), ColumnWidth, position++, ColumnFormat, -1});
}

long SubstrateSizeDataTable::HeaderGetInfo(long& count)
{
    if (!IsUsable())
        return 0;
    const std::lock_guard lock(m_mutex);
    // The columns are made on the first usable call. Until then the other header methods find no
    // column and give their answers for a number out of range.
    if (m_columns.empty())
        SetSubstrateSizeColumnData();
    count = static_cast<long>(m_columns.size());
    return 0;
}

long SubstrateSizeDataTable::HeaderGetColumnText(long column, wxString& name, wxString& title)
{
    const std::lock_guard lock(m_mutex);
    if (column < 0 || column >= static_cast<long>(m_columns.size()))
    {
        name.clear();
        title.clear();
        return 0;
    }
    name = m_columns[column].name;
    title = m_columns[column].title;
    return 0;
}

long SubstrateSizeDataTable::HeaderGetColumnInfo(long column, long& width, long& format, long& position,
                                                 long& fourth)
{
    const std::lock_guard lock(m_mutex);
    if (column < 0 || column >= static_cast<long>(m_columns.size()))
    {
        // The width is not touched for an unknown column, unlike the other three values.
        format = position = fourth = -1;
        return 0;
    }
    const SubstrateSizeColumnData& data = m_columns[column];
    width = data.width;
    format = data.format;
    position = data.position;
    fourth = data.fourth;
    return 0;
}

// Keeps the layout the list reports, so HeaderGetColumnInfo gives it back later. An unknown column
// is ignored.
long SubstrateSizeDataTable::HeaderSetColumnInfo(long column, long width, long format, long position, long fourth)
{
    const std::lock_guard lock(m_mutex);
    if (column < 0 || column >= static_cast<long>(m_columns.size()))
        return 0;
    SubstrateSizeColumnData& data = m_columns[column];
    data.width = static_cast<int>(width);
    data.format = static_cast<int>(format);
    data.position = static_cast<int>(position);
    data.fourth = fourth;
    return 0;
}

long SubstrateSizeDataTable::getColumnDragWindow(wxWindow** window)
{
    if (window)
        *window = m_dragWindow;
    return 0;
}

// Hands the starting sort column to ListSort, so it too records the order without moving rows.
long SubstrateSizeDataTable::initColSortParm(wxString& column, bool& ascending, void*)
{
    return ListSort(column, ascending);
}
