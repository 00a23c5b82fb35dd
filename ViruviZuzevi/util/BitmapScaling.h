#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

/// `size`, made smaller if it must be to fit into `box`. It keeps its shape, and at least a pixel each way.
wxSize FitIntoBox(const wxSize& size, const wxSize& box);
/// The bitmap at the size that FitIntoBox() gives.
wxBitmap GetScaledBitmap(const wxBitmap& bitmap, const wxSize& box);
/// The drawing, shown at the size that FitIntoBox() gives and so drawn sharp at every scale. It is drawn only
/// at the sizes that are asked for, and each once.
wxBitmapBundle FitDrawingIntoBox(const wxBitmapBundle& drawing, const wxSize& box);
