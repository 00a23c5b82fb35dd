#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>

/// Gives an editor panel its colour, and puts `side` to the right of its plot, level with the grid.
void LayOutEditor(wxPanel& editor, wxWindow* plot, wxSizer* side);
