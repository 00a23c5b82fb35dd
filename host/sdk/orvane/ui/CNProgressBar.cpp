#include <orvane/ui/CNProgressBar.h>

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <algorithm>

namespace
{

constexpr int Full = 100;
constexpr double CornerRadius = 3;

const wxColour& Or(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

/// Draws what lies inside `part` of a rounded bar.
void FillPart(wxDC& dc, const wxRect& bar, const wxRect& part, const wxColour& top, const wxColour& bottom)
{
    wxGraphicsContext& context = *dc.GetGraphicsContext();
    context.PushState();
    context.Clip(part.x, part.y, part.width, part.height);
    context.SetPen(*wxTRANSPARENT_PEN);
    context.SetBrush(context.CreateLinearGradientBrush(0, bar.y, 0, bar.GetBottom(), top, bottom));
    context.DrawRoundedRectangle(bar.x, bar.y, bar.width, bar.height, CornerRadius);
    context.PopState();
}

} // namespace

CNProgressBar::CNProgressBar(CNProgressBarCustomInfo look, wxWindow* parent, wxWindowID id,
                             const wxString& label, int percent, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE), m_look(std::move(look))
{
    SetFont(m_look.font.IsOk() ? m_look.font : GetTheme().barFont);
    SetCanFocus(false);
    UpdateProgress(label, percent);
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &CNProgressBar::OnPaint, this);
}

wxVisualAttributes CNProgressBar::GetDefaultAttributes() const
{
    static const wxVisualAttributes defaults = wxControl::GetDefaultAttributes();
    return defaults;
}

void CNProgressBar::UpdateProgress(const wxString& label, int percent)
{
    m_percent = std::clamp(percent, 0, Full);
    SetLabel(label);
    Refresh();
}

std::vector<RegionAttribute> CNProgressBar::Regions() const
{
    return {{m_percent, m_look.progress.top, m_look.progress.bottom}};
}

wxSize CNProgressBar::DoGetBestClientSize() const
{
    const wxSize margins = FromDIP(wxSize(16, 4));
    return {std::max(FromDIP(Full), GetTextExtent(GetLabel()).x + margins.x), GetCharHeight() + margins.y};
}

void CNProgressBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const Theme& theme = GetTheme();
    const wxRect bar = GetClientRect();
    const wxColour& track = Or(m_look.background, theme.hoverBackground);
    const wxColour& text = Or(m_look.text, theme.text);
    dc.SetPen(Or(m_look.border, track));
    dc.SetBrush(track);
    dc.DrawRoundedRectangle(bar, CornerRadius);

    wxRect rest = bar;
    for (const RegionAttribute& region : Regions())
    {
        const int width = std::clamp(bar.width * region.percent / Full, 0, rest.width);
        const wxRect part(rest.x, rest.y, width, rest.height);
        const wxColour& top = Or(region.top, theme.accent);
        FillPart(dc, bar, part, top, Or(region.bottom, top));
        DrawLabel(dc, part, top.GetLuminance() < 0.5 ? *wxWHITE : text);
        rest.x += width;
        rest.width -= width;
    }
    DrawLabel(dc, rest, text);
}

void CNProgressBar::DrawLabel(wxDC& dc, const wxRect& part, const wxColour& colour) const
{
    if (part.IsEmpty() || GetLabel().empty())
        return;
    const wxDCClipper clipper(dc, part);
    dc.SetTextForeground(colour);
    dc.DrawLabel(GetLabel(), GetClientRect(), wxALIGN_CENTER);
}

void CNProgressBarEx::SetRegionAttributes(std::vector<RegionAttribute> regions)
{
    m_regions = std::move(regions);
    Refresh();
}

std::vector<RegionAttribute> CNProgressBarEx::Regions() const
{
    return m_regions.empty() ? CNProgressBar::Regions() : m_regions;
}
