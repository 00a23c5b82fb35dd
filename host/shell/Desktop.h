#pragma once

#include <wx/intl.h>

#include <memory>

/// The locale of a language, with our translation catalogue.
std::unique_ptr<wxLocale> MakeLocale(int language = wxLANGUAGE_DEFAULT);

/// The pages are drawn in light colours, so the toolkit's own controls must be light too, whatever the
/// desktop is.
void UseLightTheme();
