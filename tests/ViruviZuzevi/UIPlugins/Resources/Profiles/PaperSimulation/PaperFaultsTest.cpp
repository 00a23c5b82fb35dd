// Whichever change of a paper white the server refuses: the operator is told, the lists show what the server
// holds, and the old white stays.

#include "PaperFixture.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"
#include "support/FaultTable.h"

namespace
{

using namespace SampleProfile;

/// The simulation profile whose white is edited: one of its own, or a locked one that is saved as a copy.
class PaperFaults : public PaperTest, public testing::WithParamInterface<std::tuple<const char*, test::Refusal>>
{
protected:
    /// Lets the chooser and the editor run as the fixture expects them.
    static std::optional<int> Answer(wxDialog& dialog)
    {
        if (dynamic_cast<SelectProfileForWPDlg*>(&dialog) || dynamic_cast<Editor*>(&dialog))
            return wxID_NONE;
        return std::nullopt;
    }

    const wxString m_source = std::get<const char*>(GetParam());
};

TEST_P(PaperFaults, EachCallOfASaveFailsInTurn)
{
    Open();
    const size_t profiles = Catalog().Entries().size();
    const auto original = Stored(m_source, Plain);
    test::RunFaultTable(Server().GetFaults(), std::get<test::Refusal>(GetParam()),
                        {.setUp =
                             [&] {
                                 Elsewhere([&](ProfileCatalog& catalog) {
                                     while (catalog.Entries().size() > profiles)
                                         catalog.Delete(catalog.Entries().back());
                                 });
                             },
                         .run =
                             [&] {
                                 Simulate(m_source, Plain, [&] {
                                     test::Type(Field(Editor::HueFieldId), "200");
                                     Press("Save");
                                 });
                             },
                         .answers = Answer,
                         .check =
                             [&](const test::FaultCase& run) {
                                 ExpectListsShowServer();
                                 const bool copied = Catalog().Entries().size() > profiles;
                                 const bool changed = Stored(m_source, Plain) != original;
                                 EXPECT_TRUE(run.Refused() ? !changed : copied || changed);
                             }});
}

INSTANTIATE_TEST_SUITE_P(, PaperFaults,
                         testing::Combine(testing::Values(Newsprint, OffsetUncoated),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)),
                         [](const auto& info) {
                             return std::string(std::get<const char*>(info.param) == Newsprint ? "Own" : "Locked") +
                                    test::NameOf(std::get<test::Refusal>(info.param));
                         });

} // namespace
