#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"

#include "util/VyrHelper.h"

#include <corvelle/custom_curves.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr int LeastSide = 440;
constexpr int NameWidth = 250;

// The distances of the texts from the plot.
constexpr int NameGap = 10;
constexpr int NumberGap = 4;
constexpr int InputTitleGap = 20;
constexpr int OutputTitleGap = 26; ///< its descenders point at the numbers

constexpr double ActiveCurveWidth = 2.5;
constexpr double CurveWidth = 1.5;
constexpr double EdgeWidth = 0.75;

/// A middle grey, on which all four inks stand out.
constexpr unsigned char PlotGrey = 190;
constexpr unsigned char GridGrey = 165;
constexpr unsigned char FrameGrey = 128;

wxColour Grey(unsigned char level)
{
    return {level, level, level};
}

wxRealPoint ExtentOf(const wxGraphicsContext& gc, const wxString& text)
{
    wxRealPoint extent;
    gc.GetTextExtent(text, &extent.x, &extent.y);
    return extent;
}

void DrawBelow(wxGraphicsContext& gc, const wxString& text, wxPoint anchor)
{
    gc.DrawText(text, anchor.x - ExtentOf(gc, text).x / 2, anchor.y);
}

/// The text reads upwards.
void DrawLeftOf(wxGraphicsContext& gc, const wxString& text, wxPoint anchor)
{
    const wxRealPoint extent = ExtentOf(gc, text);
    gc.DrawText(text, anchor.x - extent.y, anchor.y + extent.x / 2, std::numbers::pi / 2);
}

void StrokeLine(wxGraphicsContext& gc, wxPoint from, wxPoint to)
{
    gc.StrokeLine(from.x, from.y, to.x, to.y);
}

/// The line through the samples, without the corners that nobody could see. Stroking costs by the corner.
std::vector<wxPoint2DDouble> LineThrough(std::span<const float> samples, const wxRect& plot)
{
    constexpr double GreatestDrift = 0.3; // pixels off the tangent; the line is off by a quarter of that
    const double stride = double(plot.width) / (samples.size() - 1);
    const auto y = [&](size_t i) { return plot.y + (1.0 - samples[i]) * plot.height; };

    std::vector<wxPoint2DDouble> line{{double(plot.x), y(0)}};
    size_t corner = 0;
    for (size_t i = 1; i < samples.size(); ++i)
    {
        const double onTangent = y(corner) + (y(corner + 1) - y(corner)) * (i + 1 - corner);
        if (i + 1 < samples.size() && std::abs(y(i + 1) - onTangent) <= GreatestDrift)
            continue;
        line.emplace_back(plot.x + i * stride, y(i));
        corner = i;
    }
    return line;
}

} // namespace

CurvePlot::CurvePlot(wxWindow* parent, wxWindowID id, ColorEditorCurvesTogglePanel& toggles,
                     const wxString& name, const wxString& inputTitle, const wxString& outputTitle)
    : m_toggles(toggles), m_inputTitle(inputTitle), m_outputTitle(outputTitle)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(LeastSide, LeastSide)),
           wxTAB_TRAVERSAL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, name);
    Bind(wxEVT_PAINT, &CurvePlot::OnPaint, this);
    const auto forgetBackdrop = [this](wxEvent& event) {
        m_backdrop = wxBitmap();
        event.Skip();
    };
    Bind(wxEVT_SYS_COLOUR_CHANGED, forgetBackdrop);
    Bind(wxEVT_DPI_CHANGED, forgetBackdrop);
    toggles.Bind(EVT_SEPARATIONS_CHANGED, &CurvePlot::OnSeparationsChanged, this);
}

void CurvePlot::SetDataSet(DObj dataSet)
{
    m_dataSet = dataSet;
    Reset();
}

void CurvePlot::UpdateCurves()
{
    m_sampledWidth = 0;
    Refresh(false);
}

