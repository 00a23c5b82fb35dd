// The drag holds the mouse itself. GTK's own drag and drop cannot show the no-drop cursor, and reports Escape
// and a quick click as leaving the target, which here would remove the column.

#include "controls/ReportList/ColumnDrag.h"

#include "controls/ReportList/CColumnLabelDragTarget.h"
#include "controls/ReportList/DragTrace.h"
#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/popupwin.h>
#include <wx/weakref.h>

#include <array>

namespace
{

/// The pointer has to go this far before a click becomes a drag.
constexpr int DragThreshold = 4;
constexpr int NoDropHotSpot = 8;

/// An arrow pointing down at (0, 0).
const std::array<wxPoint, 7> ArrowOutline = {
    {{0, 0}, {-5, -5}, {-2, -5}, {-2, -12}, {2, -12}, {2, -5}, {5, -5}}};
const wxSize ArrowSize(10, 12);

enum class Pointing
{
    Down,
    Up
};

/// A window of its own, because it reaches beyond the list.
wxPopupWindow* MakeArrow(wxWindow& parent, Pointing pointing)
{
    auto outline = ArrowOutline;
    for (wxPoint& point : outline)
        point = {point.x + ArrowSize.x / 2, pointing == Pointing::Down ? point.y + ArrowSize.y : -point.y};

    auto* arrow = new wxPopupWindow(&parent, wxBORDER_NONE | wxFRAME_SHAPED);
    arrow->SetSize(ArrowSize);
    arrow->SetBackgroundColour(*wxRED);
    arrow->SetShape(wxRegion(outline.size(), outline.data(), wxODDEVEN_RULE));
    return arrow;
}

wxPopupWindow* MakeLabel(wxWindow& parent, const ProfilesQelListHeaderWindow& header, int column, wxSize size)
{
    wxBitmap picture;
    picture.CreateWithDIPSize(size, header.GetDPIScaleFactor());
    {
        wxMemoryDC dc(picture);
        FillSolidRect(&dc, wxRect(size), GetTheme("ListControl").accent);
        FillSolidRect(&dc, wxRect(size).Deflate(1), GetTheme("ListControl").selection);
        header.DrawColumnLabel(&dc, size.x, size.y, column);
    }

    auto* label = new wxPopupWindow(&parent);
    label->SetSize(size);
    label->Bind(wxEVT_PAINT, [label, picture](wxPaintEvent&) { wxPaintDC(label).DrawBitmap(picture, 0, 0); });
    return label;
}

wxCursor NoDropCursor()
{
    const wxBitmap picture = GetBundleResource("no_drop_16.png").GetBitmap(wxDefaultSize);
    if (!picture.IsOk())
        return wxCursor(wxCURSOR_NO_ENTRY);
    wxImage image = picture.ConvertToImage();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, NoDropHotSpot);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, NoDropHotSpot);
    return wxCursor(image);
}

std::vector<int> ColumnWidths(const ProfilesQelProfilesListCtrl& list)
{
    std::vector<int> widths;
    for (int col = 0; col < list.GetColumnCount(); ++col)
        widths.push_back(list.GetColumnWidth(col));
    return widths;
}

/// One drag. While it runs it takes the header's mouse events, and Escape, before any handler gets them.
class ColumnDragLoop : private wxEventFilter
{
public:
    ColumnDragLoop(ProfilesQelProfilesListCtrl& list, wxWindow& dragWindow)
        : m_header(list.GetHeaderWnd()), m_start(m_header->GetLastMousePosition()),
          m_target(ColumnWidths(list), m_header->GetSize(), list.GetMainWnd()->GetScrollOffsetX(), m_start),
          m_oldCursor(m_header->GetCursor()),
          m_label(MakeLabel(dragWindow, *m_header, m_target.GetStartIndex(),
                            m_target.GetLabelRect(m_start).GetSize())),
          m_upperArrow(MakeArrow(dragWindow, Pointing::Down)),
          m_lowerArrow(MakeArrow(dragWindow, Pointing::Up))
    {
        wxEvtHandler::AddFilter(this);
        m_header->CaptureMouse();
    }

    ~ColumnDragLoop() override
    {
        wxEvtHandler::RemoveFilter(this);
        for (wxWindow* popup : {m_label.get(), m_upperArrow.get(), m_lowerArrow.get()})
            delete popup;
        if (m_header && m_header->HasCapture())
            m_header->ReleaseMouse();
        if (m_header)
            m_header->SetCursor(m_oldCursor);
        DAD_OutDebug("Destructor( CColumnLabelDragTarget )");
    }

