#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;
class wxFont;
class wxImageList;

/// The size of an image; 0 by 0 when there is no list or the list does not hold it.
wxSize ImageSizeIn(const wxImageList* images, int index);
/// Draws an image if the list holds it.
void DrawImage(wxImageList* images, int index, wxDC& dc, wxPoint corner);

/// Both leave the device context as they found it. `font` may be null.
void FillSolidRect(wxDC* dc, const wxRect& rect, const wxColour& colour);
void DrawText(wxDC* dc, const wxString& text, const wxRect& rect, long align, const wxFont* font,
              const wxColour& colour);

/// How far from the left something begins that leaves `room` pixels free in a column of this format.
int IndentForFormat(int format, int room);
