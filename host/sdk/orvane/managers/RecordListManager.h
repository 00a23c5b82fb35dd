#pragma once

#include <orvane/framework/FeatureManager.h>

#include <vector>

/// A table of texts.
struct RecordList
{
    std::vector<wxString> columns;
    std::vector<std::vector<wxString>> rows; ///< each as long as `columns`
};

/// What the paper catalogue, the variable-data resources and image enhancement keep on a server, for reading.
class RecordListManager : public FeatureManagerAbstract
{
public:
    virtual RecordList GetRecords() const = 0;
};
