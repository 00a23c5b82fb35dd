#pragma once

#include <wx/dc.h>

// Drawing steps that the owner-drawn controls share.

/// A bitmap's size in drawing units; nothing for an invalid one.
wxSize SizeOf(const wxBitmap& bitmap);

/// Draws a valid bitmap at `x`, half-way down `area`.
void DrawCentredVertically(wxDC& dc, const wxBitmap& bitmap, int x, const wxRect& area);
/// Draws a text at `x`, half-way down `area`.
void DrawCentredVertically(wxDC& dc, const wxString& text, int x, const wxRect& area);

/// A grey double line through the middle of `area`, along its longer side.
void DrawSeparatorLines(wxDC& dc, const wxRect& area);
