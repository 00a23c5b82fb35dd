#pragma once

#include <wx/string.h>

class CNCustomPanel;
class wxStaticText;
class wxWindow;

/// The spacing and the common pieces of the wizard's pages.
namespace PageLayout
{
constexpr int Margin = 15;
/// The width at which running text breaks.
constexpr int TextWidth = 300;
constexpr int WideTextWidth = 350;
} // namespace PageLayout

/// Shows `text`, broken into lines of `wrapWidth` logical pixels unless that is 0, and makes room for it.
void SetText(wxStaticText& label, const wxString& text, int wrapWidth = 0);
/// A page's title, in the theme's heading font.
wxStaticText* CreateTitle(wxWindow* page, const wxString& title, int wrapWidth = 0);
/// Text broken into lines of at most `width` logical pixels.
wxStaticText* CreateWrappedText(wxWindow* parent, const wxString& text, int width);
/// A rounded panel in the list colour holding a note.
CNCustomPanel* CreateNotePanel(wxWindow* parent, const wxString& text, int width);
