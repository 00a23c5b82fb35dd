#pragma once

// How the levels that a server reports become bars.

#include "main/ServerInfoRecords.h"

#include <orvane/managers/GeneralInfoManager.h>

#include <functional>

struct ConsumableLists
{
    std::vector<stTonerData> colorants;
    std::vector<stTonerData> others;
};

/// A record with an attribute is a colorant; one with only a localised name is another consumable.
/// Without `levelsAreKnown`, every level is full.
ConsumableLists SplitConsumables(const std::vector<Vyr_CTonerLevel>& levels, bool levelsAreKnown);

/// The name of the colorant that has this attribute; empty for one that is not known.
wxString ConvertAttributeToString(const wxString& attribute);

/// From 0 to 100.
int BarValue(int percentage);
wxString PercentageText(int percentage, bool status);

struct BarLook
{
    wxString label; ///< with its colon
    wxColour top;
    wxColour bottom;
};

/// `isRedCustom` says whether the server's red is the custom dry ink; it is asked for red bars only.
BarLook LookOfBar(const stTonerData& toner, const std::function<bool()>& isRedCustom);
