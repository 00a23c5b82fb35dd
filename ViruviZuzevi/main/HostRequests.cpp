#include "main/HostRequests.h"

#include "main/TabIds.h"

#include <orvane/framework/DataSource.h>
#include <orvane/framework/HostSession.h>

namespace
{

wxString SiblingPrefix(long subTab)
{
    switch (subTab)
    {
    case SubTab::PaperCatalog:
        return "PAPERCATALOG_";
    case SubTab::VdpResources:
        return "VDP_";
    case SubTab::ImageEnhance:
        return "IE_";
    default:
        return {};
    }
}

} // namespace

void SelectTreeNode(const ZAZE_DataSource& source, long subTab)
{
    ZAZE_ReqObj event = NewHostEvent(source);
    event.SetInputParam("FeatureID", subTab);
    event.QueueEvent("SELECT_TREE_NODE");
}

wxString SiblingRequestName(long subTab, const wxString& verb)
{
    return IsSiblingPage(subTab) ? SiblingPrefix(subTab) + verb : wxString();
}

bool IsSiblingPage(long subTab)
{
    return !SiblingPrefix(subTab).empty();
}
