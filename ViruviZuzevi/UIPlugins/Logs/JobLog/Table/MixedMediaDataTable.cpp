/*
 * Answers a list control's questions about the rows, columns and cell texts of one mixed-media
 * job, reading the job's own ranges afresh for rows and texts. The columns are built by the first
 * CreateColumnInfo() that finds a manager, usually through HeaderGetInfo(), and then kept with the
 * widths measured at that moment; the calls about a single column need that table built first.
 * Results go into reference parameters and the list calls return 0 whether or not they filled
 * anything in.
 */
#include "UIPlugins/Logs/JobLog/Table/MixedMediaDataTable.h"

#include "util/DCData.h"

#include <orvane/appdata/Themer.h>

#include <wx/window.h>

namespace
{

constexpr int TitlePadding = 5;

bool IsValid()
{
    return DCData::Instance().IsValidDataSource();
}

} // namespace

MixedMediaDataTable::MixedMediaDataTable(AccountDataManager* manager, LogsList* list, wxImageList* rowImages,
                                         const std::vector<MediaRangeAttributes>& ranges)
    : LogsColumnTable(list, rowImages), m_manager(manager), m_ranges(ranges)
{
}

long MixedMediaDataTable::ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images)
{
    const std::lock_guard lock(m_mutex);
    // Without a valid data source the parameters keep what the caller put in them.
    if (!IsValid())
        return 0;
    rowCount = static_cast<long>(m_ranges.size());
    // This tells the list which order to show; the rows themselves come in the order of m_ranges
    // and are not sorted here.
    sortKey = "time";
    ascending = true;
    images = m_rowImages;
    return 0;
}

long MixedMediaDataTable::RowGetText(long row, const wxString& key, wxString& text)
{
    if (!IsValid())
        return 0;
    // Cleared first, so that a row out of range, or a range without this attribute, gives an empty
    // text rather than the caller's old one.
    text.clear();
    if (row < 0 || row >= std::ssize(m_ranges))
        return 0;
    const auto found = m_ranges[row].find(key);
    if (found != m_ranges[row].end())
        text = found->second;
    return 0;
}

long MixedMediaDataTable::RowGetInfo(long, const wxString&, wxColour&, wxColour&, wxFont*&, long& image,
                                     enumZqListCtrlEditType&, wxString&)
{
    if (IsValid())
        image = -1;
    return 0;
}

long MixedMediaDataTable::HeaderGetInfo(long& count)
{
    const std::lock_guard lock(m_mutex);
    if (!IsValid())
        return 0;
    // This locks m_mutex again on the same thread, so the mutex must be one that its holder can
    // lock twice.
    CreateColumnInfo();
    count = static_cast<long>(m_columns.size());
    return 0;
}

long MixedMediaDataTable::HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                                              enumZqListCtrlFilterTypes& filterType, wxString& filterText,
                                              long& extra, bool& exact)
{
    const std::lock_guard lock(m_mutex);
    if (!HasColumn(column))
        return 0;
    // Five arguments select the base class's overload, so this is no recursion.
    HeaderGetColumnInfo(column, width, flags, position, extra);
    filterType = ZqListFilter_None;
    filterText.clear();
    exact = true;
    return 0;
}

long MixedMediaDataTable::HeaderSetColumnInfo(long column, long width, long flags, long position,
                                              enumZqListCtrlFilterTypes filterType, const wxString&, long,
                                              bool)
{
    const std::lock_guard lock(m_mutex);
    if (!HasColumn(column))
        return 0;
    HeaderSetColumnInfo(column, width, flags, position, 0);
    m_columns[column].filterType = filterType;
    return 0;
}

void MixedMediaDataTable::CreateColumnInfo()
{
    const std::lock_guard lock(m_mutex);
    if (!m_columns.empty() || !m_manager)
        return;
    int position = 0;
    for (const auto& [name, attribute] : m_manager->GetHeaderAttributes())
    {
        // Skipped before a position is handed out, so the positions of the remaining columns have
        // no gaps.
        if (attribute.kind == JobAttributeKind::Job)
            continue;
        LogsColumnInfo column;
        column.name = name;
        column.title = attribute.title;
        column.position = position++;
        int titleWidth = 0;
        if (m_list && m_list->Window())
            titleWidth = m_list->Window()->GetTextExtent(attribute.title).x;
        // A title of 40 pixels over a widest text of 62 gives 67. With no window to measure in,
        // both widths are 0 and the column gets the padding alone.
        column.width = std::max(titleWidth, MaxColumnTextWidth(name)) + TitlePadding;
        m_columns.push_back(column);
    }
}

// Does not build the columns: the count is 0 until CreateColumnInfo() has run.
long MixedMediaDataTable::GetColumnCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<long>(m_columns.size());
}

int MixedMediaDataTable::MaxColumnTextWidth(const wxString& name) const
{
    if (!m_list || !m_list->Window())
        return 0;
    // Cell texts are measured in the theme's list font, unlike the titles, which use the window's
    // current font.
    const wxFont& font = GetTheme("ListControl").textFont;
    int widest = 0;
    for (const MediaRangeAttributes& range : m_ranges)
    {
        const auto found = range.find(name);
        if (found == range.end())
            continue;
        int width = 0;
        m_list->Window()->GetTextExtent(found->second, &width, nullptr, nullptr, nullptr, &font);
        widest = std::max(widest, width);
    }
    return widest;
}
