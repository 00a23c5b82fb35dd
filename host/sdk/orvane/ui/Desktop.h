#pragma once

#include <wx/intl.h>
#include <wx/window.h>

#include <memory>

/// Connects the toolkit to the desktop's display; false, with nothing else done, when there is none to open.
bool OpenDisplay();

/// The locale of a language, with our translation catalogue.
std::unique_ptr<wxLocale> MakeLocale(int language = wxLANGUAGE_DEFAULT);

/// Has the toolkit start reading the machine's fonts. It does so on a thread of its own, but only when the first
/// font is needed, and then everything waits for it; begun early, it is done while the window is being built.
void StartReadingFonts();

/// The pages are drawn in light colours, so the toolkit's own controls must be light too, whatever the
/// desktop is.
void UseLightTheme();

/// Gives a frame its native window, at its real size, before it is shown. Left to itself the toolkit starts
/// with one of two pixels, in which GTK cannot lay a menu bar out.
void RealizeFrame(wxWindow& frame);
