#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

/// How the column titles of a CZqListCtrl are drawn. Whatever is left unset comes from the list's colours.
struct CZqListCtrlHeaderInfo
{
    wxBitmap background; ///< stretched behind the titles
    wxBitmap divider;    ///< drawn at the right edge of each title
    wxFont font;
    wxColour textColour;
};
