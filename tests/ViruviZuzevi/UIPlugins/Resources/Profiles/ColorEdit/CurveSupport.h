#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"

#include <utility>

/// A curve's points in whole percent.
using Percents = std::vector<std::pair<int, int>>;
inline const Percents Straight = {{0, 0}, {100, 100}};

enum Channel
{
    Cyan,
    Magenta,
    Yellow,
    Black
};

Percents PointsOf(const s_color_dataset* dataSet, int channel);
DObjPtr DataSetOf(const std::vector<Percents>& curves);

/// The pixel of an input and an output in percent.
wxPoint At(const CurvePlot& plot, int input, int output);

// These look for their controls in and below `root`.

/// "input,output".
wxString ReadOut(wxWindow* root);
void TypeInto(wxWindow* root, int id, const wxString& text);
EyeCheckBox& Eye(wxWindow* root, int channel);
ColorToggleButton& ColourBox(wxWindow* root, int channel);
