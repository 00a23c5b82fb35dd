#pragma once

#include <wx/bmpbndl.h>

#include <string>

/// An SVG drawing whose pictures are kept once drawn, in "pictures" of the user's cache folder: the next start
/// reads a picture at a size that was drawn before instead of drawing it again, which is most of what a
/// page's pictures cost. A picture is kept under the drawing's text and its size, so a drawing that changes
/// is drawn anew. What cannot be read back, or kept, is drawn.
/// An empty bundle for a text that is no drawing.
wxBitmapBundle KeptDrawing(const std::string& svg, const wxSize& defaultSize);
