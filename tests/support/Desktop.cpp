/*
 * Puts a recording function in the place of the URL opener and answers the connectivity probe with
 * true. NextOpenedUrl() walks through the recorded list, and the theme functions read and write
 * GTK's default settings.
 */
#include "support/Desktop.h"

#include "support/Windows.h"
#include "util/OnlineHelpLauncher.h"

#include <orvane/appdata/UrlOpener.h>

#include <gtk/gtk.h>

namespace
{

std::vector<wxString> g_urls;
size_t g_urlsGiven = 0;

} // namespace

const std::vector<wxString>& test::OpenedUrls()
{
    return g_urls;
}

// With two URLs recorded and one given, this returns g_urls[1] and raises the count to 2. If the
// wait fails, the result is empty and the count stays.
wxString test::NextOpenedUrl()
{
    EXPECT_TRUE(WaitUntil([] { return g_urlsGiven < g_urls.size(); })) << "No URL was opened";
    return g_urlsGiven < g_urls.size() ? g_urls[g_urlsGiven++] : wxString();
}

void test::ResetDesktop()
{
    g_urls.clear();
    g_urlsGiven = 0;
    SetUrlOpener([](const wxString& url) {
        g_urls.push_back(url);
        return true;
    });
    AppsUtils::GetInstance()->SetConnectivityProbe([] { return true; });
    OnlineHelpLauncher::ForgetInternetStatus();
}

test::ThemeSetting test::CurrentThemeSetting()
{
    gchar* name = nullptr;
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, "gtk-application-prefer-dark-theme",
                 &dark, nullptr);
    ThemeSetting theme{name ? name : "", dark != FALSE};
    // g_object_get() hands out a copy of the string.
    g_free(name);
    return theme;
}

void test::SetThemeSetting(const ThemeSetting& theme)
{
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", theme.name.c_str(),
                 "gtk-application-prefer-dark-theme", theme.dark, nullptr);
}
