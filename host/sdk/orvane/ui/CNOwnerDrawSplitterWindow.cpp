#include <orvane/ui/CNOwnerDrawSplitterWindow.h>

#include <wx/dcmemory.h>

namespace
{
constexpr int TileSize = 4;
} // namespace

CNCustomSashInfo CNCustomSashInfo::Plain(const wxColour& colour)
{
    wxBitmap tile(TileSize, TileSize);
    {
        wxMemoryDC dc(tile);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(0, 0, TileSize, TileSize);
    }
    return {tile, tile};
}

CNOwnerDrawSplitterWindow::CNOwnerDrawSplitterWindow(const CNCustomSashInfo& look, wxWindow* parent,
                                                     wxWindowID id, const wxPoint& position, const wxSize& size,
                                                     long style, const wxString& name)
    : wxSplitterWindow(parent, id, position, size, style, name), m_look(look)
{
}

wxRect CNOwnerDrawSplitterWindow::GetSashRect() const
{
    if (!IsSplit() || IsSashInvisible())
        return {};
    const wxSize client = GetClientSize();
    const int position = GetSashPosition();
    return GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(position, 0, GetSashSize(), client.y)
                                              : wxRect(0, position, client.x, GetSashSize());
}

void CNOwnerDrawSplitterWindow::DrawSash(wxDC& dc)
{
    const wxBitmap& picture = m_hot && m_look.hot.IsOk() ? m_look.hot : m_look.sash;
    const wxRect sash = GetSashRect();
    if (!picture.IsOk() || sash.IsEmpty())
    {
        wxSplitterWindow::DrawSash(dc);
        return;
    }
    const wxDCClipper clip(dc, sash);
    const wxSize tile = picture.GetSize();
    for (int y = sash.y; y < sash.GetBottom() + 1; y += tile.y)
    {
        for (int x = sash.x; x < sash.GetRight() + 1; x += tile.x)
            dc.DrawBitmap(picture, x, y, false);
    }
}

void CNOwnerDrawSplitterWindow::OnEnterSash()
{
    wxSplitterWindow::OnEnterSash();
    m_hot = true;
    RefreshRect(GetSashRect());
}

void CNOwnerDrawSplitterWindow::OnLeaveSash()
{
    wxSplitterWindow::OnLeaveSash();
    m_hot = false;
    RefreshRect(GetSashRect());
}
