#pragma once

#include <wx/string.h>

/// A switch for testing IPDS printers as if they were ordinary ones: a file "IPDS.txt" in the working
/// folder when the process first asks. Publishing and every job action are then open to them.
struct IPDS_TestEnv
{
    static const wxString fileName;
    static bool Enabled();
};
