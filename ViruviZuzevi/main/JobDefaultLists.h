#pragma once

#include <wx/string.h>

#include <vector>

/// The five lists in which job defaults travel. Keys and values are parallel.
struct JobDefaultLists
{
    std::vector<wxString>& keys;
    std::vector<wxString>& values;
    std::vector<wxString>& lockedKeys;
    std::vector<wxString>& impositionKeys;
    std::vector<wxString>& impositionValues;
};
