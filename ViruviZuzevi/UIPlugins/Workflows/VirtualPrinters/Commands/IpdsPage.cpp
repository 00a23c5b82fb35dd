#include "UIPlugins/Workflows/VirtualPrinters/Commands/IpdsPage.h"

#include "util/LocaleUtils.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

namespace
{

constexpr int WindowWidth = 600;
constexpr int WindowHeight = 900;

wxString Quoted(wxString value)
{
    value.Replace("\\", "\\\\");
    value.Replace("\"", "\\\"");
    return "\"" + value + "\"";
}

} // namespace

wxString IpdsPageArguments(const wxString& address, bool httpsOnly, const wxString& locale,
                           const wxString& printerName, const wxString& action)
{
    const wxString url = (httpsOnly ? "https://" : "http://") + address + "/ipds";
    return wxString::Format(" %s %s %s %s %s  %s %s %s ", Quoted("ServerIP=" + address), Quoted("URL=" + url),
                            Quoted("Locale=" + locale), Quoted("Host=" + address), Quoted("Action=" + action),
                            Quoted("VP=" + printerName), Quoted(wxString::Format("WindowWidth=%d", WindowWidth)),
                            Quoted(wxString::Format("WindowHeight=%d", WindowHeight)));
}

void LaunchIPDSView(VirtualPrinterManager& manager, const Session* session, const wxString& printerName,
                    const wxString& action)
{
    const ZAZE_DataSource* source = manager.GetAPFDataSource();
    if (!source)
        return;
    const bool httpsOnly =
        session && session->GetServerFeatureList() && session->GetServerFeatureList()->IsHTTPPortBlocked();
    const wxString locale = CurrentLocaleName().empty() ? wxString("en_US") : CurrentLocaleName();
    AppsUtils::GetInstance()->LaunchWebPage(
        "IPDS", IpdsPageArguments(source->getIPstr(), httpsOnly, locale, printerName, action));
}
