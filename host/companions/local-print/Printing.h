#pragma once

#include <wx/print.h>

/// Prints through the desktop's own print dialog, where the operator picks any of their printers or prints
/// to a file. False when the operator cancelled or the printing failed; `failed` tells which.
bool PrintWithDialog(wxPrintout& printout, bool& failed);

/// Prints without asking, into the PDF file at `path`, through the same printer device and print job that
/// the dialog's choice would have used: only the question is left out.
bool PrintToFile(wxPrintout& printout, const wxString& path);
