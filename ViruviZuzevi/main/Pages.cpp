#include "main/Pages.h"

#include "main/MainViews.h"
#include "main/UnavailableView.h"

AbstractMainView* MakeMainView(long tab, const TabRows& subTabs, Session* session, wxWindow* book)
{
    const int id = static_cast<int>(tab);
    switch (id)
    {
    case MainTab::ColorSetup:
        return new ColorSetupMainView(subTabs, session, book, id);
    case MainTab::Resources:
        return new ResourcesMainView(subTabs, session, book, id);
    case MainTab::Logs:
        return new LogsnReportsMainView(subTabs, session, book, id);
    default:
        break;
    }
    const bool isMainTab = id >= MainTab::General && id <= MainTab::HalvoUpdates;
    return isMainTab ? new PlainMainView(subTabs, session, book, id) : nullptr;
}

AbstractFeatureView* MakeFeatureView(const stDCFeatureViewInfo& row, Session* session, wxWindow* book)
{
    const int id = static_cast<int>(row.subTabId);
    switch (id)
    {
    case SubTab::KandrelTools:
        return nullptr;
    default:
        break;
    }
    const bool isSubTab = id >= SubTab::GeneralInfo && id <= SubTab::History;
    return isSubTab ? new UnavailableView(row.viewState, session, book, id) : nullptr;
}
