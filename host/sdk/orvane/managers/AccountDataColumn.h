#pragma once

#include <wx/string.h>

/// One column of the job log as a view lays it out, shows it and filters it.
struct LogsColumnInfo
{
    wxString name;        ///< the header attribute that the column shows, such as "print status"
    int width = 0;        ///< in pixels
    int format = 0;       ///< 1 for a column of numbers
    int position = -1;    ///< where it is shown; -1 hides it
    wxString title;       ///< the header text
    int filterType = -1;  ///< an enumZqListCtrlFilterTypes value; -1 until known
    wxString filterText;  ///< as the list last reported it
    bool exact = false;   ///< whether that filter must match the whole text

    bool operator==(const LogsColumnInfo&) const = default;
};
