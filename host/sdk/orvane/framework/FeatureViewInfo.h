#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

/// How a page is offered to the user.
enum class enumViewState : int32_t
{
    Undecided = 0,
    Show = 1,
    ReadOnly = 2,
    Hide = 4
};
using ViewState = enumViewState;

/// A main tab or sub-tab, as "DC_GetTabInfo" reports it to the host.
struct stDCFeatureViewInfo
{
    long subTabId = 0; ///< 0 for a main tab
    long mainTabId = 0;
    wxString displayName;
    wxString keyName; ///< untranslated
    long managerId = 0;
    enumViewState viewState = ViewState::Undecided;
};

using TabRows = std::vector<stDCFeatureViewInfo>;
/// The sub-tabs of each main tab, by the main tab's id.
using SubTabRows = std::map<long, TabRows>;
