#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

/// Decodes a picture file that is held in memory; an invalid bitmap, and no message, when it is none.
wxBitmap CUGetBitmapFromMemory(const void* data, size_t length);
/// The same for a file, which may also be SVG. A relative `path` is looked for in `folder`.
wxBitmap CULoadBitmapFile(const wxString& path, const wxString& folder = {},
                          wxBitmapType type = wxBITMAP_TYPE_ANY);
/// An SVG file at the size that its `width` and `height` give, drawn only when a size of it is asked for;
/// an invalid bundle when the file is no such drawing.
wxBitmapBundle CULoadDrawingFile(const wxString& path, const wxString& folder = {});

/// A backdrop as large as the display. A window draws the part of it that it needs.
wxBitmap GetFullScreenGradient();

/// Composes transparent bitmaps at the display's scale. Sizes and positions are logical.
class QelBitmapFactory
{
public:
    static wxBitmap CreateTextBitmap(const wxSize& size, const wxPoint& position, const wxFont& font,
                                     const wxString& text, const wxColour& colour);
    static wxBitmap MergeBitmaps(const wxBitmap& base, const wxBitmap& overlay, const wxPoint& position);
};
