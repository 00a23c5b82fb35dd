/*
 * Answers queries about paper from the server's own state: the records from a stored document, the
 * page size limits from the same capability reading that the size catalogue uses.
 */
#include "server/managers/sizes/SimulatedPaperCatalog.h"

#include "server/managers/SimulatedRecordList.h"
#include "server/managers/sizes/SimulatedSizeCatalog.h"

RecordList SimulatedPaperCatalog::GetRecords() const
{
    const PageReads reads(*this);
    return RecordsOf(m_server.Data().Get("paperCatalog"));
}

void SimulatedPaperCatalog::GetPageSizeRange(double& minWidth, double& maxWidth, double& minHeight,
                                             double& maxHeight) const
{
    const PageSizeRange range = PageSizeRangeOf(m_server);
    minWidth = range.minWidth;
    maxWidth = range.maxWidth;
    minHeight = range.minHeight;
    maxHeight = range.maxHeight;
}
