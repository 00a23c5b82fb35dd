// Whatever the server refuses in the job-presets console, the operator is told, and the list shows what the
// server holds.

#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/managers/JobPresetsManager.h>

#include <wx/listbox.h>
#include <wx/textdlg.h>

namespace
{

// Decides which button a run clicks and what counts as its success.
enum class Flow
{
    New,
    Delete
};

using Case = std::tuple<Flow, test::Refusal>;

// The name typed for a new preset. SetTheScene() removes it first, so that finding it later proves
// that this run made it.
constexpr auto Made = "Proofing";

class JobPresetFaults : public test::AppTest, public testing::WithParamInterface<Case>
{
protected:
    ServerPresetsManager& Presets() { return Server().Get<ServerPresetsManager>(); }

    // Keeps the server's order. The vectors are compared element by element, so the list box must
    // match in order as well as in names.
    std::vector<wxString> Held()
    {
        std::vector<wxString> names;
        for (const JobPreset& preset : Presets().GetPresets())
            names.push_back(preset.name);
        return names;
    }

    std::vector<wxString> Shown() const
    {
        std::vector<wxString> names;
        for (const wxString& name : m_list->GetStrings())
            names.push_back(name);
        return names;
    }

    // Brings the server to the same start before a run, whatever the run before it did: "Proofing"
    // is absent and the victim is present. An ASSERT here leaves this function, not the test that
    // called it.
    void SetTheScene()
    {
        if (std::ranges::count(Held(), wxString(Made)) > 0)
        {
            ASSERT_EQ(Presets().DeletePreset(Made), 0);
        }
        if (std::ranges::count(Held(), m_victim.name) == 0)
        {
            ASSERT_EQ(Presets().CreatePreset(m_victim), 0);
        }
        // The presets were changed directly on the server, so the list has to catch up before a
        // row in it can be selected.
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return Shown() == Held();
        }));
        if (m_flow == Flow::Delete)
        {
            m_list->SetStringSelection(m_victim.name);
            // SetStringSelection() sends no event, so the page is told of the selected preset by
            // hand.
            wxCommandEvent event(wxEVT_LISTBOX, m_list->GetId());
            event.SetEventObject(m_list);
            m_list->ProcessWindowEvent(event);
        }
    }

    const Flow m_flow = std::get<Flow>(GetParam());
    // Not owned; it belongs to the console. The test body sets it before the fault table runs,
    // because Shown() and SetTheScene() need it.
    wxListBox* m_list = nullptr;
    // A full copy and not just a name, so that a deleted preset can be created again for the next
    // run.
    JobPreset m_victim;
};

TEST_P(JobPresetFaults, EachChangeIsRefusedInTurn)
{
    Connect(SampleServer::Monochrome);
    auto& page = OpenPage<JobPresetsView>("Job Presets");
    ASSERT_TRUE(page.Console());
    m_list = &test::Find<wxListBox>(page.Console());
    // Needs a sample server with at least one preset.
    m_victim = Presets().GetPresets().back();
    test::RunFaultTable(Server().GetFaults(), std::get<test::Refusal>(GetParam()),
                        {.setUp = [&] { SetTheScene(); },
                         .run =
                             [&] {
                                 test::Click(page.Console(),
                                             m_flow == Flow::New ? "New Preset..." : "Delete Preset");
                                 WaitForIdle();
                             },
                         .answers = [](wxDialog& dialog) -> std::optional<int> {
                             // The name is typed into a text entry dialog; other dialogs are left
                             // as they are, and no dialog gets an answer of its own from here.
                             if (auto* ask = dynamic_cast<wxTextEntryDialog*>(&dialog))
                                 ask->SetValue(Made);
                             return std::nullopt;
                         },
                         .check =
                             [&](const test::FaultCase& run) {
                                 // Holds for refused and accepted changes alike, and waits because
                                 // the list may follow the server a little later.
                                 EXPECT_TRUE(test::WaitUntil([&] {
                                     WaitForIdle();
                                     return Shown() == Held();
                                 })) << "the list shows what the server does not hold";
                                 const bool made = std::ranges::count(Held(), wxString(Made)) > 0;
                                 const bool kept = std::ranges::count(Held(), m_victim.name) > 0;
                                 // The change must have happened exactly when it was not refused.
                                 // For a refused Delete the victim is kept, so !kept is false and
                                 // so is !run.Refused(); for an accepted New both sides are true.
                                 EXPECT_EQ(m_flow == Flow::New ? made : !kept, !run.Refused());
                             }});
}

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    // GoogleTest needs names that are unique and made of letters, digits and underscores; flow and
    // refusal together tell the four cases apart.
    return (std::get<Flow>(info.param) == Flow::New ? "New" : "Delete") +
           test::NameOf(std::get<test::Refusal>(info.param));
}

// Two flows times two kinds of refusal give four tests.
INSTANTIATE_TEST_SUITE_P(, JobPresetFaults,
                         testing::Combine(testing::Values(Flow::New, Flow::Delete),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)),
                         NameOf);

} // namespace
