#include "UIPlugins/Backup/Wizard/LeftNavigationPanel.h"

#include <orvane/appdata/ResourceService.h>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{

constexpr int UsualPointSize = 12;
constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;

// Where the steps are drawn, in logical pixels: one row each.
constexpr int FirstBaseline = 24;
constexpr int RowHeight = 25;
constexpr int BitmapLeft = 10;
constexpr int LabelLeft = 30;
constexpr int RaiseAboveBaseline = 14;

// The colour at the foot of the background picture, for a list taller than it.
const wxColour BackgroundColour(0x1B, 0x23, 0x2E);

} // namespace

LeftNavigationPanel::LeftNavigationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_separator(GetBitmapResource("backup_separation_12.png"))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(BackgroundColour);
    SetForegroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &LeftNavigationPanel::OnPaint, this);
}

void LeftNavigationPanel::AddLeftSummaryInfo(const wxString& label, const wxString& text)
{
    m_steps.push_back({label, text, m_pending, GetFont(UsualPointSize, NormalWeight)});
    Refresh();
}

void LeftNavigationPanel::SetLeftSummaryBitmaps(const wxBitmap& visited, const wxBitmap& pending,
                                                const wxBitmap& current)
{
    m_visited = visited;
    m_pending = pending;
    m_current = current;
    for (SummaryInfo& step : m_steps)
        step.bitmap = BitmapOf(step.state);
    Refresh();
}

void LeftNavigationPanel::SetLeftSummaryBackgroundImage(const wxBitmap& background)
{
    m_background = background;
    m_scaledBackground = wxBitmap();
    Refresh();
}

const wxBitmap& LeftNavigationPanel::BitmapOf(SummaryInfo::State state) const
{
    switch (state)
    {
    case SummaryInfo::State::Visited:
        return m_visited;
    case SummaryInfo::State::Current:
        return m_current;
    case SummaryInfo::State::Pending:
        break;
    }
    return m_pending;
}

void LeftNavigationPanel::UpdateSummary(size_t previous, size_t current)
{
    m_previousStep = previous;
    m_currentStep = current;
    const wxFont bold = GetFont(UsualPointSize, BoldWeight);
    if (current < m_steps.size())
    {
        m_steps[current].state = SummaryInfo::State::Current;
        m_steps[current].bitmap = m_current;
        m_steps[current].font = bold;
    }
    if (previous < m_steps.size() && previous != current)
    {
        // A step left backward is pending again, but stays bold: it has been seen.
        SummaryInfo& step = m_steps[previous];
        step.state = previous < current ? SummaryInfo::State::Visited : SummaryInfo::State::Pending;
        step.bitmap = BitmapOf(step.state);
        step.font = bold;
    }
    Refresh();
}

void LeftNavigationPanel::MarkNotDone(size_t step)
{
    if (step >= m_steps.size() || step == m_currentStep)
        return;
    m_steps[step].state = SummaryInfo::State::Pending;
    m_steps[step].bitmap = BitmapOf(SummaryInfo::State::Pending);
    Refresh();
}

wxFont LeftNavigationPanel::GetFont(int pointSize, int weight) const
{
    if (pointSize == -1 || weight == -1)
    {
        pointSize = UsualPointSize;
        weight = NormalWeight;
    }
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(pointSize);
    font.SetNumericWeight(weight);
    return font;
}

void LeftNavigationPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_background.IsOk())
    {
        // The picture covers the whole list, however tall the wizard makes it.
        const wxSize size = GetClientSize();
        if (!m_scaledBackground.IsOk() || m_scaledBackground.GetSize() != size)
            m_scaledBackground =
                wxBitmap(m_background.ConvertToImage().Rescale(std::max(size.x, 1), std::max(size.y, 1),
                                                               wxIMAGE_QUALITY_HIGH));
        dc.DrawBitmap(m_scaledBackground, 0, 0, true);
    }

    dc.SetTextForeground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (size_t i = 0; i < m_steps.size(); ++i)
    {
        const SummaryInfo& step = m_steps[i];
        const int baseline = FromDIP(FirstBaseline + RowHeight * static_cast<int>(i));
        const int top = baseline - FromDIP(RaiseAboveBaseline);
        dc.SetFont(step.font);
        if (step.bitmap.IsOk())
            dc.DrawBitmap(step.bitmap, FromDIP(BitmapLeft), top, true);
        // Centre the text on the bitmap's row, whatever the font's height.
        const int bitmapHeight = step.bitmap.IsOk() ? static_cast<int>(step.bitmap.GetLogicalHeight()) : 0;
        const int textTop = top + (bitmapHeight - dc.GetCharHeight()) / 2;
        dc.DrawText(step.label, FromDIP(LabelLeft), textTop);
        if (i + 1 < m_steps.size() && m_separator.IsOk())
            dc.DrawBitmap(m_separator, FromDIP(BitmapLeft), baseline, true);
    }
}
