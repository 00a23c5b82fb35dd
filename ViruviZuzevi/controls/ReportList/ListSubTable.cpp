/*
 * Paints a small table inside a row of the list and works out how wide its columns are.
 * DrawSubTable reads the shown columns and the list info first, then draws the grid, and last
 * fills the cells between the grid lines row by row. DrawCalcColumnWidth is also used on that
 * path, by ReadShownColumns, for columns that ask to be fitted. Nothing is kept between calls, so
 * each paint reads the data source again, and the first failing status ends the work.
 */
#include "controls/ReportList/ListSubTable.h"

#include "controls/ReportList/ListDataSource.h"
#include "controls/ReportList/ListDrawing.h"

#include <wx/dc.h>

namespace
{

// Source rows count from 0, so a loop that starts here takes the title as one more row, and (row +
// 1) * lineHeight puts it at the top.
constexpr long TitleRow = -1;
/// The width of a column that is to be fitted, and the least that it gets.
constexpr long FittedWidth = -1;
constexpr long NarrowestWidth = 15;
/// Inside a cell's edges, after its image, and what a fitted column adds to its content.
constexpr int CellPadding = 2;
constexpr int ImageGap = 3;
constexpr int FitRoom = 6;

constexpr unsigned char GridGrey = 90;
constexpr unsigned char TitleGrey = 192;

int AlignmentOf(const SourceColumn& column)
{
    const int horizontal = column.flags == wxLIST_FORMAT_RIGHT    ? wxALIGN_RIGHT
                           : column.flags == wxLIST_FORMAT_CENTRE ? wxALIGN_CENTRE_HORIZONTAL
                                                                  : wxALIGN_LEFT;
    return horizontal | wxALIGN_CENTRE_VERTICAL;
}

// A 16 pixel image takes 19 pixels with its gap. Measuring and drawing both call this, so a fitted
// column has room for what DrawCell puts in it.
int RoomForImage(const SourceListInfo& info, const SourceCellLook& look)
{
    return info.images && look.image != ListImage::None ? ImageSizeIn(info.images, 0).x + ImageGap : 0;
}

long ReadShownColumns(wxDC* dc, IDataZqListCtrl* table, std::vector<SourceColumn>& columns)
{
    std::vector<long> order;
    RETURN_ON_ERROR(GetColumnOrderArray(table, order));
    for (const long index : order)
    {
        SourceColumn& column = columns.emplace_back();
        RETURN_ON_ERROR(column.Read(*table, index));
        // The measured width replaces the marker in place, so the drawing code gets a width in
        // pixels.
        if (column.width == FittedWidth)
            RETURN_ON_ERROR(DrawCalcColumnWidth(dc, table, index, column.width));
    }
    return 0;
}

void DrawGrid(wxDC* dc, wxPoint corner, int lineHeight, int rowCount,
              const std::vector<SourceColumn>& columns)
{
    const wxColour colour(GridGrey, GridGrey, GridGrey);
    // Three rows of 20 pixels and the title give 80; the vertical lines are one pixel longer to
    // meet the bottom line.
    const int height = (rowCount + 1) * lineHeight;
    int x = corner.x;
    FillSolidRect(dc, {x, corner.y, 1, height + 1}, colour);
    for (const SourceColumn& column : columns)
    {
        // Each column is followed by its one pixel line. From x = 10, widths of 40 and 60 put the
        // lines at 10, 51 and 112, and the horizontal ones are 103 long.
        x += column.width + 1;
        FillSolidRect(dc, {x, corner.y, 1, height + 1}, colour);
    }
    for (const int y : {0, lineHeight, height})
        FillSolidRect(dc, {corner.x, corner.y + y, x - corner.x + 1, 1}, colour);
}

long DrawCell(wxDC* dc, IDataZqListCtrl& table, const SourceListInfo& info, long row,
              const SourceColumn& column, const wxRect& cell)
{
    wxRect content = wxRect(cell).Deflate(CellPadding);
    if (row == TitleRow)
    {
        FillSolidRect(dc, cell, wxColour(TitleGrey, TitleGrey, TitleGrey));
        DrawText(dc, column.title, content, AlignmentOf(column), nullptr, *wxBLACK);
        return 0;
    }

    wxString text;
    SourceCellLook look;
    RETURN_ON_ERROR(table.RowGetText(row, column.key, text));
    RETURN_ON_ERROR(look.Read(table, row, column.key));
    // The image stands at the left edge whatever the column's alignment; the text is aligned in
    // the space that remains.
    DrawImage(info.images, look.image, *dc, content.GetPosition());
    content.x += RoomForImage(info, look);
    content.width -= RoomForImage(info, look);
    DrawText(dc, text, content, AlignmentOf(column), look.font, *wxBLACK);
    return 0;
}

} // namespace

long DrawSubTable(wxDC* dc, const wxRect& area, int lineHeight, IDataZqListCtrl* table)
{
    if (!table)
        return ListFailure;
    std::vector<SourceColumn> columns;
    SourceListInfo info;
    RETURN_ON_ERROR(ReadShownColumns(dc, table, columns));
    RETURN_ON_ERROR(info.Read(*table));

    // A failure up to here leaves the area untouched. A cell that fails later leaves the table
    // partly painted.
    DrawGrid(dc, area.GetPosition(), lineHeight, info.rowCount, columns);
    for (long row = TitleRow; row < info.rowCount; ++row)
    {
        // Cells start one pixel inside the grid and are one pixel lower than a line, so their fill
        // does not cover the grid lines.
        wxRect cell(area.x + 1, area.y + 1 + (row + 1) * lineHeight, 0, lineHeight - 1);
        for (const SourceColumn& column : columns)
        {
            cell.width = column.width;
            RETURN_ON_ERROR(DrawCell(dc, *table, info, row, column, cell));
            cell.x += cell.width + 1;
        }
    }
    return 0;
}

long DrawCalcColumnWidth(wxDC* dc, IDataZqListCtrl* table, long column, long& width)
{
    wxString key;
    wxString title;
    SourceListInfo info;
    RETURN_ON_ERROR(table->HeaderGetColumnText(column, key, title));
    RETURN_ON_ERROR(info.Read(*table));

    width = NarrowestWidth;
    for (long row = TitleRow; row < info.rowCount; ++row)
    {
        wxString text = row == TitleRow ? title : wxString();
        SourceCellLook look;
        if (row != TitleRow)
            RETURN_ON_ERROR(table->RowGetText(row, key, text));
        RETURN_ON_ERROR(look.Read(*table, row, key));

        int textWidth = 0;
        dc->GetTextExtent(text, &textWidth, nullptr, nullptr, nullptr, look.font);
        // A text of 50 pixels with a 16 pixel image needs 50 + 19 + 6 = 75. A title of the same
        // length needs 56, as titles are drawn without an image.
        width = std::max<long>(width, textWidth + (row == TitleRow ? 0 : RoomForImage(info, look)) + FitRoom);
    }
    return 0;
}
