#pragma once

#include <wx/string.h>

/// Appends a line, cut to 511 characters, to "DragAndDrop.out" in the home folder. The first call of the
/// process starts the file afresh. A line that cannot be written is dropped.
void DAD_OutDebug(const wxString& text);
