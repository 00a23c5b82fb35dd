/*
 * Checks that reports made on a worker thread reach the page's window as command events, in the
 * order they were made. The fixture binds a recorder for four event types to the frame, and the
 * test compares the recorded pairs of type and integer once the event loop has run.
 */
#include "UIPlugins/Resources/SpotColors/View/SpotColorsLuvoNotify.h"
#include "support/Fixtures.h"

#include <thread>

namespace
{

using namespace testing;

class SpotColorsLuvoNotifyTest : public test::GuiTest
{
protected:
    SpotColorsLuvoNotifyTest()
    {
        const auto record = [this](const auto& type) {
            Frame().Bind(type, [this](wxCommandEvent& event) {
                EXPECT_EQ(event.GetEventObject(), &Frame());
                arrived.emplace_back(event.GetEventType(), event.GetInt());
            });
        };
        record(wxEVT_SPOTCOLORSLUVOCONNECT);
        record(wxEVT_SPOTCOLORSLUVOMEASERROR);
        record(wxEVT_SPOTCOLORSLUVOMEASSUCCESS);
        record(wxEVT_SPOTCOLORSLUVOBUTTONPRESSED);
    }

    std::vector<std::pair<wxEventType, int>> arrived;
};

TEST_F(SpotColorsLuvoNotifyTest, ReportsFromTheDriversThreadArriveInOrderWithTheErrorsCode)
{
    // The press made before SetPtr must leave no trace: were it kept and delivered later, a fifth
    // entry would upset the comparison below.
    SpotColorsLuvoNotify notify;
    // Before it knows the page, a report goes nowhere.
    std::thread([&] { notify.OnButtonPressed(); }).join();
    EXPECT_FALSE(notify.IsActive());

    notify.SetPtr(&Frame());
    notify.SetActive(true);
    std::thread([&] {
        EXPECT_TRUE(notify.IsActive());
        notify.OnMeasurementError(6);
        notify.OnMeasurementSuccess();
        notify.OnDeviceConnect();
        notify.OnButtonPressed();
    }).join();
    // No events have been pumped since join(), so an entry here could only come from the worker
    // thread. That thread has ended, so the vector needs no lock.
    EXPECT_TRUE(arrived.empty()) << "queued, not handled on the driver's thread";
    ASSERT_TRUE(test::WaitUntil([&] { return arrived.size() == 4; }));
    EXPECT_THAT(arrived,
                ElementsAre(Pair(wxEVT_SPOTCOLORSLUVOMEASERROR, 6), Pair(wxEVT_SPOTCOLORSLUVOMEASSUCCESS, 0),
                            Pair(wxEVT_SPOTCOLORSLUVOCONNECT, 0),
                            Pair(wxEVT_SPOTCOLORSLUVOBUTTONPRESSED, 0)));
    notify.SetActive(false);
    EXPECT_FALSE(notify.IsActive());
}

} // namespace
