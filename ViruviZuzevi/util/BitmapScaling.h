#pragma once

#include <wx/bitmap.h>

/// `size`, made smaller if it must be to fit into `box`. It keeps its shape, and at least a pixel each way.
wxSize FitIntoBox(const wxSize& size, const wxSize& box);
/// The bitmap at the size that FitIntoBox() gives.
wxBitmap GetScaledBitmap(const wxBitmap& bitmap, const wxSize& box);
