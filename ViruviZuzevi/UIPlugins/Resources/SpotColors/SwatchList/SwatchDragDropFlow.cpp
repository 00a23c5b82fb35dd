/*
 * Turns a drag inside the swatch list into a move or a copy. BeginDrag hands the selected row and
 * m_dragging to the drag, and OnDropInSwatchList turns the drop point into a row to insert before.
 * DropSwatchInSwatchList then lets the add flow duplicate the swatch for a copy, and passes any
 * other drop to MoveRow.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchDragDropFlow.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "controls/ReportList/ProfilesListCtrl.h"

void SwatchDragDropFlow::BeginDrag()
{
    if (!m_rows.CanDragRows())
        return;
    const long row = m_rows.Rows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    DragRow(m_rows.Window(), SpotColorFormat::Swatch, row, m_dragging);
}

wxDragResult SwatchDragDropFlow::OnDropInSwatchList(wxCoord x, wxCoord y, wxDragResult suggested,
                                                    std::optional<long> source)
{
    if (!m_dragging || !source)
        return wxDragError;
    int flags = 0;
    long row = m_rows.Rows().HitTest(wxPoint(x, y), flags);
    // A point on no row means the end of the list, so the row count stands for "after the last
    // row".
    if (row < 0 || !(flags & wxLIST_HITTEST_ONITEM))
        row = m_rows.Rows().GetItemCount();
    return DropSwatchInSwatchList(row, *source, suggested);
}

wxDragResult SwatchDragDropFlow::DropSwatchInSwatchList(long row, long source, wxDragResult suggested)
{
    const long count = static_cast<long>(m_rows.Records().size());
    if (source < 0 || source >= count || !m_rows.Manager() || !m_rows.Group())
        return wxDragError;
    if (suggested != wxDragCopy)
        return MoveRow(row, source, suggested);
    if (row < 0)
        row = count;
    if (m_add.Duplicate(source, row) != 0)
        return wxDragError;
    m_rows.SelectRow(row);
    m_rows.RefreshDate();
    return wxDragCopy;
}

wxDragResult SwatchDragDropFlow::MoveRow(long row, long source, wxDragResult suggested)
{
    // On itself, or just below itself, the row stays where it is.
    if (row == source || row == source + 1)
        return wxDragNone;
    auto& records = m_rows.Records();
    // Taking the source out first shifts later rows up by one. In A B C D E, dropping row 1 before
    // row 4 gives position 3: A C D B E. Dropping row 3 before row 1 needs no shift.
    const long position = source < row ? row - 1 : row;
    const auto move = [&records](long from, long to) {
        auto moving = std::move(records[from]);
        records.erase(records.begin() + from);
        records.insert(records.begin() + to, std::move(moving));
    };
    // The records move before the server is asked, because the names sent must already be in the
    // new order.
    move(source, position);
    wxArrayString names;
    for (const auto& record : records)
        names.push_back(record->name);
    if (m_rows.Manager()->ReorderSwatches(m_rows.OutputProfileId(), m_rows.Group()->id, names) != 0)
    {
        // The same move with its ends exchanged restores the old order after a refusal.
        move(position, source);
        return wxDragError;
    }
    m_rows.ShowMovedRow(source, position);
    m_rows.RefreshDate();
    return suggested;
}
