#include "controls/ImageTextButton.h"

#include "controls/Drawing.h"

#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>
#include <wx/settings.h>

wxDEFINE_EVENT(cnEVENT_IMAGETEXTBUTTONCLICK, wxCommandEvent);

namespace
{

constexpr int IconGap = 2;

} // namespace

ImageTextButton::ImageTextButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style, const wxString& name)
    : AUTLButtonT(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, name)
{
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &ImageTextButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ImageTextButton::OnMouseLeftDown, this);
}

void ImageTextButton::SetText(const wxString& text)
{
    SetLabel(text);
    Refresh();
}

void ImageTextButton::SetBitmap(const wxBitmap& icon, ImageAlign align)
{
    m_icon = icon;
    m_align = align;
    Refresh();
}

void ImageTextButton::SetBackGroundBitmap(const wxBitmap& tile)
{
    m_tile = tile;
    Refresh();
}

void ImageTextButton::SetForeGroundColor(const wxColour& colour)
{
    m_textColour = colour;
    Refresh();
}

void ImageTextButton::SetBackGroundColor(const wxColour& colour)
{
    m_background = colour;
    Refresh();
}

void ImageTextButton::SetAsSeparator()
{
    m_separator = true;
    Refresh();
}

void ImageTextButton::DrawSeparator(wxDC& dc) const
{
    DrawSeparatorLines(dc, GetClientRect());
}

void ImageTextButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_separator)
        return DrawSeparator(dc);

    const wxRect area = GetClientRect();
    if (m_tile.IsOk())
        CUPaintDC::bitmapRepeat(dc, m_tile, area, false, true);
    else
        CUPaintDC::Fill(dc, area, m_background);

    const int iconWidth = m_icon.IsOk() ? SizeOf(m_icon).x + IconGap : 0;
    const bool iconFirst = m_align == ImageAlign::IconFirst;
    dc.SetFont(GetFont());
    // A button that cannot be pressed reads half as strong.
    const auto half = [&](unsigned char text, unsigned char back) {
        return static_cast<unsigned char>((text + back) / 2);
    };
    dc.SetTextForeground(IsEnabled() ? m_textColour
                                     : wxColour(half(m_textColour.Red(), m_background.Red()),
                                                half(m_textColour.Green(), m_background.Green()),
                                                half(m_textColour.Blue(), m_background.Blue())));
    DrawCentredVertically(dc, GetLabel(), iconFirst ? iconWidth : 0, area);
    DrawCentredVertically(dc, m_icon, iconFirst ? 0 : area.width - iconWidth, area);
}

void ImageTextButton::OnMouseLeftDown(wxMouseEvent&)
{
    wxCommandEvent click(cnEVENT_IMAGETEXTBUTTONCLICK, GetId());
    click.SetString(GetLabel().Trim());
    GetParent()->GetEventHandler()->AddPendingEvent(click);
}
