#pragma once

#include <orvane/managers/SubstrateSizeManager.h>
#include <orvane/ui/IDataZqListCtrl.h>

#include <wx/colour.h>

#include <mutex>

#include <vector>

class ZAZE_DataSource;

/// One column of the size list.
struct SubstrateSizeColumnData
{
    wxString name;  ///< untranslated; names the column in every call
    wxString title; ///< translated
    int width = 0;
    int position = 0;
    int format = 0;
    long fourth = -1;
};

/// The rows of the size list: a copy of the manager's catalogue, without the unpublished sizes when the
/// operator hides them, in the order of the last sort. The list control reads it; it changes nothing on the
/// server. While its server cannot be used it leaves the list's questions unanswered, so the list keeps what
/// it showed.
class SubstrateSizeDataTable : public IDataZqListCtrl
{
public:
    static constexpr auto NameColumn = "Name";
    static constexpr auto DimensionsColumn = "Dimensions";

    /// `sortColumn` empty leaves the rows unsorted until the first ListSort() names a column.
    SubstrateSizeDataTable(SubstrateSizeManager* manager, wxImageList* sortImages, wxString sortColumn = {});

    /// Reads the catalogue, and the operator's unit, again. The list is to be told that its rows changed.
    void Refresh();
    const std::vector<SubstrateSizeData>& GetSubstrateSizeList() const { return m_rows; }
    wxString GetColumnName(long column);
    /// Orders the rows by a column; does nothing while no sort column has been set.
    void Sort(const wxString& column, bool ascending);
    /// Takes effect at the next Refresh().
    void ShowUnPublishedSizes(bool show) { m_showUnpublished = show; }
    bool IsShowingUnPublishedSizes() const { return m_showUnpublished; }
    /// The text colours of published and unpublished rows.
    void SetTextColours(const wxColour& published, const wxColour& unpublished);
    /// The window in which titles can be dragged: the list.
    void SetDragWindow(wxWindow* window) { m_dragWindow = window; }

    long ListSort(const wxString& column, bool ascending) override;
    long ListGetInfo(long& rowCount, wxString& sortColumn, bool& ascending, wxImageList*& images) override;
    long ListGetDefaultColors(wxColour& text, wxColour& back, wxColour& rule) override;
    long RowCacheHint(long from, long to) override;
    long RowAddClone(long& newRow, long row) override;
    long RowDelete(long row) override;
    long RowGetText(long row, const wxString& column, wxString& text) override;
    long RowGetInfo(long row, const wxString& column, wxColour& text, wxColour& back, wxFont*& font, long& image,
                    enumZqListCtrlEditType& edit, wxString& extra) override;
    long RowEditGetInfo(long row, const wxString& column, enumZqListCtrlEditType& kind, long& choiceCount) override;
    long RowEditGetPossibleText(long row, const wxString& column, long choice, wxString& text, long& extra) override;
    long RowEditSetText(long row, const wxString& column, long choice, const wxString& text) override;
    long RowGetSubTable(long row, IDataZqListCtrl*& table) override;
    long HeaderGetInfo(long& count) override;
    long HeaderGetColumnText(long column, wxString& name, wxString& title) override;
    long HeaderGetColumnInfo(long column, long& width, long& format, long& position, long& fourth) override;
    long HeaderSetColumnInfo(long column, long width, long format, long position, long fourth) override;
    long getColumnDragWindow(wxWindow** window) override;
    long initColSortParm(wxString& column, bool& ascending, void* param) override;
    using IDataZqListCtrl::HeaderGetColumnInfo;
    using IDataZqListCtrl::HeaderSetColumnInfo;

private:
    bool IsUsable() const;
    bool HasRow(long row) const { return row >= 0 && row < static_cast<long>(m_rows.size()); }
    void SetSubstrateSizeColumnData();
    const wxString& DimensionTextOf(size_t row);

    ZAZE_DataSource* m_source = nullptr;
    SubstrateSizeManager* m_manager;
    std::vector<SubstrateSizeData> m_rows;
    std::vector<wxString> m_dimensionTexts; ///< what the list shows of each row's dimensions; empty until drawn
    wxString m_unit;
    bool m_widthBased = false;
    wxImageList* m_sortImages;
    wxString m_sortColumn;
    bool m_ascending = true;
    wxWindow* m_dragWindow = nullptr;
    wxColour m_publishedText;
    wxColour m_unpublishedText;
    std::recursive_mutex m_mutex; ///< the list may ask again while it holds it
    std::vector<SubstrateSizeColumnData> m_columns;
    bool m_showUnpublished = true;
};
