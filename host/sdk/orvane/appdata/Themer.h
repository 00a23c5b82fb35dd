#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <map>

/// The colours and fonts of one kind of surface, by role. Every theme fills every role.
struct Theme
{
    wxColour background;
    wxColour disabledBackground;
    wxColour hoverBackground;
    wxColour headerBackground; ///< column titles and section headers
    wxColour band;             ///< a strip that sets a row or a group apart

    wxColour text;
    wxColour secondaryText;
    wxColour disabledText;
    wxColour titleText;
    wxColour headerText;
    wxColour alertText;
    wxColour link;

    wxColour accent;
    wxColour line; ///< frames, borders, dividers and rules

    wxColour selection;
    wxColour selectedText;
    wxColour unfocusedSelection;
    wxColour unfocusedSelectedText;
    wxColour disabledSelection;

    wxFont textFont;    ///< running text, values, lists, buttons
    wxFont labelFont;   ///< captions beside values
    wxFont headingFont; ///< section headers and names
    wxFont titleFont;
    wxFont subtitleFont;
    wxFont barFont; ///< text on progress bars and summary rows
    wxFont smallFont;
};

/// The application's look. For the interface thread, once the toolkit runs.
class Themer
{
public:
    static Themer* GetThemeService();

    /// "Default", "Dialog", "DialogFooterView", "ListControl", "SpotColorListControl", "VList", "PairList",
    /// "Notebook", "Toolbar", "HeaderView", "GAHeaderView", "FooterView" or "CustomButton".
    /// Any other name gives "Default".
    const Theme& GetTheme(const wxString& name) const;

private:
    Themer();

    std::map<wxString, Theme> m_themes;
};

/// Short for `Themer::GetThemeService()->GetTheme(name)`.
const Theme& GetTheme(const wxString& name = "Default");
