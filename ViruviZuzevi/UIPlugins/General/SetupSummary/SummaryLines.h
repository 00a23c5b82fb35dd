#pragma once

// A configuration tree as lines, for the list and for the text file alike.

#include <orvane/managers/SetupSummaryManager.h>

#include <functional>

struct SummaryLine
{
    enum Kind
    {
        Header, ///< a main section of the complete summary
        SubHeader,
        Key
    };

    Kind kind;
    const stNodeInfo& node;
    int level; ///< 0 for the children of the root
};

/// Visits what lies below `root`, parents first. Headers without a name give no line, but their keys do.
void RecurseNodes(const stNodeInfo& root, bool completeSummary,
                  const std::function<void(const SummaryLine&)>& visit);

/// The value of a key as the list words it.
wxString ShownValue(const stNodeInfo& key);
/// The line as the text file has it, with its tabs and its line feed.
wxString TextFileLine(const SummaryLine& line);
