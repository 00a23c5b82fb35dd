/*
 * Checks how the client's profile lists follow changes that someone else makes on the simulated
 * server. The manager reports such a change through a callback on another thread, which queues the
 * notice; the test thread then flushes the server and hands the queued notices to AcceptChange.
 * Until a notice is accepted the client's rows keep their old meaning, so the tests compare rows
 * taken before and after Accept. A refresh takes the place of that hand-over for waiting additions
 * and deletions.
 */
#include "ProfilesFixture.h"
#include "server/Features.h"

#include <thread>

namespace
{

using Notice = ProfileChangeNotice;

class ProfileNotices : public ProfilesFixture
{
protected:
    ProfileNotices()
    {
        const auto collect = [](void* context, void* notice) {
            auto& self = *static_cast<ProfileNotices*>(context);
            EXPECT_NE(std::this_thread::get_id(), self.m_clientThread);
            self.m_reported.push_back(*static_cast<Notice*>(notice));
        };
        manager->SetEventsCallBack(collect, this, false);
    }
    // The manager holds this object as the callback's context, so it has to let go before
    // m_reported is destroyed.
    ~ProfileNotices() override { manager->WithdrawCallBacks(this); }

    /// Handles what has been reported as a view does, and gives the code and row of what it would act on.
    std::vector<std::pair<int, long>> Accept()
    {
        // Flushing first lets the server's thread finish reporting; m_reported has no lock of its
        // own, so it is read after that.
        server->Flush();
        std::vector<std::pair<int, long>> accepted;
        for (Notice& notice : std::exchange(m_reported, {}))
        {
            // A notice that AcceptChange turns down is left out, which is how one that has become
            // void shows up as missing from the result.
            if (manager->AcceptChange(notice))
                accepted.emplace_back(notice.code, notice.value1);
        }
        return accepted;
    }

    void AddElsewhere(const wxString& description)
    {
        ASSERT_TRUE(manager->ChangeElsewhere([&](ProfileCatalog& catalog) {
            return catalog.Import(Output, description, GenerateProfile({.description = description}));
        }));
    }

    void DeleteElsewhere(const wxString& description)
    {
        ASSERT_TRUE(manager->ChangeElsewhere([&](ProfileCatalog& catalog) {
            return catalog.Delete(*catalog.FindByDescription(description));
        }));
    }

private:
    const std::thread::id m_clientThread = std::this_thread::get_id();
    std::vector<Notice> m_reported;
};

} // namespace

TEST_F(ProfileNotices, OnlyChangesMadeElsewhereAreReported)
{
    ASSERT_EQ(manager->AddDesc(Output, Id(Damaged), "Ours"), 0);
    EXPECT_THAT(Accept(), IsEmpty());

    // Rows are taken before the changes, because a description may be gone afterwards: Recycled
    // becomes Theirs.
    const long recycled = Row(Recycled), plain = Row(Plain), gloss = Row(Gloss);
    ASSERT_TRUE(manager->ChangeElsewhere([](ProfileCatalog& catalog) {
        ProfileEntry& entry = *catalog.FindByDescription(Recycled);
        catalog.SetDefault(entry);
        return catalog.Rename(entry, {{"en_US", "Theirs"}}) && catalog.SetLabel(entry, "Output-3") &&
               catalog.SetCalibrations(entry, List("Textured,175 Dot")) &&
               catalog.SetPressColorMode(entry, "CMYKOG") &&
               catalog.SetMediaTypes(entry, List("Silk 90 gsm")) &&
               catalog.Link(*catalog.FindByDescription(PhotoLink), LinkSide::Source, WideRGB);
    }));
    // A default or label that moves touches two profiles: Plain loses the default to Recycled, and
    // Gloss loses Output-3 to it, so both rows are reported.
    EXPECT_THAT(Accept(),
                UnorderedElementsAre(
                    Pair(Notice::OutputRenamed, recycled), Pair(Notice::OutputDefaultChanged, plain),
                    Pair(Notice::OutputDefaultChanged, recycled), Pair(Notice::OutputLabelChanged, gloss),
                    Pair(Notice::OutputLabelChanged, recycled), Pair(Notice::OutputLabelChanged, -1),
                    Pair(Notice::OutputCalibrationChanged, recycled),
                    Pair(Notice::OutputPressColorModeChanged, recycled),
                    Pair(Notice::DeviceLinkSourceChanged, Row(PhotoLink))));
    EXPECT_EQ(Row("Theirs"), recycled);
}

TEST_F(ProfileNotices, RowsStayThoseOfTheClientWhileNoticesWait)
{
    const long count = manager->GetProfiles(Output)->size(), recycled = Row(Recycled);
    DeleteElsewhere(Matte);
    AddElsewhere("Theirs");
    // Added and deleted again before the client looks, so neither step may show among the accepted
    // notices.
    AddElsewhere("Short-lived");
    DeleteElsewhere("Short-lived");

    // The client has heard nothing yet: its row still means the profile that it shows.
    EXPECT_NE(Delete(Matte), 0);
    EXPECT_FALSE(Import(Output, "Theirs", GenerateProfile({})));
    ASSERT_EQ(manager->DeleteProfile(Output, recycled), 0);
    ASSERT_TRUE(Import(Output, "Ours", GenerateProfile({})));

    const long matte = Row(Matte);
    EXPECT_THAT(Accept(),
                ElementsAre(Pair(Notice::OutputDeleted, matte), Pair(Notice::OutputAdded, count - 1)));
    // The client's own deletion and import cancel out at count rows. Matte's removal leaves count
    // - 1, so Theirs is appended at index count - 1.
    EXPECT_EQ(Row("Theirs"), count - 1);
    EXPECT_EQ(Row(Damaged), matte);
    EXPECT_TRUE(manager->IsProfileDescUnique(Recycled));
}

TEST_F(ProfileNotices, ARefreshMakesWaitingAdditionsAndDeletionsVoid)
{
    AddElsewhere("Theirs");
    DeleteElsewhere(Recycled);
    // The refreshed lists already contain both changes, so applying the waiting notices afterwards
    // would make them twice.
    manager->Refresh();
    EXPECT_THAT(Accept(), IsEmpty());
    EXPECT_TRUE(manager->IsProfileDescUnique(Recycled));
    EXPECT_FALSE(manager->IsProfileDescUnique("Theirs"));
}

TEST_F(ProfileNotices, TheSimulatorsOtherClientIsHeard)
{
    const std::pair<wxString, int> cases[] = {
        {"Add an Output Profile", Notice::OutputAdded},
        {"Rename an Output Profile", Notice::OutputRenamed},
        {"Move a Label in Driver", Notice::OutputLabelChanged},
        {"Delete an Output Profile", Notice::OutputDeleted},
        {"Change the Default Output Profile", Notice::OutputDefaultChanged}};
    const auto actions = SimulatorActions();
    for (const auto& [label, code] : cases)
    {
        const auto action = std::ranges::find(actions, label, &SimulatorAction::label);
        ASSERT_NE(action, actions.end());
        action->run(*server);
        // Not(IsEmpty()) is needed because Each also matches an empty list.
        EXPECT_THAT(Accept(), AllOf(Not(IsEmpty()), Each(Key(code)))) << label;
    }
}
