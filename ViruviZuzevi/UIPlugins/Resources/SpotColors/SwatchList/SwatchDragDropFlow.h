#pragma once

#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchAddFlow.h"

#include <wx/dnd.h>

#include <optional>

/// Dragging swatches within their list: a drop moves the dragged row there, and a drop with Ctrl puts a copy
/// of it there. A list takes only the drags that it started itself.
class SwatchDragDropFlow
{
public:
    SwatchDragDropFlow(SwatchRows& rows, SwatchAddFlow& add) : m_rows(rows), m_add(add) {}

    /// Drags the first selected row, and returns when it has been dropped.
    void BeginDrag();
    bool IsDragging() const { return m_dragging; }
    /// A drop at (x, y) in the row window, of the row that the drag carries.
    wxDragResult OnDropInSwatchList(wxCoord x, wxCoord y, wxDragResult suggested, std::optional<long> source);
    /// A drop on `row`, or past the rows for the row count.
    wxDragResult DropSwatchInSwatchList(long row, long source, wxDragResult suggested);

private:
    wxDragResult MoveRow(long row, long source, wxDragResult suggested);

    SwatchRows& m_rows;
    SwatchAddFlow& m_add;
    bool m_dragging = false;
};
