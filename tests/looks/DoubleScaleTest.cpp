#include "Sight.h"

#include "support/Display.h"
#include "support/Environment.h"

namespace
{

class DoubleScale : public look::PageWalk
{
};

TEST_F(DoubleScale, TheBusiestPagesShowEverythingAtTwiceTheScale)
{
    Connect(SampleServer::Color);
    ASSERT_EQ(Window().GetContentScaleFactor(), 2);
    for (const char* name : {"General Info", "Spot Colors", "Profiles", "Job Log", "Virtual Printers"})
        ExpectNothingOutOfSight(name, Visit("double-" + wxString(SampleServer::Color), name));
}

} // namespace

int main(int argc, char** argv)
{
    test::UseDoubleScale();
    testing::InitGoogleMock(&argc, argv);
    return test::RunAll();
}
