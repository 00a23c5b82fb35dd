#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <cstdint>
#include <vector>

/// The preview of one coverage: 100 x 100 grey values, of which the first hundred make the left-most column,
/// and the picture of them, drawn once.
struct DotShapePreview
{
    explicit DotShapePreview(std::vector<uint8_t> values);

    std::vector<uint8_t> grey;
    wxBitmap picture;
};

/// Paints the grey preview of a halftone dot. It borrows the preview; its owner keeps it alive while it is
/// shown.
class DotShapePreviewPanel : public wxPanel
{
public:
    DotShapePreviewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    /// A null preview keeps the one shown.
    void Initialize(const DotShapePreview* preview);
    const DotShapePreview* Shown() const { return m_preview; }

private:
    void OnPaint(wxPaintEvent&);

    const DotShapePreview* m_preview = nullptr;
};
