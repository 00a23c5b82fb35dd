#include <orvane/ui/Desktop.h>

#include <orvane/framework/Installation.h>

#include <wx/log.h>
#include <wx/settings.h>

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

bool OpenDisplay()
{
    // Without a display the toolkit would try to show its complaint in a window and end on a trap. The
    // toolkit itself must be the first to start GTK, so the display is only opened here. The first display
    // opened becomes the default one, which GTK takes up when it starts instead of opening another:
    // connecting to the display server costs a few milliseconds of every start.
    GdkDisplay* display = gdk_display_open(gdk_get_display_arg_name());
    if (!display)
        return false;
    if (gdk_display_get_default() != display)
        gdk_display_manager_set_default_display(gdk_display_manager_get(), display);
    return true;
}

std::unique_ptr<wxLocale> MakeLocale(int language)
{
    auto locale = std::make_unique<wxLocale>();
    {
        // A desktop whose locale is not installed still gets the application, in the C locale.
        const wxLogNull quiet;
        locale->Init(language, wxLOCALE_DONT_LOAD_DEFAULT);
    }
    if (!wxTranslations::Get())
        wxTranslations::Set(new wxTranslations);

    wxLocale::AddCatalogLookupPathPrefix(wxString::FromUTF8(Installation::DataDir() / "locale"));
    wxTranslations::Get()->SetLanguage("en");
    wxTranslations::Get()->AddCatalog("orvane");
    return locale;
}

void StartReadingFonts()
{
    pango_cairo_font_map_get_default();
}

void UseLightTheme()
{
    if (!wxSystemSettings::GetAppearance().IsDark())
        return;
    g_unsetenv("GTK_THEME"); // it would override the settings
    GtkSettings* settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, "gtk-theme-name", "Adwaita", nullptr);
    g_object_notify(G_OBJECT(settings), "gtk-theme-name");
}

void RealizeFrame(wxWindow& frame)
{
    gtk_widget_realize(frame.GetHandle());
}