void CurvePlot::UpdateCurve(int channel)
{
    // Sampling all four takes a good part of a frame, and a drag changes one.
    const int width = m_sampledWidth;
    const CurveSize size{1, width};
    if (width == 0 || m_curves.empty() ||
        CreateNthCustomCurve(&m_curves[channel * width], channel, m_dataSet, &size) != CVL_OK)
        m_sampledWidth = 0;
    Refresh(false);
}

void CurvePlot::SetProfileName(const wxString& name)
{
    m_profileName = name;
    m_backdrop = wxBitmap();
    Refresh(false);
}

wxPoint2DDouble CurvePlot::PixelOf(CurvePoint point) const
{
    const wxRect plot = PlotRect();
    return {plot.x + point.x * plot.width, plot.y + (1 - point.y) * plot.height};
}

std::span<const float> CurvePlot::GetSamples(int channel) const
{
    const int width = PlotRect().width;
    if (!m_dataSet || width < 2)
        return {};

    if (width != m_sampledWidth)
    {
        m_sampledWidth = width;
        m_curves.resize(SeparationCount * width);
        if (DSETAPI_ComputeCustomCurvesNChannel(m_dataSet, SeparationCount, width, m_curves.data()) != CVL_OK)
            m_curves.clear();
    }
    return m_curves.empty() ? std::span<float>() : std::span(m_curves).subspan(channel * width, width);
}

int CurvePlot::ActiveChannel() const
{
    const auto* active = m_toggles.GetActiveToggleButton();
    return active ? active->GetIndex() : NoChannel;
}

std::vector<int> CurvePlot::VisibleChannels() const
{
    unsigned count = 0;
    DSETAPI_GetDObjNumChannels(m_dataSet, &count);

    std::vector<int> channels;
    for (int channel = 0; channel < std::min<int>(count, SeparationCount); ++channel)
    {
        if (m_toggles.GetToggleButtonAtIndex(channel)->IsCurveVisible())
            channels.push_back(channel);
    }
    return channels;
}

std::vector<int> CurvePlot::ComputeLaydownOrder() const
{
    std::vector<int> order = VisibleChannels();
    if (IsFirstChannelOnTop())
        std::ranges::reverse(order);
    std::ranges::stable_partition(order,
                                  [active = ActiveChannel()](int channel) { return channel != active; });
    return order;
}

wxPoint CurvePlot::GridPoint(int inputStep, int outputStep) const
{
    const wxPoint2DDouble pixel = PixelOf({float(inputStep) / GridSteps, float(outputStep) / GridSteps});
    return {wxRound(pixel.m_x), wxRound(pixel.m_y)};
}

void CurvePlot::DrawGridLines(wxGraphicsContext& gc, wxPenStyle style) const
{
    gc.SetPen(wxPen(Grey(style == wxPENSTYLE_SOLID ? GridGrey : FrameGrey), 1, style));
    for (int step = 1; step < GridSteps; ++step)
    {
        StrokeLine(gc, GridPoint(step, 0), GridPoint(step, GridSteps));
        StrokeLine(gc, GridPoint(0, step), GridPoint(GridSteps, step));
    }
}

void CurvePlot::DrawTicks(wxGraphicsContext& gc, const wxColour& colour, int length) const
{
    const int reach = FromDIP(length);
    const auto tick = [&](wxPoint from, wxSize inwards) { StrokeLine(gc, from, from + inwards * reach); };
    gc.SetPen(colour);
    for (int step = 1; step < GridSteps; ++step)
    {
        tick(GridPoint(step, 0), {0, -1});
        tick(GridPoint(step, GridSteps), {0, 1});
        tick(GridPoint(0, step), {1, 0});
        tick(GridPoint(GridSteps, step), {-1, 0});
    }
}

