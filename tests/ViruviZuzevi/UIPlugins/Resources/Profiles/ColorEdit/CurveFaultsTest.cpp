// Whichever change of the curve editor the server refuses: the operator is told, and the store keeps the old
// curves or has the new ones.

#include "EditorFixture.h"
#include "support/FaultTable.h"

namespace
{

using namespace SampleProfile;

const Percents Bowed = {{0, 0}, {50, 30}, {100, 100}};

class CurveFaults : public EditorTest, public testing::WithParamInterface<test::Refusal>
{
protected:
    /// Lets the editor run as the test expects it, saves as asked, and leaves the edits when asked to save.
    static std::optional<int> Answer(wxDialog& dialog)
    {
        if (dynamic_cast<ColorEditDialogBase*>(&dialog))
            return wxID_NONE;
        if (const auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog); box && box->GetMessage() == SaveQuestion)
            return wxID_NO;
        return std::nullopt;
    }
};

TEST_P(CurveFaults, EachCallOfASaveFailsInTurn)
{
    Open();
    std::optional<Percents> before;
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp = [&] { before = SavedPoints(Recycled, Cyan); },
                         .run =
                             [&] {
                                 Edit(Recycled, [&] {
                                     DragPoint({50, 50}, {50, 30});
                                     Press("Save");
                                     Press("Close");
                                 });
                             },
                         .answers = Answer,
                         .check =
                             [&](const test::FaultCase& run) {
                                 ExpectListsShowServer();
                                 EXPECT_EQ(SavedPoints(Recycled, Cyan), run.Refused() ? *before : Bowed);
                             }});
}

INSTANTIATE_TEST_SUITE_P(, CurveFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
