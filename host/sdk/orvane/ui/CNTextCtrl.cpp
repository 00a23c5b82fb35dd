/*
 * Widens a field when its length limit is set, so that a short limit such as 5 leaves room for all
 * its characters.
 */
#include <orvane/ui/CNTextCtrl.h>

#include <algorithm>

CNTextCtrl::CNTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator)
    : wxTextCtrl(parent, id, value, pos, size, style, validator)
{
}

void CNTextCtrl::SetMaxLength(unsigned long length)
{
    wxTextCtrl::SetMaxLength(length);

    constexpr unsigned long LongestShortValue = 8;
    // A limit of 0 or above 8, or a field without a minimum width, changes no size.
    if (length == 0 || length > LongestShortValue || GetMinWidth() == wxDefaultCoord)
        return;
    const int needed = GetSizeFromText(wxString('0', length)).x;
    SetMinSize({std::max(GetMinWidth(), needed), GetMinHeight()});
}
