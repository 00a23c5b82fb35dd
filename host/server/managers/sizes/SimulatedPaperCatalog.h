#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/PaperCatalogManager.h>

/// The paper catalogue's records, in the document "paperCatalog", and the page sizes the printer takes.
class SimulatedPaperCatalog : public SimulatedManager<PaperCatalogManager>
{
public:
    using SimulatedManager::SimulatedManager;

    RecordList GetRecords() const override;
    void GetPageSizeRange(double& minWidth, double& maxWidth, double& minHeight, double& maxHeight) const override;
};
