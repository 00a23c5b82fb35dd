#include "util/BitmapScaling.h"

#include <wx/image.h>

#include <algorithm>
#include <vector>

namespace
{

/// Below this factor, simply dropping pixels would show.
constexpr float SmoothScalingBelow = 0.75F;

float ScaleFactor(const wxSize& size, const wxSize& box)
{
    return std::min({1.0F, static_cast<float>(box.x) / size.x, static_cast<float>(box.y) / size.y});
}

/// A drawing with another size of its own.
class FittedDrawing : public wxBitmapBundleImpl
{
public:
    FittedDrawing(const wxBitmapBundle& drawing, const wxSize& size) : m_drawing(drawing), m_size(size) {}

    wxSize GetDefaultSize() const override { return m_size; }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return m_size * scale; }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        const auto drawn = std::ranges::find(m_drawn, size, &wxBitmap::GetSize);
        if (drawn != m_drawn.end())
            return *drawn;
        // Through an image, the bitmap loses the scale factor that would show it at the drawing's own size.
        return m_drawn.emplace_back(m_drawing.GetBitmap(size).ConvertToImage());
    }

private:
    const wxBitmapBundle m_drawing;
    const wxSize m_size;
    std::vector<wxBitmap> m_drawn;
};

} // namespace

wxSize FitIntoBox(const wxSize& size, const wxSize& box)
{
    const float factor = ScaleFactor(size, box);
    return {std::max(1, static_cast<int>(size.x * factor)), std::max(1, static_cast<int>(size.y * factor))};
}

wxBitmap GetScaledBitmap(const wxBitmap& bitmap, const wxSize& box)
{
    const wxSize size = FitIntoBox(bitmap.GetSize(), box);
    if (size == bitmap.GetSize())
        return bitmap;
    const bool smooth = ScaleFactor(bitmap.GetSize(), box) < SmoothScalingBelow;
    return bitmap.ConvertToImage().Scale(size.x, size.y,
                                         smooth ? wxIMAGE_QUALITY_HIGH : wxIMAGE_QUALITY_NORMAL);
}

wxBitmapBundle FitDrawingIntoBox(const wxBitmapBundle& drawing, const wxSize& box)
{
    if (!drawing.IsOk())
        return drawing;
    return wxBitmapBundle::FromImpl(new FittedDrawing(drawing, FitIntoBox(drawing.GetDefaultSize(), box)));
}
