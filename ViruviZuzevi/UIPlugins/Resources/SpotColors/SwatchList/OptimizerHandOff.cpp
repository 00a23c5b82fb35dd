#include "UIPlugins/Resources/SpotColors/SwatchList/OptimizerHandOff.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/managers/ProfilingSuite.h>

namespace
{

/// The bridge of the suite's third release, which has no optimizer, lies in a folder of this name.
constexpr auto ReleaseWithoutOptimizer = "Spectaro 3";
constexpr auto OptimizerEntry = "LaunchEditOptimizer";

} // namespace

bool OptimizerHandOff::IsOffered()
{
    const AppsUtils& apps = *AppsUtils::GetInstance();
    if (!apps.IsKVRSInstalled())
        return false;
    const wxString bridge = apps.GetSpectaroBridgePathApp();
    return !bridge.empty() && !bridge.Contains(ReleaseWithoutOptimizer);
}

wxString OptimizerHandOff::RowList(const std::vector<long>& rows)
{
    wxString list;
    for (const long row : rows)
        list += wxString::Format("%ld;", row);
    return list;
}

bool OptimizerHandOff::Launch(const Request& request, const std::function<void()>& leave)
{
    if (request.rows.empty() || request.groupName.empty())
        return false;
    void* entry = AppsUtils::GetInstance()->GetKVRSSymbol(OptimizerEntry);
    if (!entry)
        return false;
    // The texts are copied first: leaving the page may free what the request was made from.
    const Request handed = request;
    if (leave)
        leave();
    reinterpret_cast<ProfilingSuite::LaunchEditOptimizer*>(entry)(handed.serverKey, handed.outputProfileId,
                                                                   handed.groupName, RowList(handed.rows));
    return true;
}
