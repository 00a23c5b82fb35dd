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
    void Forget() { m_inspectedFiles.clear(); }

private:
    wxString CreateSpotColorDirectory() const;

    SpotGroupRows& m_rows;
    /// The files made for the suite, by group and output profile.
    std::map<std::pair<wxString, wxString>, wxString> m_inspectedFiles;
};
