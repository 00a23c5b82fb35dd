// Whatever fails, at whichever step: nothing is lost, and the lists show what the server holds.

#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "support/FaultTable.h"
#include "support/ProfilesPage.h"


namespace
{

using namespace SampleProfile;

constexpr auto Old = "Old";
constexpr auto OldLink = "Old Link";
constexpr auto Other = "Other";
constexpr auto Label = "Output-5";
constexpr auto Calibration = "Textured";
constexpr auto Media = "Silk 90 gsm";

/// Types `description` where one is asked for, and picks `label` in the settings.
test::ScriptedOperator::Script Typing(wxString description, wxString label)
{
    // The strings are captured by copy, because the script runs after this function has returned.
    // An empty string leaves its field alone, so Typing("", "") edits nothing in any dialog.
    return [=](wxDialog& dialog) -> std::optional<int> {
        // Both dialogs can ask for a description, but the label is set in the settings dialog
        // alone.
        const bool settings = dynamic_cast<ProfileSettingsDialog*>(&dialog) != nullptr;
        if (!description.empty() && (settings || dynamic_cast<SaveLockedProfileDlg*>(&dialog)))
            test::Find<wxTextCtrl>(&dialog).SetValue(description);
        if (!label.empty() && settings)
            test::Find<wxChoice>(&dialog).SetStringSelection(label);
        return std::nullopt;
    };
}

// The order matters: NameOf turns these values into indexes of its array of names, so a new flow
// needs its name at the same position there.
enum class Flow
{
    Import,
    Replace,
    ReplaceVersion4,
    ReplaceLink,
    SaveCopy,
    Overwrite,
    Rename,
    RenameTakingLabel,
    Delete
};

/// A work flow, and how the server refuses.
using Case = std::tuple<Flow, test::Refusal>;

class ProfileFaults : public test::ProfilesPageTest, public testing::WithParamInterface<Case>
{
protected:
    bool Is(std::initializer_list<Flow> flows) const { return std::ranges::count(flows, m_flow) > 0; }
    bool Renames() const { return Is({Flow::Rename, Flow::RenameTakingLabel}); }

    /// The samples, another profile, and an old one that has all there is to lose.
    void SetTheScene()
    {
        Elsewhere([&](ProfileCatalog& catalog) {
            // The previous run's leftovers go first, taken from the back until the sample count is
            // reached. The samples stand in front, so they stay.
            while (catalog.Entries().size() > m_sampleCount)
                catalog.Delete(catalog.Entries().back());
            // The deleted entries may have held the default, so it returns to a sample before Old
            // takes it below.
            catalog.SetDefault(*catalog.FindByDescription(Plain));
            catalog.Import(Kind::Output, Other, GenerateProfile({.description = Other}));

            ProfileEntry& old = *catalog.Import(Kind::Output, Old, GenerateProfile({.description = Old}));
            catalog.SetDefault(old);
            catalog.SetLabel(old, Label);
            catalog.SetMediaTypes(old, wxSplit(Media, '|'));
            // The bar splits this into two calibrations, "Textured" and "200 Line";
            // ExpectNothingLost looks for the first. Media holds no bar and stays a single entry.
            catalog.SetCalibrations(old, wxSplit(wxString(Calibration) + "|200 Line", '|'));

            // The link joins Newsprint to Old, so replacing or deleting Old puts its output side
            // at stake.
            ProfileEntry& link = *catalog.Import(Kind::DeviceLink, OldLink, GenerateProfile(m_link));
            catalog.Link(link, LinkSide::Source, Newsprint);
            catalog.Link(link, LinkSide::Output, Old);
        });
        // The rename flows start from Other and type Old's description, which is already taken.
        // Delete acts on the selected Old.
        Select({Renames() ? Other : Old});
    }

    /// Whether the work flow claims to have saved, and did; true for those that claim nothing.
    bool Run()
    {
        // Both flows make the same call. They differ in the script: for Overwrite it types Old's
        // description, for SaveCopy it types nothing.
        if (Is({Flow::SaveCopy, Flow::Overwrite}))
        {
            stProfile* saved = nullptr;
            const DataSet set = DataSet::Standard({0.9f, 0.9f, 0.8f});
            // The comparison with Saved comes first, so the saved pointer is followed only after a
            // claimed success. That claim must then be borne out by the data set stored under the
            // new profile's id.
            return Lists().SaveColorEditor(Record(Plain), set.Get(), &saved) == SaveResult::Saved &&
                   Server().Data().GetBlob(ProfileDataSetKey(saved->id)) == BlobOf(set.Get());
        }

        if (m_flow == Flow::ReplaceLink)
            Import(Kind::DeviceLink, {WriteProfile("a.icc", m_link)});
        else if (m_flow == Flow::ReplaceVersion4)
            Import(Kind::Output,
                   {WriteProfile("a.icc", {.descriptions = {{"de_DE", "Alt"}, {"en_US", Old}}})});
        else if (Is({Flow::Import, Flow::Replace}))
            Import(Kind::Output,
                   {WriteProfile("a.icc", {.description = m_flow == Flow::Import ? "New" : Old})});
        else
            Command(Renames() ? ProfilesView::SettingsId : ProfilesView::DeleteId);
        return true;
    }

