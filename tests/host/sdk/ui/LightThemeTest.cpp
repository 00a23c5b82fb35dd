#include "support/Desktop.h"
#include "support/Fixtures.h"

#include <orvane/ui/Desktop.h>

#include <wx/settings.h>

#include <cstdlib>

namespace
{

using LightTheme = test::GuiTest;

// The theme that the environment names at the start is the desktop's, and the variable is taken out, as it
// would override the light theme and the toolkit's threads read the environment later. A light theme stays; a
// dark one gives way.
TEST_F(LightTheme, TheThemeThatTheEnvironmentNamesIsTheDesktopsAndADarkOneGivesWay)
{
    const test::ThemeSetting before = test::CurrentThemeSetting();
    const std::pair<const char*, test::ThemeSetting> cases[] = {
        {"HighContrast", {"HighContrast", false}},
        {"Adwaita:dark", {"Adwaita", false}},
        {"HighContrastInverse", {"Adwaita", false}},
    };
    for (const auto& [variable, theme] : cases)
    {
        setenv("GTK_THEME", variable, 1);
        TakeThemeFromEnvironment();
        EXPECT_EQ(std::getenv("GTK_THEME"), nullptr);
        UseLightTheme();
        EXPECT_TRUE(test::CurrentThemeSetting() == theme)
            << variable << " gives " << test::CurrentThemeSetting().name;
        EXPECT_FALSE(wxSystemSettings::GetAppearance().IsDark()) << variable;
    }

    TakeThemeFromEnvironment(); // names none now
    test::SetThemeSetting(before);
}

} // namespace
