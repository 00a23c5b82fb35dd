#pragma once

#include "controls/ReportList/ListConstants.h"
#include "util/Utility.h"

#include <orvane/ui/IDataZqListCtrl.h>

#include <vector>

/// Ends the function with the status of a data source's operation if that failed.
#define RETURN_ON_ERROR(operation)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (const long status = qelTrace("qel _RETURN_ON_ERROR", (operation), __FILE__, __LINE__);           \
            status < 0)                                                                                      \
            return status;                                                                                   \
    } while (false)

/// The status of an operation that could not be done, when no data source has given one.
constexpr long ListFailure = -1;

// The answers of an IDataZqListCtrl as records. Each Read() gives the source's status.

struct SourceListInfo
{
    long rowCount = 0;
    wxString sortKey;
    bool ascending = false;
    wxImageList* images = nullptr;

    long Read(IDataZqListCtrl& source);
};

struct SourceColumn
{
    wxString key;
    wxString title;
    long width = 0;
    long flags = 0;
    long position = ZqListColumn::Hidden;
    long extra = -1;

    long Read(IDataZqListCtrl& source, long column);
};

struct SourceCellLook
{
    wxColour text = *wxBLACK;
    wxColour back = *wxWHITE;
    wxFont* font = nullptr;
    long image = ListImage::None;

    long Read(IDataZqListCtrl& source, long row, const wxString& key);
};

/// The source's indices of the shown columns, from left to right: the leading ones, the others, then the
/// trailing ones. Of two at the same position the later comes first.
long GetColumnOrderArray(IDataZqListCtrl* source, std::vector<long>& order);
