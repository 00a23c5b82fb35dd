/*
 * Takes the Printing Groups page through creating a group, changing its password and deleting it,
 * both when the server accepts the change and when it refuses. Answer queues what the modal dialog
 * will be given, and Command then sends the menu event that opens it, so Answer has to come first.
 * Listed reads the control and Held asks the server; comparing the two shows whether the page is
 * in step. The parameterised tests at the end repeat the three flows under injected refusals.
 */
#include "UIPlugins/Users/AddGroupDialog.h"
#include "UIPlugins/Users/PrintingGroupsView.h"
#include "support/UsersTab.h"
#include "controls/DCToolBar.h"
#include "support/FaultTable.h"

#include <orvane/framework/Files.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/textctrl.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class PrintingGroups : public test::UsersTab
{
protected:
    void Open() { OpenUsers(SubTab::PrintingGroups, UserLevel::Administrator, SampleServer::Monochrome); }

    PrintingGroupsView& Page() { return PageOf<PrintingGroupsView>(SubTab::PrintingGroups); }

    std::vector<wxString> Listed()
    {
        std::vector<wxString> names;
        wxVListBoxExtended& list = *Page().GetGroupList();
        for (size_t row = 0; row < list.GetItemCount(); ++row)
            names.push_back(list.GetItemText(static_cast<int>(row)));
        return names;
    }

    std::vector<wxString> Held()
    {
        wxArrayString names;
        (void)Users().GetPrintingGroups(names);
        return {names.begin(), names.end()};
    }

    // The event is handled synchronously, so any modal dialog it opens has been answered and
    // closed before this returns.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        Page().ProcessWindowEvent(event);
        WaitForIdle();
    }

    // The name must be listed: otherwise the search ends at the list's size, one past the last
    // row.
    void Select(const wxString& name)
    {
        const auto names = Listed();
        Page().GetGroupList()->SetSelection(static_cast<int>(std::ranges::find(names, name) - names.begin()));
    }

    /// The dialog gets the three texts and OK; with a `refusal`, OK brings that message, and the dialog,
    /// still open, is cancelled.
    static void Answer(const wxString& name, const wxString& password, const wxString& verify,
                       const wxString& refusal = {})
    {
        // The texts are captured by copy because the script runs only after Answer has returned.
        test::ExpectDialog<AddGroupDialog>([=](AddGroupDialog& dialog) {
            const auto fields = test::FindAll<wxTextCtrl>(&dialog);
            // The name can be typed only when creating a group. For a password change the field is
            // disabled, so `name` is ignored and may be empty.
            if (fields[0]->IsEnabled())
                test::Type(*fields[0], name);
            test::Type(*fields[1], password);
            test::Type(*fields[2], verify);
            test::Screenshot(&dialog, fields[0]->IsEnabled() ? "printing-group-add" : "printing-group-password");
            if (!refusal.empty())
            {
                // The message appears during the click on OK, so it has to be expected beforehand.
                test::ExpectMessage(refusal);
                test::Click(&dialog, "OK");
                EXPECT_TRUE(dialog.IsModal());
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            test::Click(&dialog, "OK");
            // A save that the server refuses keeps the dialog open with what was typed; the operator gives up.
            if (dialog.IsModal())
                test::Click(&dialog, "Cancel");
        });
    }
};

TEST_F(PrintingGroups, AreCreatedGivenANewPasswordAndDeleted)
{
    Open();
    EXPECT_THAT(Listed(), ElementsAre("Sales", "Design"));
    EXPECT_THAT(test::TextOf(Page().GetToolBar()), HasSubstr("(Total: 2)"));
    test::Screenshot(&Frame(), "printing-groups");

    // A taken name and passwords that differ keep the dialog open; case makes another name.
    Answer("Sales", "a", "a", "Group already exists.");
    Command(PrintingGroupsView::NewId);
    Answer("Proofs", "Secret-1", "secret-1", "The password you entered are not the same. Try Again");
    Command(PrintingGroupsView::NewId);
    Answer("Proofs", "Secret-1", "Secret-1");
    Command(PrintingGroupsView::NewId);
    EXPECT_THAT(Listed(), ElementsAre("Sales", "Design", "Proofs"));
    EXPECT_THAT(test::TextOf(Page().GetToolBar()), HasSubstr("(Total: 3)"));

    Select("Proofs");
    Answer({}, "Other-2", "Other-2");
    Command(PrintingGroupsView::EditId);
    // The old password must stop working, not merely the new one start.
    EXPECT_FALSE(Users().AcceptsPassword("Proofs", "Secret-1"));
    EXPECT_TRUE(Users().AcceptsPassword("Proofs", "Other-2"));

    Select("Design");
    Command(PrintingGroupsView::DeleteId);
    EXPECT_THAT(Listed(), ElementsAre("Sales", "Proofs"));

    // Neither password is anywhere in the server's file.
    Restart();
    // An unreadable file becomes an empty string, in which the searches below would find nothing
    // and pass; the check for emptiness rules that out.
    const std::string file = ReadWholeFile(Server(SampleServer::Monochrome).File()).value_or("");
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(file.find("Secret-1"), std::string::npos);
    EXPECT_EQ(file.find("Other-2"), std::string::npos);
    Open();
    EXPECT_THAT(Listed(), ElementsAre("Sales", "Proofs"));
    EXPECT_TRUE(Users().AcceptsPassword("Proofs", "Other-2"));
}

