#pragma once

#include <wx/window.h>

/// Gives a window made with scroll bars (wxHSCROLL, wxVSCROLL) its bars beside what it shows, where the desktop
/// would lay them over it and show them only while it scrolls: the operator sees that there is more, and where.
void KeepScrollBarsInSight(wxWindow& window);
