#include <orvane/ui/Desktop.h>

#include <orvane/framework/Installation.h>
#include <orvane/framework/PlainTexts.h>

#include <wx/fontutil.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

namespace
{

using FontOptions = std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;
using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// The options that a window's surface gives the texts drawn on it, which the toolkit's own widgets do not
/// use.
FontOptions DrawingOptions()
{
    FontOptions options(cairo_font_options_create(), cairo_font_options_destroy);
    if (GdkWindow* root = gdk_get_default_root_window())
    {
        cairo_surface_t* surface = gdk_window_create_similar_surface(root, CAIRO_CONTENT_COLOR_ALPHA, 1, 1);
        cairo_surface_get_font_options(surface, options.get());
        cairo_surface_destroy(surface);
    }
    return options;
}

/// Fonts to be prepared with the same options.
struct GlyphWork
{
    FontOptions options;
    std::vector<FontDescription> fonts;
};

void PrepareGlyphs(const std::vector<GlyphWork>& work, double resolution)
{
    constexpr int Width = 1200; // room for the characters in the largest of the theme's fonts
    constexpr int Height = 40;
    constexpr auto Characters = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                "abcdefghijklmnopqrstuvwxyz{|}~";

    // A font map of the thread's own: a map is not to be shared between threads. The glyphs are kept with the
    // fonts at their sizes, which every map shares.
    PangoFontMap* map = pango_cairo_font_map_new();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, Width, Height);
    cairo_t* cairo = cairo_create(surface);
    for (const GlyphWork& each : work)
    {
        for (const FontDescription& font : each.fonts)
        {
            PangoContext* context = pango_font_map_create_context(map);
            pango_cairo_context_set_font_options(context, each.options.get());
            pango_cairo_context_set_resolution(context, resolution);
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, font.get());
            pango_layout_set_text(layout, Characters, -1);
            pango_cairo_show_layout(cairo, layout);
            g_object_unref(layout);
            g_object_unref(context);
        }
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(map);
}

/// Adds copies of the descriptions of `fonts` that `descriptions` does not hold yet.
void AddDescriptions(const std::vector<wxFont>& fonts, std::vector<FontDescription>& descriptions)
{
    for (const wxFont& font : fonts)
    {
        const PangoFontDescription* description =
            font.IsOk() ? font.GetNativeFontInfo()->description : nullptr;
        if (description && std::ranges::none_of(descriptions, [&](const FontDescription& other) {
                return pango_font_description_equal(other.get(), description);
            }))
            descriptions.emplace_back(pango_font_description_copy(description), pango_font_description_free);
    }
}

} // namespace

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
    TranslateOnThisThread();
    return locale;
}

namespace
{

/// What `GTK_THEME` named as the program started.
std::string& TakenTheme()
{
    static std::string theme;
    return theme;
}

} // namespace

void StartReadingFonts()
{
    pango_cairo_font_map_get_default();
}

void TakeThemeFromEnvironment()
{
    const char* theme = std::getenv("GTK_THEME");
    TakenTheme() = theme ? theme : "";
    if (theme)
        unsetenv("GTK_THEME");
}

void UseLightTheme()
{
    GtkSettings* settings = gtk_settings_get_default();
    // What GTK would make of the variable: a theme's name, and its variant after the last colon.
    if (const std::string& taken = TakenTheme(); !taken.empty())
    {
        const size_t colon = taken.rfind(':');
        const bool dark = colon != std::string::npos && taken.substr(colon + 1) == "dark";
        g_object_set(settings, "gtk-theme-name", taken.substr(0, colon).c_str(),
                     "gtk-application-prefer-dark-theme", dark, nullptr);
    }
    if (!wxSystemSettings::GetAppearance().IsDark())
        return;
    g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, "gtk-theme-name", "Adwaita", nullptr);
    g_object_notify(G_OBJECT(settings), "gtk-theme-name");
}

void RealizeFrame(wxWindow& frame)
{
    gtk_widget_realize(frame.GetHandle());
}

void ReadIconTheme()
{
    GdkScreen* screen = gdk_screen_get_default();
    GtkIconTheme* theme = screen ? gtk_icon_theme_get_for_screen(screen) : nullptr;
    // Any question reads the whole theme; this one is what a choice's arrow asks.
    if (theme)
        std::ignore = gtk_icon_theme_has_icon(theme, "pan-down-symbolic");
}

std::jthread StartPreparingGlyphs(const std::vector<wxFont>& labelFonts, const std::vector<wxFont>& drawnFonts)
{
    // What the thread needs of the toolkit is read here, on the interface thread.
    GdkScreen* screen = gdk_screen_get_default();
    // The toolkit's labels take the screen's options; our own drawing takes those of the window's surface.
    // Where the two are the same, a font that is both drawn and a label is prepared once.
    std::vector<GlyphWork> work;
    work.push_back({DrawingOptions(), {}});
    AddDescriptions(drawnFonts, work.back().fonts);
    if (const cairo_font_options_t* labels = screen ? gdk_screen_get_font_options(screen) : nullptr;
        labels && !cairo_font_options_equal(labels, work.back().options.get()))
        work.push_back({FontOptions(cairo_font_options_copy(labels), cairo_font_options_destroy), {}});
    AddDescriptions(labelFonts, work.back().fonts);
    const double resolution = screen ? gdk_screen_get_resolution(screen) : -1;
    return std::jthread([work = std::move(work), resolution] { PrepareGlyphs(work, resolution); });
}
