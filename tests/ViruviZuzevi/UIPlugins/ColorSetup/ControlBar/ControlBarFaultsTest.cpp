// Whatever the server refuses, at whichever step: the operator hears of it, and the list shows what the server
// holds.

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/NormalControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "server/managers/controlbars/BarSet.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/framework/Files.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/textctrl.h>

namespace fs = std::filesystem;

namespace
{

enum class Flow
{
    Create,
    Edit,
    Duplicate,
    Delete,
    MakeDefault,
    Import,
    ImportFromEditor
};

using Case = std::tuple<Flow, test::Refusal>;

class ControlBarFaults : public test::AppTest, public testing::WithParamInterface<Case>
{
protected:
    void Open()
    {
        if (m_flow == Flow::ImportFromEditor)
            Server(SampleServer::Color).SetCapability("ControlBars", "Editor");
        Connect(SampleServer::Color);
        m_kind = m_flow == Flow::ImportFromEditor ? BarServerKind::Editor : BarServerKind::Normal;
        m_page = &OpenPage<ControlBarView>("Control Bar");
        m_original = Stored();
    }

    BarSet Stored() { return ReadBarSet(Server().Data(), m_kind); }

    wxVListBoxExtended& List() { return test::Find<wxVListBoxExtended>(m_page); }

    /// The bars that the list shows, by the names the server knows them by.
    wxArrayString Shown()
    {
        const wxString mark = wxString("  ") + _("(default)");
        const wxString systemDefault = Stored().systemDefault;
        wxArrayString names;
        for (size_t row = 0; row < List().GetItemCount(); ++row)
        {
            wxString name = List().GetItem(static_cast<int>(row))->GetColumnValue(1);
            name.EndsWith(mark, &name);
            names.push_back(name == _("System Default") ? systemDefault : name);
        }
        return names;
    }

    void Select(std::initializer_list<const char*> names)
    {
        List().DeselectAll();
        const wxArrayString shown = Shown();
        for (const char* name : names)
            List().Select(shown.Index(name));
        wxCommandEvent event(wxEVT_LISTBOX, ControlBarView::ListId);
        event.SetEventObject(&List());
        List().ProcessWindowEvent(event);
    }

    void Command(int id)
    {
        wxCommandEvent event(id == ControlBarView::EditId ? wxEVT_BUTTON : wxEVT_MENU, id);
        m_page->ProcessWindowEvent(event);
    }

    /// Puts the bars back as they were at the start, as if someone else had, and waits for the page to follow.
    void PutBack()
    {
        Server().ChangeElsewhere([&](Store& store) {
            BarSet set = m_original;
            set.revision = ReadRevision(store, m_kind) + 1;
            WriteBarSet(store, m_kind, set);
            return true;
        });
        // The page hears of the change late: it must not reset the session again once the flow has begun.
        WaitForIdle();
        m_page->ResetSession();
        ASSERT_TRUE(test::WaitUntil([&] { return Shown() == m_original.Names(); }));
    }

    /// The definition dialog is filled in as the operator would; the other answers are the usual ones.
    static std::optional<int> Answers(wxDialog& dialog)
    {
        if (dynamic_cast<NormalControlBarDefinitionDialog*>(&dialog))
            return wxID_NONE;
        return std::nullopt;
    }

    /// Names a new bar, and confirms.
    static void ExpectDefinition()
    {
        test::ExpectDialog<NormalControlBarDefinitionDialog>([](NormalControlBarDefinitionDialog& dialog) {
            auto& name = dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(NormalControlBarDefinitionDialog::NameId));
            if (name.IsEnabled())
                test::Type(name, "Mine");
            test::Click(*dialog.FindWindow(wxID_OK));
            // A refused save keeps the dialog open with what was entered; the operator gives up.
            if (dialog.IsModal())
                test::Click(&dialog, "Cancel");
        });
    }

