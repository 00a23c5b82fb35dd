/*
 * Draws the curves with their points, and turns pointer, keyboard and typed input into edits of
 * the data set. Points are held as fractions from 0 to 1, while the read-out, the keys and the
 * brightness steps use whole percents. A selected index is remembered for each channel and can go
 * stale, so it is read through SelectedPoint, which checks it. Edits that succeed end in
 * FinishChange, which recomputes, repaints and raises EVT_CURVES_EDITED. Arrow keys only add to
 * m_pendingMove, which is applied when the application is idle.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurves.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesCoordPanel.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Brightness.h"

#include <corvelle/points.h>

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

wxDEFINE_EVENT(EVT_CURVES_EDITED, wxCommandEvent);

namespace
{

// How near the pointer has to be, as a fraction of an axis.
constexpr float PickRadius = 0.04f;
// Hovering already changes the selection, so it needs a closer approach than a click: 8 pixels
// against 16 on an axis of 400.
constexpr float HoverRadius = 0.02f;
// A click this near a curve, but not near one of its points, adds a point.
constexpr float CurveRadius = 0.02f;

// The radii of the marks on the points.
constexpr double PointRadius = 3;
constexpr double ActivePointRadius = 4;
constexpr double SelectionRadius = 8;
/// A mark's centre lies on a quarter of a device pixel.
constexpr int MarkSteps = 4;

constexpr int TickLength = 2;
constexpr int LargeKeyStep = 10;

int ToPercent(float fraction)
{
    // Rounds instead of cutting off: 0.296 becomes 30, not 29.
    return wxRound(fraction * 100);
}

float FromPercent(int percent)
{
    return percent / 100.0;
}

} // namespace

ColorEditorCurves::ColorEditorCurves(wxWindow* parent, wxWindowID id, ColorEditorCurvesTogglePanel& toggles,
                                     ColorEditorCurvesCoordPanel& readOut)
    : CurvePlot(parent, id, toggles, wxPanelNameStr, _("Input") + " %", _("Output") + " %"),
      m_readOut(readOut)
{
    // Relies on NoPoint lying beyond any real index, since SelectedPoint only compares with the
    // number of points.
    m_selectedPoint.fill(NoPoint);

    Bind(wxEVT_ENTER_WINDOW, &ColorEditorCurves::OnEnter, this);
    Bind(wxEVT_LEFT_DOWN, &ColorEditorCurves::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { EndDrag(); });
    Bind(wxEVT_MOTION, &ColorEditorCurves::OnMotion, this);
    // The capture is already gone here, so only the flag is cleared and nothing is released.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
    Bind(wxEVT_CHAR, &ColorEditorCurves::OnChar, this);
    Bind(wxEVT_IDLE, &ColorEditorCurves::OnIdle, this);
}

void ColorEditorCurves::Reset()
{
    CurvePlot::Reset();
    m_selectedPoint.fill(NoPoint);
    EndDrag();
    ShowSelection();
}

// Drawing

wxRect ColorEditorCurves::PlotRect() const
{
    // 5% of the side plus 22.5, cut to whole pixels. A client area of 400 by 300 gets margins of
    // 42 and 37, which leaves a plot of 315 by 225. In a very small window the plot is empty,
    // which ValuesAt checks for.
    const auto margin = [](int side) { return static_cast<int>(side * 0.05f + 22.5f); };
    const wxSize size = GetClientSize();
    const wxSize margins(margin(size.x), margin(size.y));
    return {wxPoint() + margins, size - 2 * margins - wxSize(1, 1)};
}

wxColour ColorEditorCurves::CurveColour(int channel) const
{
    return Toggles().GetToggleButtonAtIndex(channel)->GetColor();
}

wxString ColorEditorCurves::OutputLabel(int step) const
{
    // The input's 0 serves both axes.
    return step == 0 ? wxString() : wxString::Format("%d", step * 100 / GridSteps);
}

void ColorEditorCurves::DrawGrid(wxGraphicsContext& gc) const
{
    DrawGridLines(gc, wxPENSTYLE_SOLID);
    if (const int active = ActiveChannel(); active != NoChannel)
        DrawTicks(gc, CurveColour(active), TickLength);
}

void ColorEditorCurves::DrawCurve(wxGraphicsContext& gc, int channel) const
{
    // The line goes first, so that the marks lie on top of it.
    CurvePlot::DrawCurve(gc, channel);

    const auto fill = [&](std::span<const wxPoint2DDouble> centres, double radius, const wxColour& colour) {
        wxGraphicsPath path = gc.CreatePath();
        for (const wxPoint2DDouble centre : centres)
            path.AddCircle(centre.m_x, centre.m_y, radius * FromDIP(1));
        gc.SetBrush(colour);
        gc.FillPath(path, wxWINDING_RULE);
    };
    const auto stamp = [&](std::span<const wxPoint2DDouble> centres, double radius, const wxColour& colour) {
        for (const wxPoint2DDouble centre : centres)
            StampMark(gc, centre, radius * FromDIP(1), colour);
    };

    const bool active = channel == ActiveChannel();
    // Other channels keep their selected index too, but only the active one shows it.
    if (const auto selected = active ? SelectedPoint() : std::nullopt)
    {
        const wxPoint2DDouble centre = PixelOf(*selected);
        // A disc of radius 9 under a white one of radius 7 leaves a ring two units wide around the
        // mark.
        fill({&centre, 1}, SelectionRadius + 1, CurveColour(channel));
        fill({&centre, 1}, SelectionRadius - 1, *wxWHITE);
    }

    std::vector<wxPoint2DDouble> centres;
    for (const CurvePoint point : ReadCurve(GetDataSet(), channel))
        centres.push_back(PixelOf(point));
    const double radius = active ? ActivePointRadius : PointRadius;
    // All rims are stamped before any mark, so the rim of one point cannot cover the mark of its
    // neighbour.
    if (active)
        stamp(centres, ActivePointRadius + 1, EdgeColour());
    stamp(centres, radius, CurveColour(channel));
}

void ColorEditorCurves::StampMark(wxGraphicsContext& gc, wxPoint2DDouble centre, double radius,
                                  const wxColour& colour) const
{
    // A plot has hundreds of marks. Filling each circle takes a good part of a frame, and copying one takes
    // little; its centre moves by an eighth of a device pixel at most.
    const double scale = GetContentScaleFactor();
    // Steps per logical pixel: 4 at a scale of 1, and 8 at a scale of 2, which is still a quarter
    // of a device pixel.
    const int steps = wxRound(MarkSteps * scale);
    const int margin = std::ceil(radius) + 2;
    const int side = 2 * margin + 1;
    // Splits a coordinate into a whole pixel and a step. Rounding may reach a full pixel, which is
    // carried: with 4 steps, 10.9 gives step 4, so the pixel becomes 11 and the modulo below turns
    // the step into 0.
    const auto split = [&](double at, int& step) {
        const double whole = std::floor(at);
        step = wxRound((at - whole) * steps);
        return int(whole) + step / steps;
    };
    int stepX = 0;
    int stepY = 0;
    const int x = split(centre.m_x, stepX);
    const int y = split(centre.m_y, stepY);
    stepX %= steps;
    stepY %= steps;

    // Both steps are below `steps` by now, so the packed number is unique: with 4 steps, 3 and 1
    // give 13. The scale is part of the key because the bitmap is made for it.
    const MarkKey key{radius, colour.GetRGBA(), scale, stepX * steps + stepY};
    auto mark = m_marks.find(key);
    if (mark == m_marks.end())
    {
        // The bitmap is sized in device pixels. A radius of 4 has a margin of 6 and a side of 13,
        // which makes 26 pixels at a scale of 2.
        const int pixels = wxRound(side * scale);
        wxImage clear(pixels, pixels);
        clear.InitAlpha();
        std::fill_n(clear.GetAlpha(), pixels * pixels, wxIMAGE_ALPHA_TRANSPARENT);
        wxBitmap bitmap(clear, 32, scale);
        {
            // The inner scope ends the drawing and frees the bitmap from the DC before it is
            // converted below.
            wxMemoryDC dc(bitmap);
            const std::unique_ptr<wxGraphicsContext> markGc(wxGraphicsContext::Create(dc));
            markGc->SetPen(*wxTRANSPARENT_PEN);
            markGc->SetBrush(colour);
            wxGraphicsPath path = markGc->CreatePath();
            path.AddCircle(margin + 0.5 + double(stepX) / steps, margin + 0.5 + double(stepY) / steps,
                           radius);
            markGc->FillPath(path);
        }
        mark = m_marks.emplace(key, gc.CreateBitmap(bitmap)).first;
    }
    // The half pixel taken off here cancels the one added to the circle's centre, so the mark
    // lands on the whole pixel plus its step.
    gc.DrawBitmap(mark->second, x - margin - 0.5, y - margin - 0.5, side, side);
}

// The selection

std::optional<CurvePoint> ColorEditorCurves::SelectedPoint() const
{
    const int channel = ActiveChannel();
    const CurvePoints points = ReadCurve(GetDataSet(), channel);
    // The channel is tested first, because NoChannel must not be used as an index. An index that
    // no longer fits the curve counts as no selection.
    if (channel == NoChannel || m_selectedPoint[channel] >= points.size())
        return std::nullopt;
    return points[m_selectedPoint[channel]];
}

void ColorEditorCurves::Select(int channel, unsigned index)
{
    m_selectedPoint[channel] = index;
    // ShowSelection reads the active channel, so the row has to be activated before it.
    Toggles().Activate(*Toggles().GetToggleButtonAtIndex(channel));
    ShowSelection();
}

void ColorEditorCurves::ShowSelection()
{
    if (const auto point = SelectedPoint())
        m_readOut.SetValues(ToPercent(point->x), ToPercent(point->y));
    else
        m_readOut.ClearValues();
    Refresh(false);
}

void ColorEditorCurves::SetNextActive(bool nextCurve, bool forward)
{
    const int channel = ActiveChannel();
    if (channel == NoChannel)
        return;
    if (nextCurve)
        ActivateNextCurve(channel, forward);
    else
        SelectNextPoint(channel, forward);
}

void ColorEditorCurves::SelectNextPoint(int channel, bool forward)
{
    const unsigned count = ReadCurve(GetDataSet(), channel).size();
    if (count < 2)
        return;

    const unsigned last = count - 1;
    // May be NoPoint or stale. Going forward then starts at the first point, and going back at the
    // last. With 5 points, 4 is followed by 0, and 0 is preceded by 4.
    const unsigned selected = m_selectedPoint[channel];
    if (forward)
        Select(channel, selected < last ? selected + 1 : 0);
    else
        Select(channel, selected > 0 && selected <= last ? selected - 1 : last);
}

void ColorEditorCurves::ActivateNextCurve(int channel, bool forward)
{
    for (int distance = 1; distance < SeparationCount; ++distance)
    {
        // Adding SeparationCount - distance steps back without a negative remainder: with a count
        // of 4, one back from 0 is 3. The current channel is not tried, so nothing happens when no
        // other curve is visible.
        const int next = (channel + (forward ? distance : SeparationCount - distance)) % SeparationCount;
        if (auto& row = *Toggles().GetToggleButtonAtIndex(next); row.IsCurveVisible())
            return Toggles().Activate(row);
    }
}

// Changes

void ColorEditorCurves::MoveSelectedPoint(CurvePoint target)
{
    // Callers make sure that a point is selected, since the channel is used as an index unchecked.
    // The index is passed by address, so the call can update it.
    const int channel = ActiveChannel();
    if (DSETAPI_ModifyPoint(GetDataSet(), channel, &m_selectedPoint[channel],
                            std::clamp(target.x, 0.0f, 1.0f), std::clamp(target.y, 0.0f, 1.0f),
                            PointTolerance) == DSET_OK)
        FinishChange(channel);
}

void ColorEditorCurves::DeleteSelectedPoint()
{
    if (!SelectedPoint())
        return;
    const int channel = ActiveChannel();
    const unsigned index = m_selectedPoint[channel];
    // The first and the last point hold the ends of the curve and are not deleted.
    if (index == 0 || index + 1 == ReadCurve(GetDataSet(), channel).size())
        return;

    // The index stays, and so selects the point that followed.
    if (DSETAPI_RemoveSinglePoint(GetDataSet(), channel, index) == DSET_OK)
    {
        // Arrow steps that were meant for the deleted point must not move the one now selected.
        m_pendingMove = {};
        FinishChange(channel);
    }
}

void ColorEditorCurves::UpdatePending()
{
    // Cleared even when nothing is selected, so that old steps cannot move a point that is picked
    // later. Five presses to the right and one up arrive as a single move of +0.05 and +0.01.
    const wxPoint move = std::exchange(m_pendingMove, {});
    if (move == wxPoint())
        return;
    if (const auto point = SelectedPoint())
        MoveSelectedPoint({point->x + FromPercent(move.x), point->y + FromPercent(move.y)});
}

void ColorEditorCurves::ChangeCoordinate(int value, bool isInput)
{
    // Works on a copy of the point, so the other coordinate goes back unrounded.
    if (auto point = SelectedPoint())
    {
        (isInput ? point->x : point->y) = FromPercent(value);
        MoveSelectedPoint(*point);
    }
}

void ColorEditorCurves::OnBrightness(int step, bool positive)
{
    for (const int channel : VisibleChannels())
        ShiftCurve(GetDataSet(), channel, positive ? step : -step);
    // Called once for all the curves, so there is one repaint and one event.
    FinishChange();
}

void ColorEditorCurves::FinishChange(int channel)
{
    if (channel == NoChannel)
        UpdateCurves();
    else
        UpdateCurve(channel);
    ShowSelection();
    // Paints at once, so that the curve keeps up with the pointer during a drag.
    Update();

    wxCommandEvent event(EVT_CURVES_EDITED, GetId());
    // Handled before this returns, and passed up to the parent windows, where the editor panel
    // listens.
    ProcessWindowEvent(event);
}

// The pointer and the keyboard

std::optional<CurvePoint> ColorEditorCurves::ValuesAt(wxPoint pixel) const
{
    const wxRect plot = PlotRect();
    if (plot.IsEmpty())
        return std::nullopt;

    // Snaps to whole percents and clamps to the plot, so a drag past the border holds the point at
    // the edge. 100 pixels into a width of 315 give 0.32.
    const auto value = [](int distance, int length) {
        return FromPercent(ToPercent(std::clamp(float(distance) / length, 0.0f, 1.0f)));
    };
    // Pixel rows count downwards and output upwards, so y is measured from the bottom edge.
    return CurvePoint{value(pixel.x - plot.x, plot.width),
                      value(plot.y + plot.height - pixel.y, plot.height)};
}

std::optional<unsigned> ColorEditorCurves::FindPoint(int channel, CurvePoint near, float radius) const
{
    unsigned index = 0;
    if (DSETAPI_FindClosestPoint(GetDataSet(), channel, &index, near.x, near.y, radius) != DSET_OK)
        return std::nullopt;
    return index;
}

bool ColorEditorCurves::IsOnCurve(int channel, CurvePoint point) const
{
    const std::span<const float> samples = GetSamples(channel);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        // Measures the distance to the samples, not to the lines between them. Dividing by their
        // number puts the last one just short of 1.
        if (std::hypot(float(i) / samples.size() - point.x, samples[i] - point.y) < CurveRadius)
            return true;
    }
    return false;
}

// Changes the data set when it succeeds, so the caller has to finish the change. A nearby point
// jumps to the target; failing that, a click on the curve adds one.
std::optional<unsigned> ColorEditorCurves::PickPoint(int channel, CurvePoint target)
{
    const auto near = FindPoint(channel, target, PickRadius);
    if (!near && !IsOnCurve(channel, target))
        return std::nullopt;

    unsigned index = near.value_or(0);
    // Both functions take the same arguments. The index tells the first which point to move, and
    // receives the new point's place from the second.
    const auto place = near ? DSETAPI_ModifyPoint : DSETAPI_AddSinglePoint;
    if (place(GetDataSet(), channel, &index, target.x, target.y, PointTolerance) != DSET_OK)
        return std::nullopt;
    return index;
}

void ColorEditorCurves::HoverOver(CurvePoint point)
{
    const std::vector<int> order = ComputeLaydownOrder();
    // The curve laid down last is tried first. When no point is near, the previous selection
    // stays.
    for (const int channel : std::views::reverse(order))
    {
        if (const auto index = FindPoint(channel, point, HoverRadius))
            return Select(channel, *index);
    }
}

void ColorEditorCurves::OnEnter(wxMouseEvent& event)
{
    // The arrow keys then work without a click, which would move a point. Another application keeps the
    // focus.
    if (FindFocus())
        SetFocus();
    // Selects a point under the pointer without waiting for the next motion.
    OnMotion(event);
}

void ColorEditorCurves::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    // Capturing the mouse twice is an error in wxWidgets, so a drag that is still open is closed
    // first.
    EndDrag();
    const auto target = ValuesAt(event.GetPosition());
    if (!target)
        return;

    const std::vector<int> order = ComputeLaydownOrder();
    for (const int channel : std::views::reverse(order))
    {
        // Picking already edits the curve, so the search must stop at the first channel that
        // accepts the click.
        if (const auto index = PickPoint(channel, *target))
        {
            // Keeps the motion events coming when the pointer leaves the canvas during the drag.
            CaptureMouse();
            m_dragging = true;
            Select(channel, *index);
            return FinishChange(channel);
        }
    }
}

void ColorEditorCurves::EndDrag()
{
    // Releasing a capture that is not held is an error, and this is also called when no drag is
    // going on.
    if (HasCapture())
        ReleaseMouse();
    m_dragging = false;
}

void ColorEditorCurves::OnMotion(wxMouseEvent& event)
{
    const auto point = ValuesAt(event.GetPosition());
    if (!point)
        return;

    // Ends a drag whose button release never arrived here, or whose point is gone.
    // MoveSelectedPoint below depends on this check.
    if (!event.LeftIsDown() || !SelectedPoint())
        EndDrag();
    if (m_dragging)
        MoveSelectedPoint(*point);
    else
        HoverOver(*point);
}

void ColorEditorCurves::OnChar(wxKeyEvent& event)
{
    // In percent: 1, or 10 with Shift.
    const int step = event.ShiftDown() ? LargeKeyStep : 1;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        m_pendingMove.x -= step;
        break;
    case WXK_RIGHT:
        m_pendingMove.x += step;
        break;
    case WXK_UP:
        m_pendingMove.y += step;
        break;
    case WXK_DOWN:
        m_pendingMove.y -= step;
        break;
    case WXK_DELETE:
        DeleteSelectedPoint();
        break;
    default:
        // Keys that are not used here stay available to other handlers.
        event.Skip();
    }
}

void ColorEditorCurves::OnIdle(wxIdleEvent& event)
{
    UpdatePending();
    // Lets the normal idle processing go on.
    event.Skip();
}
