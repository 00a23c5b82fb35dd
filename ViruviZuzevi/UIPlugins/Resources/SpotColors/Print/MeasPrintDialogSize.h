#pragma once

#include <wx/gdicmn.h>

/// The smallest size of the dialogs that follow a print, in pixels at the usual scale.
inline const wxSize sizeMeasPrintDlg(460, 120);
