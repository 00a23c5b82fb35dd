#pragma once

#include <orvane/ui/wxVListBoxExtended.h>

/// The host's list box, deaf to the right mouse button.
class ReadOnlyVListBoxExtended : public wxVListBoxExtended
{
public:
    ReadOnlyVListBoxExtended(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE)
        : wxVListBoxExtended(parent, id, pos, size, style)
    {
        Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    }
};
