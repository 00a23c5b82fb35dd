/*
 * Checks the rules behind the virtual printer dialogs as plain functions, with no window and no
 * server: allowed names and free copy names, the job actions on offer, the enabled buttons, the
 * quoting of the IPDS page arguments and the masking of a logged job document. The tests describe
 * a server or a selection in a small struct, pass it in and look at the returned value. Job action
 * lists are compared whole, so an extra entry fails as well as a missing one. The tests share no
 * state.
 */
#include "UIPlugins/Workflows/VirtualPrinters/Commands/IpdsPage.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobActions.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/NameRules.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterButtons.h"

#include <orvane/appdata/WebPageArguments.h>

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::Pair;

namespace
{

TEST(PrinterNames, AlphabetReservedNamesAndFreeCopies)
{
    // An empty name passes, so a true result does not mean that there is a name.
    EXPECT_TRUE(ValidateVPName(""));
    EXPECT_TRUE(ValidateVPName("Proof_1-a"));
    // Each name breaks the alphabet in its own way: a space, a punctuation mark, letters outside
    // ASCII, a slash.
    for (const char* name : {"Proof 1", "Proof!", "Größe", "a/b"})
        EXPECT_FALSE(ValidateVPName(name)) << name;
    // The spellings differ in case, so the comparison with the reserved names has to ignore it.
    for (const char* name : {"PRINT", "hold", "Direct", "sequential"})
        EXPECT_TRUE(IsSystemAttribute(name)) << name;
    EXPECT_FALSE(IsSystemAttribute("Printer"));

    // The third entry is 63 letters and a digit, 64 characters in all. It blocks the first number
    // tried for a base that has to be cut.
    const std::set<wxString> taken{"Proof1", "Proof2", wxString('x', 63) + "1"};
    const auto isTaken = [&](const wxString& name) { return taken.contains(name); };
    EXPECT_EQ(GetUniqueVirtualPrinterName("Proof", isTaken), "Proof3");
    EXPECT_EQ(GetUniqueVirtualPrinterName("Office Proof", isTaken), "Proof3") << "the last word is the base";
    // 64 letters leave no room for a number, so the last letter gives way: 63 of them with 1 are
    // taken, with 2 they are free.
    EXPECT_EQ(GetUniqueVirtualPrinterName(wxString('x', 64), isTaken), wxString('x', 63) + "2");
    EXPECT_EQ(GetUniqueVirtualPrinterName(wxString('y', 64), isTaken).length(), MaximumPrinterNameLength);
}

TEST(JobActions, TheServerDecidesTheList)
{
    bool enabled = true;
    JobActionServer plain{.printAndDelete = true, .sequentialOrStrict = true};
    EXPECT_THAT(JobActionList(plain, enabled),
                ElementsAre("Hold", "Process and Hold", "Print", "Print and Hold", "Print and Delete",
                            "Sequential Print"));
    EXPECT_TRUE(enabled);

    // On an IPDS server the general actions drop out and the flag comes back false. Without
    // printAndDelete nothing is left, so a caller must cope with an empty list.
    JobActionServer ipds{.ipds = true, .printAndDelete = true};
    EXPECT_THAT(JobActionList(ipds, enabled), ElementsAre("Print and Delete"));
    EXPECT_FALSE(enabled);
    ipds.printAndDelete = false;
    EXPECT_TRUE(JobActionList(ipds, enabled).empty()) << "OK then says so";

    // The two branded texts take the places of Print and Print and Hold. With hasBranding off
    // there is no text to show, so just the first two actions remain.
    JobActionServer branded{.brandedActions = true, .hasBranding = true, .brandedReadyToPrint = "Ready",
                            .brandedSendPrint = "Send"};
    EXPECT_THAT(JobActionList(branded, enabled), ElementsAre("Hold", "Process and Hold", "Ready", "Send"));
    branded.hasBranding = false;
    EXPECT_THAT(JobActionList(branded, enabled), ElementsAre("Hold", "Process and Hold"));
    EXPECT_FALSE(OffersUseJobAction(branded));

    // Server texts are matched without regard to case, and an empty or unknown one falls back to
    // "Use job action". The way back gives lower case.
    for (const auto& [server, display] : {std::pair("hold", "Hold"), {"PRINT AND HOLD", "Print and Hold"},
                                          {"", "Use job action"}, {"other", "Use job action"}})
        EXPECT_EQ(GetLocalActionOnError(server), display) << server;
    EXPECT_EQ(GetServerActionOnError("Print"), "print");
    EXPECT_EQ(GetServerActionOnError("Use job action"), "use job action");
}

TEST(ButtonRules, SelectionUserAndServerDecideTheCommands)
{
    // Every button starts out enabled, so one that is missing from a result was switched off by
    // the rules.
    const ButtonStates all{{vpNew, true},          {vpEdit, true},    {vpSetIPDSDefault, true},
                           {vpIPDSSettings, true}, {vpDuplicate, true}, {vpPublish, true},
                           {vpUnpublish, true},    {vpDelete, true}};
    // Reduces the states to the set of enabled buttons, so that one comparison covers those that
    // are on and those that are off.
    const auto on = [](const ButtonStates& states) {
        std::set<vpButtons> buttons;
        for (const auto& [key, state] : states)
        {
            if (state)
                buttons.insert(key);
        }
        return buttons;
    };
    const ButtonSituation published{.canManageWorkflow = true, .ipdsServer = true, .rowSelected = true,
                                    .nameSelected = true, .printerFound = true, .published = true};
    EXPECT_EQ(on(UpdateButtonStates(published, all)),
              (std::set{vpNew, vpEdit, vpIPDSSettings, vpDuplicate, vpUnpublish, vpDelete}));

    // At the limit both ways to create a printer go, New and Duplicate.
    ButtonSituation limit = published;
    limit.limitReached = true;
    EXPECT_FALSE(on(UpdateButtonStates(limit, all)).contains(vpNew));
    EXPECT_FALSE(on(UpdateButtonStates(limit, all)).contains(vpDuplicate));

    ButtonSituation going = published;
    going.markedForDelete = true;
    going.ipds = true;
    EXPECT_EQ(on(UpdateButtonStates(going, all)), (std::set{vpNew, vpIPDSSettings, vpDelete}))
        << "nothing that is going becomes the default IPDS printer";

    // Compared with the published printer above, the default IPDS printer loses Unpublish and
    // Delete, but can still be edited and duplicated.
    ButtonSituation ipdsDefault = published;
    ipdsDefault.ipds = true;
    ipdsDefault.isDefaultIpds = true;
    EXPECT_EQ(on(UpdateButtonStates(ipdsDefault, all)), (std::set{vpNew, vpEdit, vpIPDSSettings, vpDuplicate}));

    // There is neither the right to manage workflows nor a selected row here. The right to the
    // IPDS settings alone is enough for these two commands on an IPDS printer.
    ButtonSituation ipdsOnly{.canEditIPDSSettings = true, .printerFound = true, .ipds = true};
    EXPECT_EQ(on(UpdateButtonStates(ipdsOnly, all)), (std::set{vpEdit, vpSetIPDSDefault}));

    // The copied published flag is still true, yet Publish is on and Unpublish off: with these
    // four flags set it no longer decides between the two.
    ButtonSituation queue = published;
    queue.jobPresetServer = queue.locked = queue.queueEditable = queue.rowLocked = true;
    EXPECT_EQ(on(UpdateButtonStates(queue, all)), (std::set{vpNew, vpEdit, vpDuplicate, vpPublish}));

    EXPECT_EQ(on(EmptyListButtonStates({.canManageWorkflow = true}, all)), std::set{vpNew});
    EXPECT_TRUE(on(EmptyListButtonStates({.canManageWorkflow = false}, all)).empty())
        << "without the right, nothing on an empty list either";
}

TEST(IpdsPage, EveryValueStaysOneArgument)
{
    // The name holds quotes, a space, an equals sign and a backslash at its end, and so looks like
    // a second Action. Parsing must give it back unchanged as one VP, with "edit" as the one
    // Action, or a name could change what the page does.
    const wxString arguments = IpdsPageArguments("192.0.2.10", true, "en_US", R"(VP" "Action=delete\)", "edit");
    EXPECT_THAT(ParseWebPageArguments(arguments),
                ElementsAre(Pair("ServerIP", "192.0.2.10"), Pair("URL", "https://192.0.2.10/ipds"),
                            Pair("Locale", "en_US"), Pair("Host", "192.0.2.10"), Pair("Action", "edit"),
                            Pair("VP", R"(VP" "Action=delete\)"), Pair("WindowWidth", "600"),
                            Pair("WindowHeight", "900")));
}

TEST(JobDocumentLog, PasswordsAreMasked)
{
    // Passwords come in two forms, as the value beside a key that names them and as an attribute
    // of their own. Both must go, while the copy count and the user stay legible.
    const wxString masked = MaskedJobDocument(
        R"(<KeyValue key="ZqPersUserPWD" value="1234" /><KeyValue key="num copies" value="2" />)"
        R"(<Configuration Pswd="secret" UserID="op" /><KeyValue key="password" value="abc" />)");
    EXPECT_EQ(masked.Find("1234"), wxNOT_FOUND);
    EXPECT_EQ(masked.Find("secret"), wxNOT_FOUND);
    EXPECT_EQ(masked.Find("abc"), wxNOT_FOUND);
    EXPECT_NE(masked.Find(R"(value="2")"), wxNOT_FOUND);
    EXPECT_NE(masked.Find(R"(UserID="op")"), wxNOT_FOUND);
}

} // namespace
