#pragma once

#include <wx/bitmap.h>

/// `size`, shrunk in proportion until it fits into `box`; no side is less than a pixel.
wxSize FitIntoBox(const wxSize& size, const wxSize& box);
wxBitmap GetScaledBitmap(const wxBitmap& bitmap, const wxSize& box);
