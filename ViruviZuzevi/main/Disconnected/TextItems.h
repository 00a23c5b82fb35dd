#pragma once

// The captions with values, and the background, that the not-connected page and its panels share.

#include <wx/sizer.h>
#include <wx/stattext.h>

inline const wxColour DisconnectedPageColour(240, 240, 240);

/// Shows `text` as it stands.
wxStaticText* NewText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& background);

/// Adds a caption and an empty value to `sizer`, and gives the value.
wxStaticText* AddTextItem(wxWindow* parent, wxSizer& sizer, const wxString& label,
                          const wxColour& background);
/// The same as a row of their own, whose item goes into `row`.
wxStaticText* AddTextItemHorizontal(wxWindow* parent, wxSizer& sizer, const wxString& label,
                                    wxSizerItem*& row);
