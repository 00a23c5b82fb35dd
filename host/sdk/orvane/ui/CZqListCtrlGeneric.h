#pragma once

#include <wx/colour.h>
#include <wx/control.h>

class wxDC;
class wxRect;
struct Theme;

/// Draws a text in a cell, cut with "..." when it does not fit; `alignment` is a wxALIGN_ value.
void DrawCellText(wxDC& dc, const wxString& text, const wxRect& cell, int alignment);

/// The nine colours of a list.
struct ZqListColors
{
    wxColour background;
    wxColour text;
    wxColour band; ///< behind every other row, when the data source gives no colour of its own
    wxColour selection;
    wxColour selectedText;
    wxColour unfocusedSelection;
    wxColour unfocusedSelectedText;
    wxColour headerBackground;
    wxColour rule; ///< the horizontal rules and the lines of the header

    static ZqListColors FromTheme(const Theme& theme);
};

/// The base of the lists that draw themselves: their colours and their rules.
class wxQelGenericListCtrl : public wxControl
{
public:
    /// Colours come from the theme "ListControl" until SetCustomColor().
    wxQelGenericListCtrl();

    void SetCustomColor(const ZqListColors& colors);
    const ZqListColors& GetCustomColor() const { return m_colors; }
    /// Rules in the list's own rule colour rather than the desktop's.
    void ChangeListHzRulerColor(bool custom);
    wxColour GetRuleColour() const;

protected:
    /// The list's windows repaint themselves in the new colours.
    virtual void OnColorsChanged() {}

private:
    ZqListColors m_colors;
    bool m_customRule = false;
};
