#pragma once

#include <orvane/ui/wxVListBoxExtended.h>

/// The list of user groups: each row is the group's name, cut at its end where it must be, directly followed
/// by its count of users, which is always shown whole.
class QelUsersGroupsListBox : public wxVListBoxExtended
{
public:
    using wxVListBoxExtended::wxVListBoxExtended;

    /// The name as row `row` shows it in `width` pixels of the list's font.
    wxString ShownName(size_t row, int width) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
};
