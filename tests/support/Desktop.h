#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

/// The desktop around the application. No test ever starts a browser, and each test starts online.
namespace test
{

/// What this test has handed to OpenUrl() so far.
const std::vector<wxString>& OpenedUrls();
/// Handles events until there is a URL that this function has not given yet; the first help page comes late.
wxString NextOpenedUrl();

/// For the environment, before each test.
void ResetDesktop();

/// The theme that GTK's settings name, and whether they prefer its dark variant.
struct ThemeSetting
{
    std::string name;
    bool dark = false;
    bool operator==(const ThemeSetting&) const = default;
};
ThemeSetting CurrentThemeSetting();
void SetThemeSetting(const ThemeSetting& theme);

} // namespace test
