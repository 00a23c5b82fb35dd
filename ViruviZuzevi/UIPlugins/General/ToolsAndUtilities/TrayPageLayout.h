#pragma once

// What the two pages of the tray alignment dialog have in common.

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

/// The parent of a box's controls, and the column for them.
struct TitledBox
{
    wxPanel* panel;
    wxSizer* content;
};

/// Appends a heading and a framed box, which takes the spare height, to a page's `column`.
TitledBox AddTitledBox(wxWindow* page, wxSizer& column, const wxString& heading);

/// Gives a page its colour and its margins, and the footer below `content`.
void LayOutTrayPage(wxWindow& page, wxSizer* content, wxPanel* footer);

/// A footer without buttons.
wxPanel* NewFooter(wxWindow* page);
/// Appends a button at the footer's right end.
wxButton* AddFooterButton(wxPanel* footer, int id, const wxString& label);