    ColumnDragOutcome Run()
    {
        m_loop.Run();
        const ColumnDragOutcome::Kind kind = m_header ? m_kind : ColumnDragOutcome::Abandoned;
        const bool dropped = kind == ColumnDragOutcome::Moved || kind == ColumnDragOutcome::Removed;
        DAD_OutDebug(wxString::Format("dropSource.DoDragDrop returns %d (0=Error/3=Move/5=Cancel) m_result=%u",
                                      dropped ? wxDragMove : wxDragCancel, m_target.GetResult()));
        return {kind, m_target.GetStartIndex(), m_target.GetTargetIndex()};
    }

private:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (m_ended)
            return Event_Skip;
        if (type == wxEVT_KEY_DOWN && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE)
        {
            End(ColumnDragOutcome::Abandoned);
            return Event_Processed;
        }
        if (event.GetEventObject() != m_header.get())
            return Event_Skip;

        if (type == wxEVT_MOUSE_CAPTURE_LOST || type == wxEVT_DESTROY)
            End(ColumnDragOutcome::Abandoned);
        const auto* mouse = dynamic_cast<wxMouseEvent*>(&event);
        if (!mouse)
            return Event_Skip;
        if (mouse->LeftUp() || mouse->Moving())
            Drop(mouse->GetPosition());
        else if (mouse->Dragging())
            MoveTo(mouse->GetPosition());
        return Event_Processed;
    }

    void MoveTo(wxPoint pointer)
    {
        const wxPoint moved = pointer - m_start;
        m_dragging = m_dragging || std::max(std::abs(moved.x), std::abs(moved.y)) >= DragThreshold;
        if (!m_dragging)
            return;

        const bool wasOutside = m_target.GetResult() & CColumnLabelDragTarget::Left;
        const bool outside = !m_header->GetClientRect().Contains(pointer);
        if (outside != wasOutside)
            m_header->SetCursor(outside ? NoDropCursor() : m_oldCursor);
        if (!outside && wasOutside)
            m_target.OnEnter(pointer);
        else if (!outside)
            m_target.OnDragOver(pointer);
        else if (!wasOutside)
            m_target.OnLeave();

        ShowAt(*m_label, m_target.GetLabelRect(pointer).GetPosition());
        ShowArrows(m_target.GetArrowX());
    }

    void ShowArrows(std::optional<int> x)
    {
        if (!x)
        {
            m_upperArrow->Hide();
            m_lowerArrow->Hide();
            return;
        }
        ShowAt(*m_upperArrow, {*x - ArrowSize.x / 2, -ArrowSize.y});
        ShowAt(*m_lowerArrow, {*x - ArrowSize.x / 2, m_header->GetSize().y});
    }

    void ShowAt(wxWindow& popup, wxPoint corner)
    {
        popup.Move(m_header->ClientToScreen(corner));
        popup.Show();
    }

    void Drop(wxPoint pointer)
    {
        if (!m_dragging)
        {
            End(ColumnDragOutcome::Clicked);
        }
        else if (m_target.GetResult() & CColumnLabelDragTarget::Left)
        {
            End(ColumnDragOutcome::Removed);
        }
        else
        {
            m_target.OnDropText(pointer);
            End(m_target.GetResult() & CColumnLabelDragTarget::Moved ? ColumnDragOutcome::Moved
                                                                     : ColumnDragOutcome::Clicked);
        }
    }

    void End(ColumnDragOutcome::Kind kind)
    {
        m_kind = kind;
        m_ended = true;
        m_loop.ScheduleExit();
    }

    wxWeakRef<ProfilesQelListHeaderWindow> m_header;
    const wxPoint m_start;
    CColumnLabelDragTarget m_target;
    const wxCursor m_oldCursor;
    wxWeakRef<wxWindow> m_label;
    wxWeakRef<wxWindow> m_upperArrow;
    wxWeakRef<wxWindow> m_lowerArrow;
    wxGUIEventLoop m_loop;
    bool m_dragging = false;
    bool m_ended = false;
    ColumnDragOutcome::Kind m_kind = ColumnDragOutcome::Abandoned;
};

} // namespace

ColumnDragOutcome TrackColumnDrag(ProfilesQelProfilesListCtrl& list, wxWindow& dragWindow)
{
    // After a quick click the button is up already, and there is nothing to follow.
    if (!list.GetHeaderWnd() || list.GetColumnCount() == 0 || !wxGetMouseState().LeftIsDown())
        return {};
    return ColumnDragLoop(list, dragWindow).Run();
}
