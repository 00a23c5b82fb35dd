#pragma once

#include "UIPlugins/Resources/Profiles/Flows/FlowResults.h"
#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

struct DescriptionChoice;
struct s_color_dataset;

/// The save work flow of edited curves: into the profile itself, into a new copy, or into a copy that takes
/// the place of another profile, under the description that the operator chooses.
class SaveFlow
{
public:
    explicit SaveFlow(ProfileRows& rows);

    /// Asks where the curves are to go and saves them. With `Saved`, `*saved` is the profile that has them.
    SaveResult SaveEdits(stProfile* profile, const s_color_dataset* dataSet, stProfile** saved);
    /// Asks under which description a profile is to be saved. With `Saved` the caller goes on and saves: into
    /// `copy` if one was made, which is null otherwise.
    SaveResult SaveAs(stProfile* profile, stProfile*& copy);
    /// The same for a paper white, which always goes into a copy: `Saved` when one was made.
    SaveResult SavePaperWhiteAs(stProfile* profile, stProfile*& copy);

private:
    SaveResult SaveAsWorkflow(const ListedProfile& profile, int dialogId, bool allowInPlace, stProfile*& copy);
    /// Copies a profile on the server and lists the copy. Null on failure.
    stProfile* CreateNewProfile(const ListedProfile& source, const wxString& description);
    /// Puts a copy of `source` in the place of the chosen profile, and gives it that profile's label. Null
    /// when the chosen profile is still there.
    stProfile* OverwriteExistingProfileWorkflow(const ListedProfile& source, const DescriptionChoice& choice);

    ProfileRows& m_rows;
    ProfilesManager& m_manager;
};
