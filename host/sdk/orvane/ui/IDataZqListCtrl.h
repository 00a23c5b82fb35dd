#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>

class wxColour;
class wxFont;
class wxImageList;
class wxMenu;
class wxWindow;

/// How a cell can be edited.
enum enumZqListCtrlEditType
{
    ZqListEdit_None = 0,
    ZqListEdit_Text = 1,
    ZqListEdit_Choice = 2,
    ZqListEdit_TextOrChoice = 3,
};

/// The kind of filter field that a column has.
enum enumZqListCtrlFilterTypes
{
    ZqListFilter_None = -1,
    ZqListFilter_Text = 1,
    ZqListFilter_Choice = 2,
    ZqListFilter_Date = 3,
};

/// The values of a column's flags and position.
namespace ZqListColumn
{
constexpr long FormatMask = 0xFFFF; ///< Holds a wxLIST_FORMAT_ value.
constexpr long Leading = 1L << 16;  ///< Stays before all other columns.
constexpr long Trailing = 1L << 18; ///< Stays after all other columns.
constexpr long Hidden = -1;         ///< The position of a column that is not shown.
} // namespace ZqListColumn

/// Menu texts by command id.
using HashUintToStr = std::map<unsigned int, wxString>;

/// The columns and rows of a list that keeps none of its own. It must outlive the list.
///
/// Every operation gives a status: 0, or a negative number for a failure. Cells are addressed by row and
/// column key. The list presets the outputs, so a source fills in only what it knows, and overrides only what
/// it has.
class IDataZqListCtrl
{
public:
    virtual ~IDataZqListCtrl() = default;

    virtual long ListSort(const wxString& /*key*/, bool /*ascending*/) { return 0; }
    /// `images` stays the source's.
    virtual long ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images) = 0;
    virtual long ListGetDefaultColors(wxColour& /*text*/, wxColour& /*back*/, wxColour& /*rule*/)
    {
        return 0;
    }

    /// These rows are about to be drawn.
    virtual long RowCacheHint(long /*from*/, long /*to*/) { return 0; }
    virtual long RowAddClone(long& /*newRow*/, long /*row*/) { return 0; }
    virtual long RowDelete(long /*row*/) { return 0; }
    virtual long RowGetText(long row, const wxString& key, wxString& text) = 0;
    /// The look of a cell; row -1 is the title row of a sub-table. `font` stays the source's.
    virtual long RowGetInfo(long row, const wxString& key, wxColour& text, wxColour& back, wxFont*& font,
                            long& image, enumZqListCtrlEditType& edit, wxString& extra) = 0;
    virtual long RowEditGetInfo(long /*row*/, const wxString& /*key*/, enumZqListCtrlEditType& /*kind*/,
                                long& /*choiceCount*/)
    {
        return 0;
    }
    virtual long RowEditGetPossibleText(long /*row*/, const wxString& /*key*/, long /*choice*/,
                                        wxString& /*text*/, long& /*extra*/)
    {
        return 0;
    }
    virtual long RowEditSetText(long /*row*/, const wxString& /*key*/, long /*choice*/,
                                const wxString& /*text*/)
    {
        return 0;
    }
    /// The table nested in a row, if it has one. It stays the source's.
    virtual long RowGetSubTable(long /*row*/, IDataZqListCtrl*& /*table*/) { return 0; }

    /// Counts the hidden columns too. Asked before anything else about columns.
    virtual long HeaderGetInfo(long& count) = 0;
    virtual long HeaderGetColumnText(long column, wxString& key, wxString& title) = 0;
    /// See ZqListColumn for `flags` and `position`. The list hands `extra` back unchanged.
    virtual long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra) = 0;
    virtual long HeaderSetColumnInfo(long column, long width, long flags, long position, long extra) = 0;

    /// The ancestor of the list in which column titles can be dragged.
    virtual long getColumnDragWindow(wxWindow** /*window*/) { return 0; }
    /// The order in which the list starts.
    virtual long initColSortParm(wxString& /*key*/, bool& /*ascending*/, void* /*param*/) { return 0; }
    virtual long getHeaderPopup(wxMenu* /*menu*/, long /*column*/) { return 0; }
    virtual long getMenuItems(HashUintToStr& /*items*/, unsigned int& /*count*/) { return 0; }
    virtual long OnMenuCommand(unsigned int /*id*/) { return 0; }

    /// The forms for a list with filter fields.
    virtual long HeaderGetColumnInfo(long /*column*/, long& /*width*/, long& /*flags*/, long& /*position*/,
                                     enumZqListCtrlFilterTypes& filterType, wxString& /*filterText*/,
                                     long& /*extra*/, bool& /*exact*/)
    {
        filterType = ZqListFilter_None;
        return 0;
    }
    virtual long HeaderSetColumnInfo(long /*column*/, long /*width*/, long /*flags*/, long /*position*/,
                                     enumZqListCtrlFilterTypes /*filterType*/, const wxString& /*filterText*/,
                                     long /*extra*/, bool /*exact*/)
    {
        return 0;
    }
    virtual long GetFilterChoices(const wxString& /*key*/, wxArrayString& /*choices*/) { return 0; }
};
