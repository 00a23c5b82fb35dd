#include "util/BitmapScaling.h"

#include <wx/image.h>

#include <algorithm>

namespace
{

/// Below this factor, simply dropping pixels would show.
constexpr float SmoothScalingBelow = 0.75F;

float ScaleFactor(const wxSize& size, const wxSize& box)
{
    return std::min({1.0F, static_cast<float>(box.x) / size.x, static_cast<float>(box.y) / size.y});
}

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