void CurvePlot::DrawLabels(wxGraphicsContext& gc) const
{
    const Theme& theme = GetTheme("Dialog");
    const auto below = [&](int step, int gap) { return GridPoint(step, 0) + wxSize(0, FromDIP(gap)); };
    const auto leftOf = [&](int step, int gap) { return GridPoint(0, step) - wxSize(FromDIP(gap), 0); };

    gc.SetFont(theme.smallFont, theme.secondaryText);
    for (int step = 0; step <= GridSteps; ++step)
    {
        DrawBelow(gc, wxString::Format("%d", step * 100 / GridSteps), below(step, NumberGap));
        DrawLeftOf(gc, OutputLabel(step), leftOf(step, NumberGap));
    }

    gc.SetFont(theme.labelFont, theme.text);
    DrawBelow(gc, m_inputTitle, below(GridSteps / 2, InputTitleGap));
    DrawLeftOf(gc, m_outputTitle, leftOf(GridSteps / 2, OutputTitleGap));

    gc.SetFont(theme.headingFont, theme.titleText);
    const wxString name = VyrHelper::TruncateLongName(m_profileName, TruncateType::End, this,
                                                      FromDIP(NameWidth), nullptr, &theme.headingFont);
    const wxPoint corner = GridPoint(0, GridSteps);
    gc.DrawText(name, corner.x, corner.y - FromDIP(NameGap) - ExtentOf(gc, name).y);
}

void CurvePlot::DrawCurve(wxGraphicsContext& gc, int channel) const
{
    const std::span<const float> samples = GetSamples(channel);
    if (samples.empty())
        return;

    const std::vector<wxPoint2DDouble> line = LineThrough(samples, PlotRect());
    const auto stroke = [&](const wxColour& colour, double width) {
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour, width * FromDIP(1))));
        gc.StrokeLines(line.size(), line.data());
    };
    const double width = channel == ActiveChannel() ? ActiveCurveWidth : CurveWidth;
    stroke(EdgeColour(), width + 2 * EdgeWidth);
    stroke(CurveColour(channel), width);
}

wxColour CurvePlot::EdgeColour()
{
    constexpr unsigned char Opacity = 80;
    return {0, 0, 0, Opacity};
}

const wxBitmap& CurvePlot::Backdrop() const
{
    const wxSize size = GetClientSize();
    const double scale = GetContentScaleFactor();
    if (m_backdrop.IsOk() && m_backdrop.GetDIPSize() == size && m_backdrop.GetScaleFactor() == scale)
        return m_backdrop;

    m_backdrop.CreateWithDIPSize(size, scale);
    wxMemoryDC dc(m_backdrop);
    dc.SetBackground(GetTheme("Dialog").background);
    dc.Clear();
    const wxRect plot = PlotRect();
    if (plot.IsEmpty())
        return m_backdrop;

    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    DrawLabels(*gc);
    gc->DisableOffset();
    gc->Translate(0.5, 0.5);
    gc->SetPen(Grey(FrameGrey));
    gc->SetBrush(Grey(PlotGrey));
    gc->DrawRectangle(plot.x, plot.y, plot.width, plot.height);
    return m_backdrop;
}

void CurvePlot::OnPaint(wxPaintEvent&)
{
    wxPaintDC window(this);
    const wxBitmap& backdrop = Backdrop();
    if (PlotRect().IsEmpty())
        return window.DrawBitmap(backdrop, 0, 0);

    if (!m_frame.IsOk() || m_frame.GetDIPSize() != backdrop.GetDIPSize() ||
        m_frame.GetScaleFactor() != backdrop.GetScaleFactor())
        m_frame.CreateWithDIPSize(backdrop.GetDIPSize(), backdrop.GetScaleFactor());
    {
        wxMemoryDC dc(m_frame);
        dc.DrawBitmap(backdrop, 0, 0);
        // From here on a coordinate means the middle of its pixel, whatever the width of the pen.
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->DisableOffset();
        gc->Translate(0.5, 0.5);
        DrawGrid(*gc);
        for (const int channel : ComputeLaydownOrder())
            DrawCurve(*gc, channel);
    }
    window.DrawBitmap(m_frame, 0, 0);
}