    void Run()
    {
        switch (m_flow)
        {
        case Flow::Create:
            ExpectDefinition();
            Command(ControlBarView::NewId);
            break;
        case Flow::Edit:
            Select({"Press sheet"});
            ExpectDefinition();
            Command(ControlBarView::EditId);
            break;
        case Flow::Duplicate:
            Select({"Proof"});
            ExpectDefinition();
            Command(ControlBarView::DuplicateId);
            break;
        case Flow::Delete:
            Select({"Press sheet", "Plain"});
            Command(ControlBarView::DeleteId);
            break;
        case Flow::MakeDefault:
            Select({"Plain"});
            test::Click(m_page, _("Make default"));
            m_left = m_page->OnLeaving();
            break;
        case Flow::Import:
        case Flow::ImportFromEditor:
            test::ExpectFileDialog(m_files);
            Command(ControlBarView::ImportId);
            break;
        }
    }

    /// Bar files of two of the server's bars, which an import brings back over themselves.
    void ExportTwo()
    {
        const wxArrayString names = m_flow == Flow::ImportFromEditor ? wxSplit("Coated|Uncoated", '|')
                                                                     : wxSplit("Proof|Press sheet", '|');
        wxArrayString paths;
        for (const wxString& name : names)
        {
            m_files.push_back(m_folder.Path() / (name.utf8_string() + ".cbar"));
            paths.push_back(wxString::FromUTF8(m_files.back().string()));
        }
        auto& manager = Server().Get<::ControlBarManager>();
        const long status = m_flow == Flow::ImportFromEditor ? manager.ExportRESMANControlBar(names, paths)
                                                             : manager.ExportControlBar(names, paths);
        ASSERT_EQ(status, 0);
    }

    void Check(const test::FaultCase& run)
    {
        const BarSet stored = Stored();
        // The editor's import is the server's news: the list follows by its event.
        ASSERT_TRUE(test::WaitUntil([&] { return Shown() == stored.Names(); }))
            << "shown: " << wxJoin(Shown(), ',') << "; held: " << wxJoin(stored.Names(), ',');
        if (!run.Refused())
            return ExpectDone(stored);
        if (m_flow == Flow::MakeDefault)
        {
            // The operator stays on the page, with the choice still to be saved.
            EXPECT_FALSE(m_left);
            EXPECT_EQ(stored.defaultBar, m_original.defaultBar);
        }
    }

    void ExpectDone(const BarSet& stored)
    {
        switch (m_flow)
        {
        case Flow::Create:
        case Flow::Duplicate:
            EXPECT_TRUE(stored.Find("Mine"));
            break;
        case Flow::Delete:
            EXPECT_FALSE(stored.Find("Press sheet") || stored.Find("Plain"));
            break;
        case Flow::MakeDefault:
            EXPECT_TRUE(m_left);
            EXPECT_EQ(stored.defaultBar, "Plain");
            break;
        default:
            EXPECT_EQ(stored.bars.size(), m_original.bars.size());
            break;
        }
    }

    const Flow m_flow = std::get<Flow>(GetParam());
    BarServerKind m_kind = BarServerKind::Normal;
    ControlBarView* m_page = nullptr;
    BarSet m_original;
    TemporaryFolder m_folder;
    std::vector<fs::path> m_files;
    bool m_left = false;
};

TEST_P(ControlBarFaults, EachRefusalIsToldAndTheListShowsTheServer)
{
    Open();
    if (m_flow == Flow::Import || m_flow == Flow::ImportFromEditor)
        ExportTwo();
    test::RunFaultTable(Server().GetFaults(), std::get<test::Refusal>(GetParam()),
                        {.setUp = [&] { PutBack(); },
                         .run = [&] { Run(); },
                         .answers = Answers,
                         .check = [&](const test::FaultCase& run) { Check(run); }});
}

std::string NameOf(Flow flow)
{
    constexpr const char* names[] = {"Create", "Edit", "Duplicate", "Delete", "MakeDefault", "Import",
                                     "ImportFromEditor"};
    return names[static_cast<int>(flow)];
}

INSTANTIATE_TEST_SUITE_P(, ControlBarFaults,
                         testing::Combine(testing::Values(Flow::Create, Flow::Edit, Flow::Duplicate, Flow::Delete,
                                                          Flow::MakeDefault, Flow::Import, Flow::ImportFromEditor),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)),
                         [](const auto& info) {
                             return NameOf(std::get<Flow>(info.param)) + test::NameOf(std::get<test::Refusal>(info.param));
                         });

} // namespace
