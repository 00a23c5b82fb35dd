#pragma once

#include "UIPlugins/Resources/Profiles/Flows/FlowResults.h"
#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

struct HslColor;
struct s_color_dataset;

/// The paper simulation work flow: the operator edits the paper white that a simulation profile gives an
/// output profile, and it is saved, into a copy when the simulation profile is locked.
class PaperFlow
{
public:
    explicit PaperFlow(ProfileRows& rows);

    /// `created` tells whether a copy was made.
    PaperResult Run(stProfile* simulation, stProfile* output, bool& created);

private:
    PaperResult SavePaperWhite(stProfile* simulation, const stProfile& output, s_color_dataset& dataSet,
                               const HslColor& white, bool& created);

    ProfileRows& m_rows;
    ProfilesManager& m_manager;
};
