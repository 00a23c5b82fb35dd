#pragma once

#include <wx/intl.h>
#include <wx/window.h>

#include <memory>

/// The locale of a language, with our translation catalogue.
std::unique_ptr<wxLocale> MakeLocale(int language = wxLANGUAGE_DEFAULT);

/// The pages are drawn in light colours, so the toolkit's own controls must be light too, whatever the
/// desktop is.
void UseLightTheme();

/// Gives a frame its native window, at its real size, before it is shown. Left to itself the toolkit starts
/// with one of two pixels, in which GTK cannot lay a menu bar out.
void RealizeFrame(wxWindow& frame);