TEST_F(PrintingGroups, ATakenNameThatOnlyTheServerKnowsIsReported)
{
    Open();
    // The group is written straight into the server's document, past the page, so it is the server
    // that turns the name down and not the dialog's own list.
    Server().Edit(SimulatedUsers::Document, [](Json::Value& users) {
        Json::Value group;
        group["Name"] = "Late";
        users["PrintingGroups"].append(group);
    });
    Answer("Late", "x", "x");
    test::ExpectMessage("Group already exists.");
    Command(PrintingGroupsView::NewId);
    // The page has caught up after the refusal: the group it did not know is now listed.
    EXPECT_THAT(Listed(), ElementsAre("Sales", "Design", "Late"));
}

TEST_F(PrintingGroups, AListThatCannotBeReadShowsNoTotal)
{
    Open();
    Server().SetCapability(SimulatedUsers::FailingReads, true);
    Refill();
    // The two groups shown before the failed read must not stay on the page.
    EXPECT_TRUE(Listed().empty());
    EXPECT_THAT(test::TextOf(Page().GetToolBar()), HasSubstr("(Total: 0)"));
}

TEST_F(PrintingGroups, ARefusedSaveKeepsTheDialogOpenWithWhatWasTypedForAnotherOk)
{
    Open();
    for (const int command : {int(PrintingGroupsView::NewId), int(PrintingGroupsView::EditId)})
    {
        SCOPED_TRACE(command);
        const bool create = command == PrintingGroupsView::NewId;
        const wxString group = create ? "Retry" : "Design";
        Select("Design");
        // Only one change is refused, so the first OK fails and the second goes through.
        Server().GetFaults().RefuseNextChange();
        test::ExpectDialog<AddGroupDialog>([&](AddGroupDialog& dialog) {
            const auto fields = test::FindAll<wxTextCtrl>(&dialog);
            if (create)
                test::Type(*fields[0], group);
            test::Type(*fields[1], "again");
            test::Type(*fields[2], "again");
            test::ExpectMessage(create ? "Create group failed" : "The password could not be changed.");
            test::Click(&dialog, "OK");
            EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";
            // When creating, this is the name just typed; when changing a password, it is the one
            // the dialog filled in itself.
            EXPECT_EQ(fields[0]->GetValue(), group);
            EXPECT_EQ(fields[1]->GetValue(), "again") << "with what the operator typed";
            EXPECT_FALSE(Users().AcceptsPassword(group, "again"));
            // Nothing is typed again before this click, so it succeeds only if the dialog kept its
            // contents.
            test::Click(&dialog, "OK");
        });
        Command(command);
        EXPECT_TRUE(test::DialogsAreDone());
        EXPECT_TRUE(Users().AcceptsPassword(group, "again")) << "the second OK saved it";
        EXPECT_EQ(Listed(), Held());
    }
}

enum class Flow
{
    Create,
    ChangePassword,
    Delete
};

// Each case pairs one flow with one kind of refusal.
class PrintingGroupFaults : public PrintingGroups,
                            public testing::WithParamInterface<std::tuple<Flow, test::Refusal>>
{
};

TEST_P(PrintingGroupFaults, EveryRefusalIsReportedAndTheListShowsTheServer)
{
    const auto [flow, refusal] = GetParam();
    Open();
    // The callbacks serve every run of the table. Selecting "Design" first matters for changing
    // and deleting, which act on the selected group.
    test::RunFaultTable(
        Server().GetFaults(), refusal,
        {.setUp = [&] { Select("Design"); },
         .run =
             [&] {
                 // Deleting opens no AddGroupDialog, so a queued answer would be left over and
                 // DialogsAreDone would fail.
                 if (flow != Flow::Delete)
                     Answer("Proofs", "p", "p");
                 Command(flow == Flow::Create           ? PrintingGroupsView::NewId
                         : flow == Flow::ChangePassword ? PrintingGroupsView::EditId
                                                        : PrintingGroupsView::DeleteId);
             },
         .answers = [](wxDialog& dialog) -> std::optional<int> {
             // Answer has already queued a script that ends this dialog, so no button is chosen
             // for it here.
             if (dynamic_cast<AddGroupDialog*>(&dialog))
                 return wxID_NONE;
             return {};
         },
         .check =
             [&](const test::FaultCase& run) {
                 EXPECT_TRUE(test::DialogsAreDone());
                 EXPECT_EQ(Listed(), Held());
                 // What was refused is as it was: no new group, the old password, the group still there.
                 const bool changed = flow == Flow::Create         ? Users().AcceptsPassword("Proofs", "p")
                                      : flow == Flow::ChangePassword ? Users().AcceptsPassword("Design", "p")
                                                                     : !Users().AcceptsPassword("Design", "design");
                 // Accepting a password serves as the probe for all three flows. For a deletion it
                 // is reversed: "Design" no longer accepting its original password means the group
                 // is gone. The change must have happened exactly when the run was not refused.
                 EXPECT_EQ(changed, !run.Refused());
             }});
}

// Three flows with two kinds of refusal make six cases.
INSTANTIATE_TEST_SUITE_P(, PrintingGroupFaults,
                         testing::Combine(testing::Values(Flow::Create, Flow::ChangePassword, Flow::Delete),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)));

} // namespace
