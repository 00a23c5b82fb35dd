#pragma once

#include <wx/window.h>

/// Says that something failed, and why when `reason` is not empty, in a box drawn as the device center draws
/// its own: the error picture at the left, the text, and an OK button of its own width at the right. Under
/// GTK 3 the toolkit's box has neither.
void ShowShellError(wxWindow* parent, const wxString& text, const wxString& reason = {});
