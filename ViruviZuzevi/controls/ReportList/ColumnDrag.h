#pragma once

class ProfilesQelProfilesListCtrl;
class wxWindow;

/// How the drag of a column title ended.
struct ColumnDragOutcome
{
    enum Kind
    {
        Clicked,   ///< The title stayed where it was.
        Moved,     ///< It was dropped on `border`.
        Removed,   ///< It was dropped outside the header.
        Abandoned, ///< By Escape, the loss of the mouse or the end of the list, which may be gone.
    };

    Kind kind = Clicked;
    int column = -1;
    int border = -1;
};

/// Call it for a click on a title. It follows the mouse until the button is released, showing the title under
/// the pointer and two arrows where it would land, and changes nothing in the list.
ColumnDragOutcome TrackColumnDrag(ProfilesQelProfilesListCtrl& list, wxWindow& dragWindow);
