/*
 * Turns the ids of main tabs and sub-tabs into the windows that show them. Both functions switch
 * on an id and build the matching view as a child of the given book, passing on the session. The
 * id also becomes the window id of the view, and that is what FindPageIndex() later compares, so a
 * view made with another id could not be found in its book. Null means that there is no page to
 * add, and callers must be ready for it.
 */
#include "main/Pages.h"

#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "UIPlugins/ColorSetup/Halftone/HalftoneScreensView.h"
#include "UIPlugins/ColorSetup/Progressives/ProgressivesView.h"
#include "UIPlugins/ColorSetup/Trapping/TrappingOverprintView.h"
#include "UIPlugins/General/GeneralMainView.h"
#include "UIPlugins/General/Info/GeneralInfoView.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryView.h"
#include "UIPlugins/General/ToolsAndUtilities/ToolsnUtilitiesView.h"
#include "UIPlugins/General/Updates/UpdatesViews.h"
#include "UIPlugins/Logs/JobLog/View/JobLogView.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"
#include "UIPlugins/Resources/SpotColorTool/PigmoView.h"
#include "UIPlugins/Resources/SpotColors/Toners/TonersView.h"
#include "UIPlugins/Users/CompareRightsView.h"
#include "UIPlugins/Users/PrintingGroupsView.h"
#include "UIPlugins/Users/UsersGroupsView.h"
#include "UIPlugins/Users/UsersMainView.h"
#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "main/MainViews.h"

// Tabs with a class of their own are picked by the switch; the remaining ids of the main-tab range
// share PlainMainView. The new view has `book` as its wxWidgets parent, which destroys it along
// with its other children, so the caller must not delete it separately.
AbstractMainView* MakeMainView(long tab, const TabRows& subTabs, Session* session, wxWindow* book)
{
    // Window ids are ints in wxWidgets, while the tab arrives as a long.
    const int id = static_cast<int>(tab);
    switch (id)
    {
    case MainTab::General:
        return new GeneralMainView(subTabs, session, book, id);
    case MainTab::ColorSetup:
        return new ColorSetupMainView(subTabs, session, book, id);
    case MainTab::Resources:
        return new ResourcesMainView(subTabs, session, book, id);
    case MainTab::Logs:
        return new LogsnReportsMainView(subTabs, session, book, id);
    case MainTab::Users:
        return new UsersMainView(subTabs, session, book, id);
    case MainTab::HalvoUpdates:
        return new HalvoUpdatesMainView(subTabs, session, book, id);
    default:
        break;
    }
    // Reached only by ids without a case above. The test relies on General being the lowest
    // main-tab id and HalvoUpdates the highest: a main tab numbered beyond HalvoUpdates would get
    // no view until this range is widened.
    const bool isMainTab = id >= MainTab::General && id <= MainTab::HalvoUpdates;
    return isMainTab ? new PlainMainView(subTabs, session, book, id) : nullptr;
}

// The row supplies both the id that selects the class and the view state handed to its
// constructor. As with the main views, the book is the parent and so owns the page.
AbstractFeatureView* MakeFeatureView(const stDCFeatureViewInfo& row, Session* session, wxWindow* book)
{
    // One id serves as selector and as window id, so two rows with the same sub-tab id in one book
    // would give pages of which FindPageIndex() finds only the first.
    const int id = static_cast<int>(row.subTabId);
    switch (id)
    {
    case SubTab::GeneralInfo:
        return new GeneralInfoView(row.viewState, session, book, id);
    case SubTab::ServerConfiguration:
        return new SetupSummaryView(row.viewState, session, book, id);
    case SubTab::ColorManagement:
        return new DCColorManagementMsgView(row.viewState, session, book, id);
    case SubTab::Progressives:
        return new ProgressivesView(row.viewState, session, book, id);
    case SubTab::ControlBar:
        return new ControlBarView(row.viewState, session, book, id);
    case SubTab::Trapping:
        return new TrappingOverprintView(row.viewState, session, book, id);
    case SubTab::Halftone:
        return new HalftoneScreensView(row.viewState, session, book, id);
    case SubTab::Profiles:
        return new ProfilesView(row.viewState, session, book, id);
    case SubTab::Fonts:
        return new FontsView(row.viewState, session, {}, book, id);
    case SubTab::SizeCatalog:
        return new SubstrateSizeView(row.viewState, session, book, id);
    case SubTab::SpecialityColors:
        return new SpecialityTonersView(row.viewState, session, book, id);
    case SubTab::Pigmo:
        return new PigmoView(row.viewState, session, book, id);
    case SubTab::SpotColors:
        return new SpotColorsView(row.viewState, session, book, id);
    case SubTab::Tools:
        return new ToolsnUtilitiesView(row.viewState, session, book, id);
    // Listed by name although the default gives the same null, which keeps a known sub-tab without
    // a page here apart from an unknown id.
    case SubTab::KandrelTools:
        return nullptr;
    case SubTab::JobPresets:
        return new JobPresetsView(row.viewState, session, book, id);
    case SubTab::VirtualPrinters:
        return new VirtualPrintersView(row.viewState, session, book, id);
    case SubTab::JobLog:
        return new JobLogView(row.viewState, session, book, id);
    case SubTab::UsersGroups:
        return new UsersGroupsView(row.viewState, session, book, id);
    case SubTab::CompareRights:
        return new CompareRightsView(row.viewState, session, book, id);
    case SubTab::PrintingGroups:
        return new PrintingGroupsView(row.viewState, session, book, id);
    case SubTab::Updates:
        return new DCHalvoUpdatesView(row.viewState, session, book, id);
    case SubTab::Patches:
        return new DCHalvoPatchesView(row.viewState, session, book, id);
    case SubTab::History:
        return new DCHalvoUpdatesHistoryView(row.viewState, session, book, id);
    default:
        // The sibling plug-ins make their own pages; nothing else has one.
        return nullptr;
    }
}
