#pragma once

#include <wx/panel.h>

/// The page's footer. Where the profiling suite is not installed, it shows the suite's own recommendation, if
/// the host has one; otherwise it is empty and takes no room.
class ColorPresetPanel : public wxPanel
{
public:
    explicit ColorPresetPanel(wxWindow* parent);
};
