#pragma once

#include <wx/choice.h>

/// A drop-down list that cannot be typed in. It reports the operator's pick with wxEVT_CHOICE.
class CNComboBox : public wxChoice
{
public:
    CNComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize)
        : wxChoice(parent, id, pos, size)
    {
    }
};
