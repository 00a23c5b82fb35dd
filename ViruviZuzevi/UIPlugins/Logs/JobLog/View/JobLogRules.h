#pragma once

#include <wx/string.h>

/// Which of the job log's commands are offered.
struct JobLogButtons
{
    bool exportOn = false;
    bool exportAndClearOn = false;
    bool clearOn = false;
    bool printOn = false;
    bool detailsOn = false;

    bool operator==(const JobLogButtons&) const = default;
};

/// The buttons for a login of `userLevel`: an administrator (1) exports, clears and prints a log that has
/// entries, an operator (2) exports and prints it, anyone else only sees the details of a selected entry.
/// While `commandsAllowed` is false none is offered.
JobLogButtons ButtonsFor(int userLevel, bool commandsAllowed, bool logHasEntries, bool rowSelected);

/// The status line: "3 of 10 Items" while a filter hides entries, else "10 Items" ("Items: 10" in Croatian).
wxString ItemsText(long shown, long logSize, int language);

/// The order after a click on a column's title: the sorted column turns round, another one starts ascending.
bool SortAscendingAfterClick(const wxString& clicked, const wxString& sortedColumn, bool ascending);
