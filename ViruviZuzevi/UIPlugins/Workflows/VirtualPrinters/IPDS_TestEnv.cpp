#include "UIPlugins/Workflows/VirtualPrinters/IPDS_TestEnv.h"

#include <wx/filefn.h>

const wxString IPDS_TestEnv::fileName = "IPDS.txt";

bool IPDS_TestEnv::Enabled()
{
    static const bool enabled = wxFileExists(fileName);
    return enabled;
}
