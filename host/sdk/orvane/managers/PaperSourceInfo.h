#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

/// One input tray and the paper in it. The fields after `id` are in the order in which a tray's text is
/// formatted from them.
struct PaperSourceInfo
{
    wxString id; ///< what a print call takes as its paper source
    wxString sizeText;
    wxString sizeName; ///< "Custom Paper" when `customSize` holds
    wxString unitName; ///< "Points", "Inches" or "Millimeters"
    wxSize customSize;
    wxString mediaText1;
    wxString mediaText2;
    wxString mediaText3;
    wxString trayName;
    wxString trayDetail;
};
