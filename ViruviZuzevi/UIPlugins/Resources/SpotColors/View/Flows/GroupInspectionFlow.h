#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

#include <map>
#include <utility>

/// The hand-off of the selected group and the output profile to the colour-profiling suite, which compares
/// the group's gamut with the profile's.
class GroupInspectionFlow
{
public:
    explicit GroupInspectionFlow(SpotGroupRows& rows);

    void KVRSInspectProfile();
    /// The files made for the suite are made again after the page has been left.
    /// Removes the files made for the suite, when the page is left: a later inspection makes them afresh.
    void EmptySpotColorsDirectory();

private:
    wxString CreateSpotColorDirectory();

    SpotGroupRows& m_rows;
    /// The files made for the suite, by group and output profile.
    std::map<std::pair<wxString, wxString>, wxString> m_inspectedFiles;
    /// Where they are made; empty until the first is.
    wxString m_folder;
};
