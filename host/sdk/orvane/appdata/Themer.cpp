/*
 * Builds the application's themes once and hands them out by name. DefaultTheme() gives the full
 * palette, and the constructor stores it as "Default" and derives the other kinds of surface from
 * copies of it, so each of them differs in a single role. The table is not changed after that, so
 * the references that GetTheme() returns stay valid for the life of the process. The default font
 * is read at the first call of GetThemeService(), which is why the toolkit has to be running by
 * then.
 */
#include <orvane/appdata/Themer.h>

#include <wx/settings.h>

namespace
{

Theme DefaultTheme()
{
    const wxColour panel("#F5F6F8");
    const wxColour text("#1F2733");
    const wxColour accent("#1F6FD0");
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);

    // The initialisers have to keep the order in which Theme declares its members. A role left out
    // would still compile and hold an invalid colour or font.
    return {.background = wxColour("#FFFFFF"),
            .disabledBackground = panel,
            .hoverBackground = wxColour("#E9ECF1"),
            .headerBackground = panel,
            .band = panel,
            .text = text,
            .secondaryText = wxColour("#667085"),
            .disabledText = wxColour("#A3ABB8"),
            .titleText = text,
            .headerText = text,
            .alertText = wxColour("#C2362B"),
            .link = accent,
            .accent = accent,
            .line = wxColour("#DADEE4"),
            .selection = wxColour("#E3EEFB"),
            .selectedText = text,
            .unfocusedSelection = wxColour("#E9ECF1"),
            .unfocusedSelectedText = text,
            .disabledSelection = wxColour("#E4E7EC"),
            .textFont = font,
            .labelFont = font,
            .headingFont = font.Bold(),
            .titleFont = font.Bold().Scaled(1.15F),
            .subtitleFont = font,
            .barFont = font,
            .smallFont = font.Scaled(0.88F)};
}

} // namespace

Themer::Themer()
{
    const Theme page = DefaultTheme();
    m_themes["Default"] = page;

    Theme bar = page;
    bar.background = page.headerBackground;
    for (const char* name :
         {"Dialog", "DialogFooterView", "Notebook", "Toolbar", "HeaderView", "GAHeaderView", "FooterView"})
        m_themes[name] = bar;

    Theme list = page;
    list.headerText = page.secondaryText;
    for (const char* name : {"ListControl", "SpotColorListControl", "VList", "PairList"})
        m_themes[name] = list;

    Theme button = page;
    button.text = page.accent;
    m_themes["CustomButton"] = button;
}

Themer* Themer::GetThemeService()
{
    static Themer themer;
    return &themer;
}

const Theme& Themer::GetTheme(const wxString& name) const
{
    const auto found = m_themes.find(name);
    // An unknown name falls back to "Default"; at() relies on the constructor having stored that
    // entry.
    return found != m_themes.end() ? found->second : m_themes.at("Default");
}

const Theme& GetTheme(const wxString& name)
{
    return Themer::GetThemeService()->GetTheme(name);
}
