#pragma once

#include "CStdString.h"

#include <wx/colour.h>

inline const wxColour wxCUSTOMGREY(236, 236, 236);
inline const wxColour wxMAGENTA(255, 0, 255);
inline const wxColour wxDEFCOLOR_VISTA(76, 76, 76);

// The pale forms in which a colorant is drawn while it is switched off.
inline const wxColour wxYELLOW_DISABLED(255, 255, 210);
inline const wxColour wxGREEN_DISABLED(210, 255, 210);
inline const wxColour wxBLUE_DISABLED(210, 210, 255);
inline const wxColour wxMAGENTA_DISABLED(255, 210, 255);
inline const wxColour wxCYAN_DISABLED(210, 255, 255);
inline const wxColour wxBLACK_DISABLED(210, 210, 210);

inline const CStdString EMPTYSTRING;
