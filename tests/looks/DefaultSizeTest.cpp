#include "Sight.h"

namespace
{

class DefaultSize : public look::PageWalk, public testing::WithParamInterface<const char*>
{
};

TEST_P(DefaultSize, EveryPageShowsEverythingInTheDefaultWindow)
{
    const wxString server = GetParam();
    Connect(server);
    ASSERT_TRUE(test::WaitUntil([&] { return Shell().Tree().GetClientSize().y >= Shell().Tree().HeightOfRows(); }))
        << "the window opens tall enough for the whole tree";

    for (const wxString& name : PageNames())
        ExpectNothingOutOfSight(name, Visit(server, name));
}

INSTANTIATE_TEST_SUITE_P(SampleServers, DefaultSize,
                         testing::Values(SampleServer::Color, SampleServer::Monochrome, SampleServer::Older));

} // namespace
