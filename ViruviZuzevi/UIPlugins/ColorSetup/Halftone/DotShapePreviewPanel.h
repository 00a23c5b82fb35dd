#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <cstdint>

/// Paints the grey preview of a halftone dot: 100 x 100 grey values, of which the first hundred make the
/// left-most column. It borrows the values; their owner keeps them alive while they are shown.
class DotShapePreviewPanel : public wxPanel
{
public:
    DotShapePreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    /// A null buffer keeps the one shown.
    void Initialize(const uint8_t* buffer);
    const uint8_t* Buffer() const { return m_buffer; }

private:
    void OnPaint(wxPaintEvent&);

    const uint8_t* m_buffer = nullptr;
    const uint8_t* m_drawn = nullptr; ///< the buffer of m_picture
    wxBitmap m_picture;
};
