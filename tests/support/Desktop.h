#pragma once

#include <wx/string.h>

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

} // namespace test
