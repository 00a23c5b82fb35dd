#include "controls/ReportList/ProfilesListCtrl.h"

#include "controls/ReportList/CColumnLabelDragTarget.h"
#include "controls/ReportList/ColumnDrag.h"
#include "controls/ReportList/DragTrace.h"
#include "controls/ReportList/ListDataSource.h"
#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/Modal.h"

#include <orvane/ui/Text.h>

#include <wx/app.h>
#include <wx/dcmemory.h>

namespace
{

/// The picture of dragged rows shows this column. Its last row only says that there are more.
constexpr const char* DragPictureKey = "title";
constexpr size_t DragPictureRows = 4;
/// Above a text of the picture, between image and text, and after the text.
constexpr int TextTop = 2;
constexpr int ImageGap = 5;
constexpr int TextMargin = 8;

long DrawDraggedRow(wxDC& dc, IDataZqListCtrl& data, wxImageList* images, long row, const wxRect& rect,
                    bool standsForTheRest)
{
    SourceCellLook look;
    wxString text;
    RETURN_ON_ERROR(look.Read(data, row, DragPictureKey));
    RETURN_ON_ERROR(data.RowGetText(row, DragPictureKey, text));
    dc.SetTextForeground(look.text.IsOk() ? look.text : *wxBLACK);
    if (look.font)
        dc.SetFont(*look.font);

    const int left = ImageSizeIn(images, 0).x + ImageGap;
    const wxRect textRect(left, rect.y + TextTop, rect.width - left - TextMargin, rect.height);
    if (standsForTheRest)
    {
        dc.DrawText("...", textRect.GetPosition());
        return 0;
    }
    DrawImage(images, look.image, dc, rect.GetPosition());
    DrawTextTruncate(dc, text, textRect, wxALIGN_TOP);
    return 0;
}

} // namespace

void ProfilesListCtrl::EnableColumnDrag(wxEventType removalNotice)
{
    m_columnDragEnabled = true;
    m_removalNotice = removalNotice;
}

// False when the press turns out to be a plain click.
bool ProfilesListCtrl::DragClickedColumn()
{
    int from = NoColumn;
    int to = NoColumn;
    const wxDragResult result = doColumnDragAndDrop(&from, &to);
    if (result == wxDragMove && !m_data && to == NoColumn)
    {
        constexpr unsigned int ColumnBits = 16;
        const auto packed = static_cast<unsigned int>(to) << ColumnBits | static_cast<wxUint16>(from);
        wxCommandEvent notice(m_removalNotice);
        notice.SetClientData(wxUIntToPtr(packed));
        SendToParent(notice);
    }
    return result != wxDragCancel;
}

wxDragResult ProfilesListCtrl::doColumnDragAndDrop(int* from, int* to)
{
    wxWindow* dragWindow = m_data ? nullptr : GetParent();
    if (m_data)
        m_data->getColumnDragWindow(&dragWindow);
    if (!dragWindow)
        return wxDragNone;

    const ColumnDragOutcome drag = TrackColumnDrag(*this, *dragWindow);
    if (drag.kind == ColumnDragOutcome::Abandoned)
        return wxDragNone;
    if (drag.kind == ColumnDragOutcome::Clicked)
        return wxDragCancel;

    const bool removed = drag.kind == ColumnDragOutcome::Removed;
    const wxDragResult result =
        removed ? RemoveDraggedColumn(drag.column) : MoveDraggedColumn(drag.column, drag.border);
    if (result == wxDragMove && from && to)
    {
        *from = drag.column;
        *to = removed ? NoColumn : drag.border;
    }
    return result;
}

wxDragResult ProfilesListCtrl::RemoveDraggedColumn(int col)
{
    DAD_OutDebug(wxString::Format("dropSource.DoDragDrop remove %d ", col));
    if (!FindColumnKey(col))
        return wxDragMove;

    if (GetColumnCount() > 1)
        RemoveSourceColumn(col);
    else if (ShowMessage(this, _("Can not remove the column."), wxTheApp->GetAppDisplayName(),
                         wxOK | wxICON_ERROR) == wxID_ABORT)
        return wxDragError;
    CommitColumns();
    return wxDragMove;
}

wxDragResult ProfilesListCtrl::MoveDraggedColumn(int col, int border)
{
    const int destination = ColumnIndexAfterDrop(col, border, GetColumnCount());
    if (destination == col)
        return wxDragCancel;

    DAD_OutDebug(wxString::Format("dropSource.DoDragDrop swap %d <-> %d", col, destination));
    if (!FindColumnKey(col))
        return wxDragMove;

    // All steps first: committing in between could put a leading or trailing column back in the way.
    const int step = destination > col ? 1 : -1;
    for (int at = col; at != destination; at += step)
        ExchangeColumns(at, at + step);
    CommitColumns();
    return wxDragMove;
}

long ProfilesListCtrl::GetDragBitmap(wxBitmap* bitmap) const
{
    if (!m_data)
        return ListFailure;
    SourceListInfo info;
    RETURN_ON_ERROR(info.Read(*m_data));

    std::vector<long> rows;
    const auto after = [this](long row) {
        return GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    };
    for (long row = after(NoRow); row != NoRow && rows.size() < DragPictureRows; row = after(row))
        rows.push_back(row);
    const long col = FindColumnIndex(DragPictureKey);
    if (rows.empty() || col == NoColumn)
        return ListFailure;

    wxRect rect(0, 0, GetColumnWidth(col), GetMainWnd()->GetLineHeight());
    wxBitmap picture(rect.width, rect.height * static_cast<int>(rows.size()));
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(GetFont());
        for (size_t index = 0; index < rows.size(); ++index, rect.y += rect.height)
            RETURN_ON_ERROR(
                DrawDraggedRow(dc, *m_data, info.images, rows[index], rect, index + 1 == DragPictureRows));
    }
    picture.SetMask(new wxMask(picture, *wxWHITE));
    *bitmap = picture;
    return 0;
}
