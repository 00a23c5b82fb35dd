#pragma once

#include <wx/intl.h>
#include <wx/window.h>

#include <memory>
#include <thread>
#include <vector>

/// Connects the toolkit to the desktop's display; false, with nothing else done, when there is none to open.
bool OpenDisplay();

/// The locale of a language, with our translation catalogue.
std::unique_ptr<wxLocale> MakeLocale(int language = wxLANGUAGE_DEFAULT);

/// Has the toolkit start reading the machine's fonts. It does so on a thread of its own, but only when the first
/// font is needed, and then everything waits for it; begun early, it is done while the window is being built.
void StartReadingFonts();

/// Has the glyphs of the printable ASCII characters laid out and drawn on a thread of its own: in each of
/// `labelFonts` as the toolkit's labels show them, and in each of `drawnFonts` as our own drawing on a window
/// does. The two are hinted apart, so a font is only prepared the ways in which the first window shows it. The
/// toolkit keeps what that costs (hinting each glyph is most of it) for every text that needs the same glyphs
/// later, so the first window's texts find them ready. Call it once the theme is chosen; the thread must be
/// joined before exit.
[[nodiscard]] std::jthread StartPreparingGlyphs(const std::vector<wxFont>& labelFonts,
                                                const std::vector<wxFont>& drawnFonts);

/// Has the screen's icon theme read now. The first control whose look takes an icon of the theme, such as the
/// arrow of a choice, would otherwise read the theme's index files as it is first drawn. GTK is not to be
/// called on another thread, so it is done on the interface thread while that would wait anyway, as the
/// servers open. Call it once the theme is chosen.
void ReadIconTheme();

/// Takes `GTK_THEME` out of the environment, where it would override the theme that UseLightTheme() chooses,
/// and keeps it for UseLightTheme() to apply as the desktop's. A program calls it first, before it starts any
/// thread or the toolkit: the C library may move the environment as it changes, under a thread that reads it.
void TakeThemeFromEnvironment();

/// The pages are drawn in light colours, so the toolkit's own controls must be light too, whatever the
/// desktop is. The desktop's theme is the one that TakeThemeFromEnvironment() took, if any.
void UseLightTheme();

/// Gives a frame its native window, at its real size, before it is shown. Left to itself the toolkit starts
/// with one of two pixels, in which GTK cannot lay a menu bar out.
void RealizeFrame(wxWindow& frame);
