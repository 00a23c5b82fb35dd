#include "controls/ReportList/CColumnLabelDragTarget.h"

#include "controls/ReportList/DragTrace.h"

#include <wx/dnd.h>

#include <algorithm>

namespace
{

/// A title aims at the border nearest to a point this far left of the pointer.
constexpr int AimOffset = 33;
/// What the drag offers the target all along: to move the title.
constexpr int ProposedResult = wxDragMove;

} // namespace

CColumnLabelDragTarget::CColumnLabelDragTarget(const std::vector<int>& widths, wxSize headerSize,
                                               int scrollOffset, wxPoint start)
    : m_ColumnRect(headerSize), m_scrollOffset(scrollOffset)
{
    for (const int width : widths)
        m_Borders.push_back(m_Borders.back() + width);

    for (int column = static_cast<int>(widths.size()) - 1; column >= 0; --column)
    {
        m_startIndex = column;
        m_theLabel = {m_Borders[column] - scrollOffset, 0, widths[column], headerSize.y};
        if (m_theLabel.Contains(start))
            break;
    }
    m_targetIndex = m_startIndex;
    m_labelCornerOffset = start - m_theLabel.GetPosition();
    DAD_OutDebug(wxString::Format("CColumnLabelDragTarget x=%d y=%d unscrolled=%d column=%d of %zu", start.x,
                                  start.y, start.x + scrollOffset, m_startIndex, widths.size()));
}

int CColumnLabelDragTarget::searchLabelIndex(int x) const
{
    const auto distance = [&](int border) { return std::abs(x + m_scrollOffset - m_Borders[border]); };
    const int count = static_cast<int>(m_Borders.size());
    for (int border = 1; border < count; ++border)
    {
        if (distance(border) >= distance(border - 1))
            return border - 1;
    }
    return count;
}

bool CColumnLabelDragTarget::Aim(wxPoint pointer)
{
    m_arrowX.reset();
    m_result &= ~Left;
    m_targetIndex = searchLabelIndex(pointer.x - AimOffset);
    return GetLabelRect(pointer).Intersects(m_ColumnRect);
}

void CColumnLabelDragTarget::OnEnter(wxPoint pointer)
{
    DAD_OutDebug(wxString::Format("<OnEnter> x=%d y=%d def=%d", pointer.x, pointer.y, ProposedResult));
    OnDragOver(pointer);
}

void CColumnLabelDragTarget::OnDragOver(wxPoint pointer)
{
    DAD_OutDebug(wxString::Format("<OnDragOver> x=%d y=%d def=%d", pointer.x, pointer.y, ProposedResult));
    const int columnCount = static_cast<int>(m_Borders.size()) - 1;
    if (!Aim(pointer) || ColumnIndexAfterDrop(m_startIndex, m_targetIndex, columnCount) == m_startIndex)
        return;

    const int x = m_Borders[std::min(m_targetIndex, columnCount)] - m_scrollOffset;
    if (m_ColumnRect.Contains(x, 0))
        m_arrowX = x;
}

void CColumnLabelDragTarget::OnLeave()
{
    DAD_OutDebug("<OnLeave>");
    m_arrowX.reset();
    m_result |= Left;
}

void CColumnLabelDragTarget::OnDropText(wxPoint pointer)
{
    DAD_OutDebug(wxString::Format("<OnDragText> x=%d y=%d ", pointer.x, pointer.y));
    if (Aim(pointer) && m_targetIndex != m_startIndex)
        m_result |= Moved;
    m_result |= Dropped;
}

int ColumnIndexAfterDrop(int column, int border, int columnCount)
{
    border = std::min(border, columnCount);
    return border > column ? border - 1 : border;
}