    void ExpectNothingLost(const ProfileEntry& before)
    {
        const ProfileCatalog catalog = Catalog();
        const auto any = [&](auto holds) { return std::ranges::any_of(catalog.Entries(), holds); };
        // This is null once Old has been deleted or replaced, since a replacement comes with an id
        // of its own.
        const ProfileEntry* old = catalog.Find(before.id);
        const bool inherits = Is({Flow::Replace, Flow::ReplaceVersion4});
        EXPECT_TRUE(
            any([](ProfileEntry each) { return each.isDefault && each.GetColorants() == ProcessColorants; }));
        // A delete that went through rightly takes Old's label, media and link with it, so the
        // check for a default profile is the last that applies.
        if (!old && m_flow == Flow::Delete)
            return;

        // SetTheScene adds three entries: Other, Old and the link. A rename onto Old's description
        // may replace Old, which leaves two. With 10 samples, the floor is 12 for renames and 13
        // otherwise.
        EXPECT_GE(catalog.Entries().size(), m_sampleCount + (Renames() ? 2 : 3));
        // A plain rename that replaced Old may drop the label. RenameTakingLabel gets no such
        // exemption, because there the renamed profile has picked that label itself.
        EXPECT_TRUE(any([](const auto& each) { return each.labelInDriver == Label; }) ||
                    (!old && m_flow == Flow::Rename));
        EXPECT_TRUE(Contains(catalog.Options().calibrationSets.front().calibrations, Calibration));
        // Calibration, link and media must survive while Old exists, and also after the two flows
        // whose new file inherits from it.
        if (old || inherits)
        {
            EXPECT_TRUE(any([](const auto& each) { return each.calibration == Calibration; }));
            // The link is found by its source, and its output id must lead to an existing entry,
            // be it Old or its successor. An id that leads nowhere fails.
            EXPECT_TRUE(any([&](const auto& link) {
                return link.deviceLinkSourceId == Held(Newsprint).id && catalog.Find(link.deviceLinkOutputId);
            }));
            EXPECT_TRUE(any([](const auto& each) { return Contains(each.mediaTypes, Media); }));
        }
    }

    /// A replacement that was refused, on a line that still works, has been taken back.
    void ExpectOldAsBefore(const ProfileEntry& before)
    {
        // Old is looked up by description here, so a rollback that left it under another name
        // fails as well.
        const ProfileEntry old = Held(Old);
        EXPECT_TRUE(old.isDefault);
        EXPECT_EQ(old.labelInDriver, before.labelInDriver);
        EXPECT_EQ(old.mediaTypes, before.mediaTypes);
        EXPECT_EQ(Cell(OldLink, "Output Profile"), Old);
        EXPECT_FALSE(m_flow == Flow::Overwrite && Holds("Old Copy 1"));
    }

    const Flow m_flow = std::get<Flow>(GetParam());
    // With ForGood there is no working line over which to take a change back, so ExpectOldAsBefore
    // is skipped.
    const bool m_lineStaysDead = std::get<test::Refusal>(GetParam()) == test::Refusal::ForGood;
    const ProfileRecipe m_link{.device = ProfileRecipe::CmykLink, .description = OldLink};
    // The test must set this before SetTheScene first runs; at zero, the clearing loop there would
    // delete the samples too.
    size_t m_sampleCount = 0;
};

TEST_P(ProfileFaults, EachCallFailsInTurn)
{
    Open();
    m_sampleCount = Catalog().Entries().size();
    // These two live outside the lambdas because setUp, run and check hand their results on
    // through them.
    ProfileEntry before;
    bool saved = false;
    test::RunFaultTable(
        Server().GetFaults(), std::get<test::Refusal>(GetParam()),
        {.setUp =
             [&] {
                 SetTheScene();
                 before = Held(Old);
             },
         .run = [&] { saved = Run(); },
         .answers = Typing(Renames() || m_flow == Flow::Overwrite ? Old : "",
                           m_flow == Flow::RenameTakingLabel ? Label : ""),
         .check =
             [&](const test::FaultCase& run) {
                 ExpectListsShowServer();
                 ExpectNothingLost(before);
                 // A flow may fail to save only in a run where a call was refused.
                 EXPECT_TRUE(saved || run.Refused());
                 // If Old's id is gone, the replacement had already taken its place before the
                 // refusal, and there is no rollback to check.
                 const bool oldIsThere = Catalog().Find(before.id) != nullptr;
                 if (oldIsThere && run.Refused() && !m_lineStaysDead &&
                     Is({Flow::Replace, Flow::ReplaceVersion4, Flow::Overwrite}))
                     ExpectOldAsBefore(before);
             }});
}

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    constexpr const char* Flows[] = {"Import",    "Replace", "ReplaceVersion4",   "ReplaceLink", "SaveCopy",
                                     "Overwrite", "Rename",  "RenameTakingLabel", "Delete"};
    // The flow's value is the index: ReplaceLink is 3 and picks the fourth name. The refusal's
    // name follows, which keeps the two cases of a flow apart.
    return Flows[int(std::get<Flow>(info.param))] + test::NameOf(std::get<test::Refusal>(info.param));
}

// Nine flows with two kinds of refusal make 18 cases.
INSTANTIATE_TEST_SUITE_P(, ProfileFaults,
                         testing::Combine(testing::Values(Flow::Import, Flow::Replace, Flow::ReplaceVersion4,
                                                          Flow::ReplaceLink, Flow::SaveCopy, Flow::Overwrite,
                                                          Flow::Rename, Flow::RenameTakingLabel,
                                                          Flow::Delete),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)),
                         NameOf);

} // namespace
