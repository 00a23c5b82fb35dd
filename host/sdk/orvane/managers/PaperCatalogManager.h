#pragma once

#include <orvane/managers/RecordListManager.h>

/// The server's paper catalogue: its records, and the page sizes that the printer can take.
class PaperCatalogManager : public RecordListManager
{
public:
    static constexpr long Id = ManagerId::PaperCatalog;

    /// The least and largest page, in points.
    virtual void GetPageSizeRange(double& minWidth, double& maxWidth, double& minHeight, double& maxHeight) const = 0;
};
