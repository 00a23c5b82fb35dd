#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobActions.h"

#include <wx/intl.h>

namespace
{

struct ActionPair
{
    const char* server;
    const char* display;
};

constexpr ActionPair ActionsOnError[] = {{"hold", wxTRANSLATE("Hold")},
                                         {"process and hold", wxTRANSLATE("Process and Hold")},
                                         {"print", wxTRANSLATE("Print")},
                                         {"print and hold", wxTRANSLATE("Print and Hold")}};
constexpr ActionPair UseJobAction{"use job action", wxTRANSLATE("Use job action")};

} // namespace

std::vector<wxString> JobActionList(const JobActionServer& s, bool& enabled)
{
    enabled = true;
    std::vector<wxString> actions;
    if (s.ipds && !s.ipdsTestSwitch)
    {
        if (s.printAndDelete)
            actions.push_back(_("Print and Delete"));
        enabled = false;
        return actions;
    }
    actions.push_back(_("Hold"));
    actions.push_back(_("Process and Hold"));
    if (!s.brandedActions && !s.logicalPrinters)
    {
        actions.push_back(_("Print"));
        actions.push_back(_("Print and Hold"));
        if (s.printAndDelete)
            actions.push_back(_("Print and Delete"));
        if (s.sequentialOrStrict)
            actions.push_back(_("Sequential Print"));
        return actions;
    }
    // The print actions of these servers have their brand's names; without a brand they have none.
    if (!s.hasBranding)
        return actions;
    if (s.brandedActions)
    {
        actions.push_back(s.brandedReadyToPrint);
        actions.push_back(s.brandedSendPrint);
    }
    else if (s.productionQueues)
    {
        if (s.logicalPrint)
            actions.push_back(_("Print"));
        if (s.sequentialOrStrict)
            actions.push_back(_("Sequential Print"));
    }
    else
    {
        if (!s.noLogicalPrint && s.logicalPrint)
            actions.push_back(_("Print"));
        actions.push_back(s.brandedReadyToPrint);
    }
    return actions;
}

bool OffersUseJobAction(const JobActionServer& server)
{
    return !server.brandedActions && !server.logicalPrinters;
}

wxString GetLocalActionOnError(const wxString& serverValue)
{
    for (const ActionPair& action : ActionsOnError)
    {
        if (serverValue.IsSameAs(action.server, false))
            return wxGetTranslation(action.display);
    }
    return wxGetTranslation(UseJobAction.display);
}

wxString GetServerActionOnError(const wxString& displayText)
{
    for (const ActionPair& action : ActionsOnError)
    {
        if (displayText.IsSameAs(wxGetTranslation(action.display), false))
            return action.server;
    }
    return UseJobAction.server;
}
