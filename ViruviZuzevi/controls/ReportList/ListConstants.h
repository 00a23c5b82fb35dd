#pragma once

#include <wx/listbase.h>

/// Cell images that are not in an image list. A swatch is filled with the cell's text colour.
namespace ListImage
{
constexpr int None = -1;
constexpr int RoundSwatch = -2;
constexpr int SquareSwatch = -3;
constexpr int LockedSwatch = -4; ///< A round swatch under a padlock.
} // namespace ListImage

/// The row of an event or a search that found none.
constexpr long NoRow = -1;
/// The column of a click right of the last title, and of one at the header's right edge.
constexpr int NoColumn = -1;
constexpr int EdgeColumn = -2;

/// Beside the wxLIST_FORMAT_ values: a column whose cells hold percentages and show them as bars.
constexpr int ListFormatPercentBar = 3;
/// Beside the wxIMAGE_LIST_ kinds: the images of the column titles.
constexpr int HeaderImageList = 5;
/// Set, together with the icon or the label flag, in the flags of every hit on a row.
constexpr int ListHitOnRow = 0x4000;

/// Orders two rows by their item data: negative when the first goes before the second.
using ListCompareFunction = int (*)(long data1, long data2, long sortData);

/// A mouse button was pressed where there is no row.
wxDECLARE_EVENT(wxEVT_LIST_EMPTY_RIGHT_CLICK, wxListEvent);
wxDECLARE_EVENT(wxEVT_LIST_EMPTY_LEFT_CLICK, wxListEvent);
