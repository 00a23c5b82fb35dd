#pragma once

#include <wx/gdicmn.h>

class IDataZqListCtrl;
class wxDC;

/// Draws the table nested in a row, from the corner of `area`: a title row and the rows, in a grid.
/// Gives the first failing status, or 0.
long DrawSubTable(wxDC* dc, const wxRect& area, int lineHeight, IDataZqListCtrl* table);

/// The width that fits the title and every cell of a nested table's column.
long DrawCalcColumnWidth(wxDC* dc, IDataZqListCtrl* table, long column, long& width);
