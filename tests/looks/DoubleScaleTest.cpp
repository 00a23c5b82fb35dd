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
    // The window is as large as the screen allows, and narrower than its tool bars: what gives way there is
    // the default window's test. Here nothing may be cut, squeezed or drawn blurred.
    for (const char* name : {"General Info", "Spot Colors", "Profiles", "Job Log", "Virtual Printers"})
    {
        wxWindow* page = Visit("double-" + wxString(SampleServer::Color), name);
        EXPECT_THAT(look::CutOff(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::CutCells(page), testing::IsEmpty()) << name;
        if (name == wxString("General Info"))
        {
            EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name << " fits the window's width";
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    test::UseDoubleScale();
    testing::InitGoogleMock(&argc, argv);
    return test::RunAll();
}
