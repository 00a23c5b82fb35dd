#pragma once

#include <wx/stattext.h>

/// A static text that shows `text` as it is, ampersands included.
wxStaticText* NewPlainText(wxWindow* parent, const wxString& text, const wxFont& font,
                           const wxColour& colour);
