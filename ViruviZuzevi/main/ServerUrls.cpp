#include "main/ServerUrls.h"

#include <orvane/appdata/AppsUtils.h>

namespace
{

/// The language as the server's configure page names it.
wxString LanguageCode(const wxString& locale)
{
    const wxString language = locale.BeforeFirst('_');
    if (language.empty())
        return "en";
    return language.IsSameAs("zh", false) ? wxString("ch") : language;
}

} // namespace

wxString GetConfigureURL(const wxString& address, const wxString& locale)
{
    return "http://" + address + "/qz2parser.cgi?cfgsetup_" + LanguageCode(locale);
}

wxString GetInitialSetupURL(const wxString& address, const wxString& locale)
{
    return "https://" + address + "/dzo/?lang=" + locale;
}

wxString GetBackupAndRestoreURL(const wxString& address, const wxString& locale)
{
    return wxString::Format("https://%s/qz4/br?lang=%s", address, locale);
}

wxString GetSystemRestoreURL(const wxString& address, const wxString& locale)
{
    wxString url = AppsUtils::GetInstance()->GetDvtBaseURL();
    url.Replace("server-ip", address);
    return url + locale;
}
