/*
 * Rewrites the bars of each kind with a document for each bar, and stores a generated EPS file for
 * those whose EPS type is "CUSTOM".
 */
#include "server/managers/controlbars/SampleControlBars.h"

#include "server/managers/controlbars/BarSet.h"

void AddSampleControlBars(Store& store)
{
    for (const BarServerKind kind : {BarServerKind::Normal, BarServerKind::Legacy, BarServerKind::Editor})
    {
        const BarSet set = ReadBarSet(store, kind);
        WriteBarSet(store, kind, set);
        for (const StoredBar& bar : set.bars)
        {
            if (bar.details.m_epsInfo.m_type == "CUSTOM")
                store.PutBlob(EpsKey(kind, bar.details.m_name), SampleEps(bar.details.m_name.utf8_string()));
        }
    }
}

std::string SampleEps(const std::string& title)
{
    std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 288 24\n%%Title: " + title + "\n";
    const char* patches[] = {"1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0 0 1", "0.5 0.5 0.5 0"};
    int x = 0;
    for (const char* patch : patches)
    {
        eps += patch + std::string(" setcmykcolor ") + std::to_string(x) + " 0 24 24 rectfill\n";
        // A patch is 24 wide and the gap 4, so the fifth starts at 112 and ends at 136, within the
        // bounding box of 288.
        x += 28;
    }
    return eps + "showpage\n%%EOF\n";
}
