/*
 * Works the virtual printers page against sample servers as an operator would, and then looks at
 * what the server has stored. A test usually connects, opens the page, registers handlers for the
 * dialogs to come, and clicks. The order counts, because a handler has to be waiting before its
 * dialog appears. Results arrive through events, so tests wait for the page or for Stored, which
 * reads the server afresh, to reach the expected state. Later tests cover changes made elsewhere
 * in the meantime, the defaults, keyboard use and IPDS printers with their traces.
 */
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/OptionRows.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDSTraceDlg.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsSettingBarPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/ServerDefaults.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/DCToolButton.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"
#include "support/OtherProgram.h"

#include <orvane/managers/JobDataDocument.h>
#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/CNHtmlCtrl.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <map>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace
{

class VirtualPrintersPage : public test::AppTest
{
protected:
    // The extra wait lets the page's pending work finish, so that its rows can be read as soon as
    // it is returned.
    VirtualPrintersView& Open()
    {
        auto& page = OpenPage<VirtualPrintersView>("Virtual Printers");
        WaitForIdle();
        return page;
    }

    static std::vector<wxString> Rows(const VirtualPrintersView& page)
    {
        std::vector<wxString> rows;
        for (int row = 0; row < static_cast<int>(page.List()->GetItemCount()); ++row)
            rows.push_back(page.List()->GetItem(row)->GetColumnValue(1));
        return rows;
    }

    /// Types one character after another, as the keyboard does.
    static void TypeKeys(wxTextCtrl& field, const wxString& text)
    {
        // Each step enters the current text plus one character, so a character the field refused
        // is not brought back by the next step.
        for (const wxUniChar c : text)
            test::Type(field, field.GetValue() + c);
    }

    // Searches below the given root only, so a control of the same name in another open window is
    // not taken. A missing name throws, which lets callers use the result at once.
    static wxWindow& Named(wxWindow& root, const wxString& name)
    {
        wxWindow* window = wxWindow::FindWindowByName(name, &root);
        if (!window)
            throw std::runtime_error("No window " + name.utf8_string());
        return *window;
    }

    // Reads the server's present state and gives null when the printer is gone. m_record keeps the
    // record alive for the caller; the next call replaces it, so a returned pointer should not be
    // used beyond that.
    const VirtualPrinterData* Stored(const wxString& name)
    {
        auto& manager = Server().Get<VirtualPrinterManager>();
        manager.RefreshData();
        m_record = manager.GetVirtualPrinter(name);
        return m_record.get();
    }

    /// Edits the selected printer: takes `preset` in the job-properties window when `inWindow`, else in the
    /// printer's own choice.
    void EditWithPreset(VirtualPrintersView& page, const wxString& preset, bool inWindow)
    {
        // The arguments are captured by value because the handler can run after this function has
        // returned: a button's command comes through the event queue.
        test::ExpectDialog<VirtualPrinterDialog>([preset, inWindow](VirtualPrinterDialog& dialog) {
            if (inWindow)
            {
                // Nested inside the first handler, because this window opens only from the dialog.
                // It has to be expected before "Define..." is chosen below.
                test::ExpectDialog([preset](wxDialog& properties) {
                    test::Choose(Named(properties, "Preset"), preset);
                    // Shows that the preset took effect in the window: Posters brings A3, while
                    // the other presets used here leave A4.
                    EXPECT_EQ(dynamic_cast<wxChoice&>(Named(properties, "PageSize")).GetStringSelection(),
                              preset == "Posters" ? "A3" : "A4");
                    test::Click(&properties, "OK");
                });
                test::Choose(Named(dialog, "Job properties"), "Define...");
                // The choice is usable again only when the properties window is finished; pressing
                // OK earlier could save without its settings.
                ASSERT_TRUE(test::WaitUntil([&] { return Named(dialog, "Job properties").IsEnabled(); }));
            }
            else
            {
                test::Choose(Named(dialog, "Job properties"), preset);
            }
            test::Click(&dialog, "OK");
        });
        test::Click(*page.ToolButton(vpEdit));
    }

    // The title follows the server through events, so it is polled. The result is returned and not
    // asserted here, so that a failure is reported at the caller's line.
    bool TitleBecomes(VirtualPrintersView& page, const wxString& title)
    {
        return test::WaitUntil([&] {
            WaitForIdle();
            return page.PropertiesPanel()->SettingBar()->GetTitle() == title;
        });
    }

    // A selection set from code sends no event, so the event of a click is sent as well; otherwise
    // the page would still act on the previous printer.
    static void SelectRow(VirtualPrintersView& page, int row)
    {
        wxVListBoxExtended& list = *page.List();
        list.SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, list.GetId());
        event.SetEventObject(&list);
        event.SetInt(row);
        list.ProcessWindowEvent(event);
    }

    VirtualPrinterManager::Record m_record;

    // A button that the page does not have counts as not enabled, just like a greyed one.
    static bool Enabled(const VirtualPrintersView& page, vpButtons key)
    {
        return page.ToolButton(key) && page.ToolButton(key)->IsEnabled();
    }
};

TEST_F(VirtualPrintersPage, ListsThePrintersOfTheServerButNotItsOwnQueues)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::Screenshot(&Window(), "virtual-printers");
    EXPECT_THAT(Rows(page), ElementsAre("Proof", "Brochures", "Office-A3"));
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Total: 3)"));
    EXPECT_EQ(page.PropertiesPanel()->SettingBar()->GetTitle(), "Proof");
    // The button is missing altogether on this server, not merely greyed.
    EXPECT_FALSE(page.ToolButton(vpIPDSSettings)) << "a server without IPDS";
}

TEST_F(VirtualPrintersPage, NewPrinterWithDefinedSettingsAppearsAndIsKept)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        auto& name = dynamic_cast<wxTextCtrl&>(Named(dialog, "Printer name"));
        // The space and the exclamation mark are refused as they are typed: "Proof" stays "Proof"
        // after the space, takes the 1, and ignores the last key.
        TypeKeys(name, "Proof 1!");
        EXPECT_EQ(name.GetValue(), "Proof1");
        test::Choose(Named(dialog, "Job action"), "Print and Hold");
        // Expected before "Define..." is chosen, since that choice opens the window.
        test::ExpectDialog([](wxDialog& properties) {
            test::Type(dynamic_cast<wxTextCtrl&>(Named(properties, "num copies")), "5");
            test::Choose(Named(properties, "PageSize"), "Custom");
            test::Type(dynamic_cast<wxTextCtrl&>(Named(properties, "CustomPageSize")), "600 900");
            test::Click(Named(properties, "Lock num copies"));
            // Settings changed by hand no longer match a named preset, so the choice turns to
            // "Custom" by itself.
            EXPECT_EQ(dynamic_cast<wxChoice&>(Named(properties, "Preset")).GetStringSelection(), "Custom");
            test::Screenshot(&properties, "job-properties-printer");
            test::Click(&properties, "OK");
        });
        test::Choose(Named(dialog, "Job properties"), "Define...");
        ASSERT_TRUE(test::WaitUntil([&] { return Named(dialog, "Job properties").IsEnabled(); }));
        EXPECT_EQ(dynamic_cast<wxChoice&>(Named(dialog, "Job properties")).GetStringSelection(), "Custom");
        test::Screenshot(&dialog, "virtual-printer-new");
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpNew));
    // The sample server starts with three printers, so the new one makes four.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Rows(page).size() == 4;
    }));
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Total: 4)"));

    // The program is started anew, so what is read below must have been kept by the server and
    // cannot come from the page's memory.
    Restart();
    Connect(SampleServer::Monochrome);
    const VirtualPrinterData* stored = Stored("Proof1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetValue("num copies"), "5");
    // A custom page size is stored in two parts: a fixed marker under PageSize and the
    // measurements under a key of their own.
    EXPECT_EQ(stored->GetValue("PageSize"), "CustomPageSize0");
    EXPECT_EQ(stored->GetValue("CustomPageSize"), "600 900");
    EXPECT_THAT(stored->LockedKeys(), testing::Contains("num copies"));
    EXPECT_EQ(stored->GetVPQueueType(), "Print and Hold");
    // Nothing in the dialog was set for this: a new ordinary printer is published from the start.
    EXPECT_TRUE(stored->GetPublished());
}

TEST_F(VirtualPrintersPage, PresetsAndTheFactoryDefaultOfTheJobPropertiesWindowReachThePrinter)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    // Taken while no preset is named in the title, so the plain printer name can serve both for
    // look-ups and for the titles expected later.
    const wxString name = page.PropertiesPanel()->SettingBar()->GetTitle();

    // A preset taken in the window gives its settings; the name goes only with the printer's own choice.
    EditWithPreset(page, "Posters", true);
    ASSERT_TRUE(test::WaitUntil([&] {
        const VirtualPrinterData* stored = Stored(name);
        return stored && stored->GetValue("Resolution") == "2400dpi";
    }));
    EditWithPreset(page, "Office", false);
    ASSERT_TRUE(TitleBecomes(page, name + "   (Job Preset: Office)"));
    EXPECT_EQ(Stored(name)->GetPresetName(), "Office");

    // Runs last, because it has to undo both earlier steps: the preset's name from the printer's
    // own choice and the resolution that came with Posters.
    EditWithPreset(page, "Factory Default", true);
    ASSERT_TRUE(TitleBecomes(page, name));
    const VirtualPrinterData* stored = Stored(name);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetPresetName(), "");
    EXPECT_NE(stored->GetValue("Resolution"), "2400dpi");
}

TEST_F(VirtualPrintersPage, TheDirectDefaultsWindowStoresWhatItWasGivenAndNothingOnCancel)
{
    Connect(SampleServer::Monochrome);
    test::ExpectDialog([](wxDialog& editor) {
        auto& pages = test::Find<wxNotebook>(&editor);
        EXPECT_EQ(pages.GetPageText(pages.GetSelection()), "Color");
        EXPECT_EQ(dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")).GetValue(), "1")
            << "the server's own";
        test::Type(dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")), "3");
        test::Click(&editor, "OK");
    });
    // The expected dialog is handled within this call, and the result tells whether something was
    // stored: true after OK here, false after Cancel below.
    EXPECT_TRUE(LaunchServerDefaults(nullptr, &CurrentSession(), 1));
    test::ExpectDialog([](wxDialog& editor) {
        test::Type(dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")), "9");
        test::Click(&editor, "Cancel");
    });
    EXPECT_FALSE(LaunchServerDefaults(nullptr, &CurrentSession(), 0));

    auto& printers = Server().Get<VirtualPrinterManager>();
    printers.RefreshData();
    // Read after both windows: the 3 confirmed with OK is still there, so the 9 typed before
    // Cancel went nowhere.
    EXPECT_EQ(printers.GetDefaultSettingsCopy()->GetValue("num copies"), "3");
    EXPECT_THAT(printers.GetDefaultSettingsCopy()->LockedKeys(), ElementsAre("Resolution"));
}

TEST_F(VirtualPrintersPage, ThePreflightProgramLogsInWithTheHandedOverFilesAndItsRulesReachTheServer)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    SelectRow(page, 2);
    ASSERT_EQ(page.SelectedName(), "Office-A3");

    const std::filesystem::path password = Installation::UserConfigDir() / "Vuzizadav.dwp";
    // Declared outside the handler because the program has ended by the time its arguments are
    // checked.
    std::vector<std::string> arguments;
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        wxWindow& preset = Named(dialog, "Preflight preset");
        EXPECT_EQ(preset.GetLabel(), "Office");
        constexpr int PreflightEdit = 1007;
        ASSERT_TRUE(dialog.FindWindow(PreflightEdit));
        test::Click(*dialog.FindWindow(PreflightEdit));
        {
            // The block limits the life of this handle to the other program, so the arguments are
            // copied out first. The program must have ended before the dialog can show its result.
            const test::OtherProgram preflight;
            arguments = preflight.Arguments();
            preflight.Type("250");
            preflight.PressReturn();
            ASSERT_TRUE(test::WaitUntil([&] { return preflight.HasEnded(); }));
        }
        // The dialog learns of the new rules only some time after the program has ended, and OK
        // must not be pressed before that.
        ASSERT_TRUE(test::WaitUntil([&] { return preset.GetLabel() == "Custom"; }))
            << "the rules are no longer those of the preset";
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpEdit));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));

    ASSERT_EQ(arguments.size(), 1u) << "the parameter file";
    EXPECT_EQ(std::filesystem::file_size(password) % 16, 0u);
    // Masking with perms::all leaves just the permission bits. The comparison is exact, so any
    // right for the group or for others would fail it.
    EXPECT_EQ(std::filesystem::status(password).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const TemporaryFolder folder;
    const std::filesystem::path rules = folder.Path() / "rules";
    // The rules are fetched back from the server and not read from the dialog, which proves that
    // they were saved. They keep the name of the preset they started from, and MinResolution is
    // the 250 typed into the program.
    ASSERT_TRUE(Server().Get<VirtualPrinterManager>().GetServerPreflightRuleFile(
        "Office-A3", wxString::FromUTF8(rules.string()), {}));
    const std::string text = ReadWholeFile(rules).value_or("");
    EXPECT_THAT(text, HasSubstr("preset=Office\n"));
    EXPECT_THAT(text, HasSubstr("MinResolution=250\n"));
    EXPECT_THAT(text, HasSubstr("MaxInk=300\n"));
}

TEST_F(VirtualPrintersPage, AStoredActionOnErrorThatTheListLacksIsShownAndKept)
{
    Connect(SampleServer::Monochrome);
    auto& manager = Server().Get<VirtualPrinterManager>();
    manager.RefreshData();
    VirtualPrinterData printer = *manager.GetVirtualPrinter("Office-A3");
    // Written through the manager, because the dialog's own list does not offer this value. It is
    // stored before the page opens, so the page reads it from the start.
    printer.SetValue("preflight action on error", "print");
    ASSERT_EQ(manager.UpdateVirtualPrinter(printer, *manager.GetVirtualPrinter("Office-A3")), 0);

    VirtualPrintersView& page = Open();
    SelectRow(page, 2);
    test::ExpectDialog<VirtualPrinterDialog>([](VirtualPrinterDialog& dialog) {
        auto& errors = dynamic_cast<wxComboBox&>(Named(dialog, "On critical error"));
        EXPECT_EQ(errors.GetValue(), "Print");
        // Another field is changed so that the save goes through; the untouched action must then
        // survive it in its stored spelling, "print", and not in the shown one, "Print".
        test::Type(dynamic_cast<wxTextCtrl&>(Named(dialog, "Description")), "Checked first");
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpEdit));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return Stored("Office-A3")->GetComments() == "Checked first"; }));
    EXPECT_EQ(Stored("Office-A3")->GetValue("preflight action on error"), "print");
}

} // namespace

namespace
{

TEST_F(VirtualPrintersPage, FactoryDefaultInThePrintersOwnChoiceResetsEverySettingThatIsNotFixed)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    ASSERT_EQ(page.SelectedName(), "Proof");
    // Both settings must start away from the factory values, or the reset to "1" and "Off" would
    // prove nothing.
    ASSERT_EQ(Stored("Proof")->GetValue("num copies"), "2");
    ASSERT_EQ(Stored("Proof")->GetValue("ZqDuplex"), "Top-Top");

    EditWithPreset(page, "Factory Default", false);
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    // The closed dialog does not yet mean a stored change, so the server is asked until the reset
    // has arrived.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Stored("Proof")->GetValue("num copies") == "1";
    }));
    const VirtualPrinterData* stored = Stored("Proof");
    EXPECT_EQ(stored->GetValue("ZqDuplex"), "Off");
    EXPECT_EQ(stored->GetPresetName(), "");
    for (const auto& [key, value] : stored->Properties())
        EXPECT_NE(value, VirtualPrinterData::ResetMarker) << key << ": the server settles every reset";
}

TEST_F(VirtualPrintersPage, EveryRowOfANewPrinterStartsItsControlAtOneLeftEdge)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        // Screen coordinates are used because controls may sit in different parent panels, where
        // their own positions could not be compared.
        const int edge = Named(dialog, "Printer name").GetScreenPosition().x;
        // Plain rows, rows headed by a check box, and the preflight section's indented rows.
        for (const char* name : {"Description", "Server name", "Job action", "Job properties", "Quick set",
                                 "Prelyn rule", "PDF profile", "Preflight preset", "On critical error",
                                 "Routa workflow"})
            EXPECT_EQ(Named(dialog, name).GetScreenPosition().x, edge) << name;
        test::Screenshot(&dialog, "virtual-printer-new-rows");
        test::Click(&dialog, "Cancel");
    });
    test::Click(*page.ToolButton(vpNew));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
}

TEST_F(VirtualPrintersPage, ThePresetRowBuiltOnItsOwnOffersThePresetsAndServesTheDialog)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    // Built directly and never shown, so its parts can be checked without a modal loop. It has no
    // job properties row yet, which leaves the choice added below as the only one.
    VirtualPrinterDialog dialog(&page, wxID_ANY, "New Virtual Printer", page.Manager(), page.JobPresets(), false,
                                &CurrentSession(), false, false);
    EXPECT_FALSE(wxWindow::FindWindowByName("Job properties", &dialog));

    auto* rows = new wxBoxSizer(wxHORIZONTAL);
    dialog.GetSizer()->Insert(0, rows);
    wxString label = "Job Preset: ";
    int width = 160;
    // Called twice on purpose: the second call must not add another choice.
    dialog.AddPresetChoicePanel(&dialog, rows, label, width);
    dialog.AddPresetChoicePanel(&dialog, rows, label, width);
    ASSERT_EQ(rows->GetItemCount(), 1U) << "one choice, however often it is asked for";
    // The type is spelled out because a plain 0 could also mean a null window or a null sizer, and
    // the overloads would be ambiguous.
    const wxSizerItem* row = rows->GetItem(size_t{0});
    // wxALL is made of several bits, so masking and comparing with the full value checks that all
    // of them are set and ignores other flags.
    EXPECT_EQ(row->GetFlag() & (wxALL | wxALIGN_CENTER_VERTICAL), wxALL | wxALIGN_CENTER_VERTICAL);
    EXPECT_EQ(row->GetBorder(), dialog.FromDIP(5));
    const wxSizerItemList& parts = row->GetSizer()->GetChildren();
    ASSERT_EQ(parts.size(), 2U);
    auto* caption = dynamic_cast<wxStaticText*>(parts.front()->GetWindow());
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetLabel(), label);
    // The width given is a minimum; a longer caption may be wider.
    EXPECT_GE(caption->GetSize().x, width);
    for (const wxSizerItem* part : parts)
        EXPECT_EQ(part->GetFlag() & (wxALL | wxALIGN_CENTER), wxALL | wxALIGN_CENTER);
    auto* choice = dynamic_cast<wxChoice*>(parts.back()->GetWindow());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->GetId(), 1011);

    // The dialog fills and follows it as it does its own row.
    dialog.InitializePresetCombo();
    EXPECT_NE(choice->FindString("Factory Default"), wxNOT_FOUND);
    EXPECT_NE(choice->FindString("Office"), wxNOT_FOUND);
    test::Choose(*choice, "Office");
    EXPECT_EQ(dialog.GetJobPresetName(), "Office");

    // Into a column of rows it goes without a vertical alignment, which the toolkit would refuse.
    VirtualPrinterDialog other(&page, wxID_ANY, "New Virtual Printer", page.Manager(), page.JobPresets(), false,
                               &CurrentSession(), false, false);
    auto* column = new wxBoxSizer(wxVERTICAL);
    other.GetSizer()->Insert(0, column);
    other.AddPresetChoicePanel(&other, column, label, width);
    EXPECT_EQ(column->GetItemCount(), 1U);
}

TEST_F(VirtualPrintersPage, AnEditOfAPrinterDeletedMeanwhileSavesNothingAndSaysSo)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    ASSERT_EQ(page.SelectedName(), "Proof");
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        test::Type(dynamic_cast<wxTextCtrl&>(Named(dialog, "Description")), "Changed meanwhile");
        // Another client deletes the printer; the page hears of it while the dialog is open.
        Server().Edit(WorkflowDocument::Printers, [](Json::Value& document) {
            // The list is rebuilt without Proof and put back whole, which keeps the order of the
            // remaining printers.
            Json::Value kept(Json::arrayValue);
            for (const Json::Value& printer : document["printers"])
            {
                if (printer["name"].asString() != "Proof")
                    kept.append(printer);
            }
            document["printers"] = kept;
        });
        // The page's own manager must know of the deletion before OK is pressed, or the test would
        // not reach the case it is about.
        ASSERT_TRUE(test::WaitUntil([&] { return !page.Manager()->GetVirtualPrinter("Proof"); }));
        test::Click(&dialog, "OK");
    });
    // Registered after the dialog's handler because the message follows the press of OK; both must
    // be waiting before the edit is started.
    test::ExpectDialog<wxMessageDialogBase>([](wxMessageDialogBase& box) {
        EXPECT_THAT(box.GetMessage().utf8_string(),
                    HasSubstr("Proof was deleted on the server while it was edited"));
        test::Screenshot(&box, "virtual-printer-edit-refused");
        box.EndModal(wxID_OK);
    });
    test::Click(*page.ToolButton(vpEdit));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));

    EXPECT_FALSE(Stored("Proof")) << "the edit does not bring it back";
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Rows(page) == std::vector<wxString>{"Brochures", "Office-A3"};
    }));
}

TEST_F(VirtualPrintersPage, ASamplePrintedFromTheIpdsMenuIsTheOneItShows)
{
    Connect(SampleServer::Color);
    VirtualPrintersView& page = Open();
    // Opens the menu and picks its first sample. The id stands for a position and not for a
    // certain sample, so the printed job has to be compared with the label the menu showed.
    const auto printSample = [&](const wxString& expected) {
        wxMenu menu;
        ASSERT_TRUE(page.GetMenu(VirtualPrinterId::IpdsSettings, menu));
        const wxMenuItem* first = menu.FindItem(VirtualPrinterId::FirstSampleTrace);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetItemLabelText(), expected);
        wxCommandEvent pick(wxEVT_MENU, VirtualPrinterId::FirstSampleTrace);
        page.ProcessWindowEvent(pick);
        ASSERT_FALSE(Server().Jobs().empty());
        EXPECT_EQ(Server().Jobs().back().details["sample"].asString(), expected.utf8_string());
    };
    printSample("IPDS test page");

    // The server's samples change between two openings of the menu.
    Server().Edit(WorkflowDocument::IpdsTrace, [](Json::Value& document) {
        Json::Value samples(Json::arrayValue);
        // Only the second sample is kept, so the same menu id now has to mean "Colour bars". A
        // page that remembered the earlier list would print the wrong one.
        samples.append(document["samples"][1]);
        document["samples"] = samples;
    });
    printSample("Colour bars");
}

} // namespace

namespace
{

TEST_F(VirtualPrintersPage, ADuplicateWithQuickSetAndRoutaUntickedHasNeither)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    SelectRow(page, 2);
    ASSERT_EQ(page.SelectedName(), "Office-A3");
    wxString copy;
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        copy = dynamic_cast<wxTextCtrl&>(Named(dialog, "Printer name")).GetValue();
        auto* workflow = dynamic_cast<wxStaticText*>(dialog.FindWindow(OptionId::RoutaWorkflow));
        ASSERT_TRUE(workflow);
        // GetLabelText removes mnemonic marks, so the ampersand survives here only if the dialog
        // escaped it when setting the label.
        EXPECT_EQ(workflow->GetLabelText(), "Trim & Bind")
            << "the ampersand is shown, not taken as a mnemonic";
        for (const int box : {OptionId::QuickSetCheck, OptionId::RoutaCheck})
        {
            auto* check = dynamic_cast<wxCheckBox*>(dialog.FindWindow(box));
            // Both boxes must start ticked, as taken over from the source printer; otherwise the
            // click would switch them on.
            ASSERT_TRUE(check && check->GetValue());
            test::Click(*check);
            ASSERT_FALSE(check->GetValue());
        }
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpDuplicate));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));

    ASSERT_TRUE(test::WaitUntil([&] { return Stored(copy) != nullptr; })) << copy;
    // This reference lives on the record that Stored keeps, so the look-up of the source printer
    // comes only after its last use.
    const VirtualPrinterData& stored = *Stored(copy);
    EXPECT_EQ(stored.GetValue("Norvo Template"), "");
    // Compared with "true" and not with a fixed value, so that a missing entry and an explicit
    // "false" both pass.
    EXPECT_NE(stored.GetValue("routa"), "true");
    EXPECT_EQ(stored.GetValue("ZqRoutaWorkFlowID"), "");
    EXPECT_EQ(Stored("Office-A3")->GetValue("Norvo Template"), "Booklet") << "the source keeps its own";
}

TEST_F(VirtualPrintersPage, AnotherQuickSetAloneIsAChangeThatOkSaves)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    SelectRow(page, 2);
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        wxWindow& ok = *dialog.FindWindow(wxID_OK);
        // OK stays grey until something differs from the stored printer. The quick set alone has
        // to count as a difference, or the change could not be saved at all.
        EXPECT_FALSE(ok.IsEnabled()) << "nothing changed yet";
        test::Choose(*dialog.FindWindow(OptionId::QuickSetChoice), "Postcards");
        EXPECT_TRUE(ok.IsEnabled());
        test::Click(ok);
    });
    test::Click(*page.ToolButton(vpEdit));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    ASSERT_TRUE(
        test::WaitUntil([&] { return Stored("Office-A3")->GetValue("Norvo Template") == "Postcards"; }));
}

} // namespace

namespace
{

TEST_F(VirtualPrintersPage, APrinterWithOnlyImpositionSettingsReadsCustomAndKeepsThem)
{
    Connect(SampleServer::Monochrome);
    {
        auto& printers = Server().Get<VirtualPrinterManager>();
        VirtualPrinterData printer;
        printer.SetName("Imposed");
        printer.SetQueueType("Print");
        printer.SetPublished(true);
        // The two lists run in parallel, name against value, and give the single setting
        // TmplDispName = 2-up. The printer has no other job settings.
        printer.SetImposeData({"TmplDispName"}, {"2-up"});
        ASSERT_EQ(printers.AddVirtualPrinter(printer), 0);
    }
    VirtualPrintersView& page = Open();
    // The printer was added before the page opened and comes after the three samples, so it is in
    // row 3 counted from 0.
    SelectRow(page, 3);
    ASSERT_EQ(page.SelectedName(), "Imposed");
    test::ExpectDialog<VirtualPrinterDialog>([](VirtualPrinterDialog& dialog) {
        EXPECT_EQ(dynamic_cast<wxChoice&>(Named(dialog, "Job properties")).GetStringSelection(), "Custom");
        test::Type(dynamic_cast<wxTextCtrl&>(Named(dialog, "Description")), "Two up");
        test::Click(&dialog, "OK");
    });
    test::Click(*page.ToolButton(vpEdit));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return Stored("Imposed")->GetComments() == "Two up"; }));
    // The whole map is compared, so a setting that was lost, changed or added by the edit would
    // show.
    EXPECT_EQ(Stored("Imposed")->Imposition(), (VirtualPrinterData::Settings{{"TmplDispName", "2-up"}}));
}

TEST_F(VirtualPrintersPage, SetDefaultsAsksForThePrintersJobSettingsWindowWhoseConfigurationNamesTheDefaults)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    std::map<std::string, wxString> asked;
    // Stands in for the settings window: it notes what the page asks for and answers "Cancel", so
    // nothing is saved.
    Host().Serve("JP2_OpenUI", [&](ZAZE_ReqObj& request) {
        asked["WindowTitle"] = request.Input<wxString>("WindowTitle");
        asked["UIType"] = request.Input<wxString>("UIType");
        const std::optional<JobDataDocument> document =
            JobDataDocument::Parse(request.Input<wxString>("JPJobDataXML"));
        // A document that cannot be parsed leaves a readable text under each name, so the
        // comparison below fails with an explanation and nothing is dereferenced.
        for (const char* attribute : {"WindowCaption", "MainWindowLabel", "UIScope"})
            asked[attribute] = document ? document->Configuration(attribute) : "no document";
        return request.SetOutputParam("JP2ReturnValue", "Cancel");
    });
    test::Click(*page.FindWindow(VirtualPrinterId::SetDefaults));
    ASSERT_TRUE(test::WaitUntil([&] { return !asked.empty(); }));

    // A map is walked in key order, so the expected pairs have to be listed alphabetically and not
    // in the order they were noted.
    EXPECT_THAT(asked, ElementsAre(Pair("MainWindowLabel", "Default settings"), Pair("UIScope", "SetDefaults"),
                                   Pair("UIType", "VirtualPrinter"), Pair("WindowCaption", "Default settings"),
                                   Pair("WindowTitle", "Virtual Printers")));
}

TEST_F(VirtualPrintersPage, SettingTheDefaultsKeepsTheirJobActionAndCommentsInAWindowOfThatName)
{
    Connect(SampleServer::Monochrome);
    auto& printers = Server().Get<VirtualPrinterManager>();
    printers.RefreshData();
    ASSERT_TRUE(printers.GetDefaultSettingsCopy());
    VirtualPrinterData defaults = *printers.GetDefaultSettingsCopy();
    defaults.SetQueueType("Print and Hold");
    defaults.SetComments("Start from these");
    // The second argument is the state the change was based on; the server compares it with what
    // it holds to notice changes made in the meantime.
    ASSERT_EQ(printers.UpdateServerDefaultSettings(defaults, *printers.GetDefaultSettingsCopy()), 0);

    VirtualPrintersView& page = Open();
    test::ExpectDialog([](wxDialog& editor) {
        EXPECT_EQ(editor.GetTitle(), "Default settings");
        test::Type(dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")), "2");
        test::Click(&editor, "OK");
    });
    test::Click(*page.FindWindow(VirtualPrinterId::SetDefaults));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));

    printers.RefreshData();
    const std::optional<VirtualPrinterData> stored = printers.GetDefaultSettingsCopy();
    ASSERT_TRUE(stored);
    // Only the copies were touched in the window. Job action and comments are not edited there and
    // must come through the save unchanged.
    EXPECT_EQ(stored->GetValue("num copies"), "2");
    EXPECT_EQ(stored->GetVPQueueType(), "Print and Hold");
    EXPECT_EQ(stored->GetComments(), "Start from these");
}

/// The other operator sets the defaults' copies to 5 in their copy.
const test::OtherProcessWork copiesElsewhere("default-copies", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& printers = copy.Get<VirtualPrinterManager>();
    const std::optional<VirtualPrinterData> read = printers.GetDefaultSettingsCopy();
    // Returning without a word leaves the confirmation empty, so the waiting test fails on its
    // comparison with "saved".
    if (!read)
        return;
    VirtualPrinterData edited = *read;
    edited.SetValue("num copies", "5");
    if (printers.UpdateServerDefaultSettings(edited, *read) == 0)
        confirmed << "saved\n";
});

TEST_F(VirtualPrintersPage, DefaultsThatAnotherOperatorChangedMeanwhileAreRefusedAndOpenAgainAsTheServerHoldsThem)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    test::ExpectDialog([&](wxDialog& editor) {
        // Runs while the window is open, so the window still holds the values read before the
        // other operator's change. That makes the OK below a save based on an outdated state.
        ASSERT_EQ(test::RunOtherProcessUnheard(Server().File(), "default-copies"), "saved\n");
        test::Type(dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")), "2");
        test::Click(&editor, "OK");
    });
    test::ExpectMessage("Another operator changed the same settings after you opened them");
    wxString shown;
    // The refusal is followed by the same window again, so a second handler is registered. It
    // notes the value shown and cancels, which leaves the server untouched.
    test::ExpectDialog([&](wxDialog& editor) {
        shown = dynamic_cast<wxTextCtrl&>(Named(editor, "num copies")).GetValue();
        test::Click(&editor, "Cancel");
    });
    test::Click(*page.FindWindow(VirtualPrinterId::SetDefaults));
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));

    EXPECT_EQ(shown, "5") << "the window opens again on the server's";
    auto& printers = Server().Get<VirtualPrinterManager>();
    printers.RefreshData();
    EXPECT_EQ(printers.GetDefaultSettingsCopy()->GetValue("num copies"), "5") << "the first change stays";
}

} // namespace

namespace
{

TEST_F(VirtualPrintersPage, TheDeleteKeyAsksAndOnlyYesRemovesThePrinter)
{
    Connect(SampleServer::Monochrome);
    VirtualPrintersView& page = Open();
    SelectRow(page, 2);
    // Key presses go to the window with the focus, so the list has to have it before Delete is
    // pressed.
    test::real::Focus(*page.List());
    // No comes first, so the second round also shows that the printer is still there and still
    // selected after a refusal.
    for (const int answer : {wxID_NO, wxID_YES})
    {
        test::ExpectMessage("Do you want to delete the Virtual Printer Office-A3 ?", answer);
        test::real::PressKey(WXK_DELETE);
        ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
        if (answer == wxID_NO)
        {
            EXPECT_TRUE(Stored("Office-A3")) << "No keeps it";
        }
    }
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Rows(page) == std::vector<wxString>{"Proof", "Brochures"};
    }));
    EXPECT_FALSE(Stored("Office-A3"));
}

} // namespace

namespace
{

// Finds the page by its window name, or gives null. Windows already being deleted are skipped,
// because a destroyed top-level window can stay in the list for a while.
wxWindow* IpdsPageWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (window->GetName() == "IPDS" && !window->IsBeingDeleted())
            return window;
    }
    return nullptr;
}

void Command(VirtualPrintersView& page, int id)
{
    if (id != VirtualPrinterId::NewIpds && id != VirtualPrinterId::ManageTrace)
    {
        wxMenu menu; // the IPDS Settings menu reads the server's state, as when it is opened
        ASSERT_TRUE(page.GetMenu(VirtualPrinterId::IpdsSettings, menu));
    }
    wxCommandEvent event(wxEVT_MENU, id);
    page.ProcessWindowEvent(event);
}

// Unpacks only the first entry of the archive, and gives an empty text when there is none.
std::string ZippedText(const std::filesystem::path& file)
{
    wxFFileInputStream in(file.string());
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    if (!entry)
        return {};
    std::string text(entry->GetSize(), '\0');
    zip.Read(text.data(), text.size());
    return text;
}

TEST_F(VirtualPrintersPage, EachEntryOfTheNewMenuChosenByKeyboardOpensItsDialog)
{
    Connect(SampleServer::Color);
    VirtualPrintersView& page = Open();
    const size_t printers = Rows(page).size();
    // The number is how often the down key is pressed: once reaches the first entry, twice the
    // second.
    for (const auto& [downs, title] : {std::pair{1, "New Virtual Printer"}, std::pair{2, "New IPDS Virtual Printer"}})
    {
        test::ExpectDialog<VirtualPrinterDialog>([title](VirtualPrinterDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), title);
            test::Click(*dialog.FindWindow(wxID_CANCEL));
        });
        const auto choose = [downs](wxMenuEvent& event) {
            // Lets the event go on to its usual handling; this handler only wants to know that the
            // menu is opening.
            event.Skip();
            // Menus other than the New menu are ignored, recognised by their lack of the IPDS
            // entry.
            if (!event.GetMenu() || event.GetMenu()->FindItem(VirtualPrinterId::NewIpds) == nullptr)
                return;
            // The keys are sent later, once the menu is up; sent at once, they would come before
            // it could take them. The count is captured by value because the outer handler has
            // returned by then.
            wxTheApp->CallAfter([downs] {
                for (int i = 0; i < downs; ++i)
                    test::real::PressKey(WXK_DOWN);
                test::real::PressKey(WXK_RETURN);
            });
        };
        page.ToolButton(vpNew)->Bind(wxEVT_MENU_OPEN, choose);
        test::real::Click(*page.ToolButton(vpNew), {5, 5});
        ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
        // Unbind recognises a handler of this kind by the very object that was bound, so it must
        // be the same variable. Left bound, the first round's handler would press its keys in the
        // second round too.
        page.ToolButton(vpNew)->Unbind(wxEVT_MENU_OPEN, choose);
    }
    EXPECT_EQ(Rows(page).size(), printers) << "nothing was made";
}

TEST_F(VirtualPrintersPage, AnIpdsPrinterIsMadeUnpublishedBecomesTheDefaultAndItsTracesAreManaged)
{
    Connect(SampleServer::Color);
    VirtualPrintersView& page = Open();

    test::ExpectDialog<VirtualPrinterDialog>([](VirtualPrinterDialog& dialog) {
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "Next");
        test::Type(dynamic_cast<wxTextCtrl&>(Named(dialog, "Printer name")), "IPDS-Proof");
        test::Click(*dialog.FindWindow(wxID_OK));
    });
    // Ends in the dialog expected above, where the OK button reads "Next" because the settings
    // continue on the printer's IPDS page.
    Command(page, VirtualPrinterId::NewIpds);
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return Stored("IPDS-Proof") != nullptr; }));
    EXPECT_TRUE(Stored("IPDS-Proof")->IsIPDSType());
    EXPECT_FALSE(Stored("IPDS-Proof")->GetPublished());
    wxWindow* web = IpdsPageWindow();
    ASSERT_TRUE(web) << "the IPDS page opens for the new printer";
    auto* html = dynamic_cast<CNHtmlCtrl*>(web->FindWindow(100));
    ASSERT_TRUE(html);
    EXPECT_THAT(html->GetURL().utf8_string(), HasSubstr("Action=new"));
    EXPECT_THAT(html->GetURL().utf8_string(), HasSubstr("VP=IPDS-Proof"));
    // Closed by the test itself, so that the separate window does not outlive the check.
    web->Destroy();

    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return std::ranges::count(Rows(page), wxString("IPDS-Proof")) == 1;
    }));
    const auto rows = Rows(page);
    // The row is looked up by name, so the test does not depend on where the page puts the new
    // printer.
    SelectRow(page, static_cast<int>(std::ranges::find(rows, wxString("IPDS-Proof")) - rows.begin()));
    ASSERT_EQ(page.SelectedName(), "IPDS-Proof");
    test::Click(*page.ToolButton(vpSetIPDSDefault));
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return page.PropertiesPanel()->SettingBar()->IsDefault();
    }));
    EXPECT_EQ(Server().Get<VirtualPrinterManager>().GetIPDSHelper().GetDefaultIPDSVirtualPrinter(),
              "IPDS-Proof");
    EXPECT_FALSE(Enabled(page, vpDelete)) << "the default IPDS printer cannot be deleted";

    // Both start switched off, so one toggle each turns them on, and the footer has to name the
    // two together.
    Command(page, VirtualPrinterId::ToggleTrace);
    Command(page, VirtualPrinterId::ToggleLogging);
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return test::TextOf(&page).find("IPDS Logging and Trace are currently enabled") != std::string::npos;
    }));
    // Logging stays on; only the trace is stopped.
    Command(page, VirtualPrinterId::ToggleTrace); // stopping it makes a capture

    const TemporaryFolder folder;
    const std::filesystem::path zip = folder.Path() / "trace.zip";
    test::ExpectDialog<IPDSTraceDlg>([&](IPDSTraceDlg& dialog) {
        auto& list = test::Find<wxDataViewCtrl>(&dialog);
        auto& model = dynamic_cast<wxDataViewListStore&>(*list.GetModel());
        ASSERT_EQ(model.GetCount(), 3u) << "the two sample captures and the new one";
        const wxDataViewItem capture = model.GetItem(0), billing = model.GetItem(1);
        // The arguments are two rows, a column and the direction. A positive result puts the first
        // row after the second, and turning the direction round flips the sign, as the third check
        // shows.
        EXPECT_GT(model.Compare(capture, billing, 0, true), 0) << "names ignore case";
        EXPECT_GT(model.Compare(capture, billing, 1, true), 0) << "dates sort as text";
        EXPECT_LT(model.Compare(capture, billing, 1, false), 0);
        const wxDataViewItem newest = model.GetItem(2);
        // The new capture is the last row. Selecting it from code raises no event, so the event is
        // sent by hand before the buttons are used.
        list.Select(newest);
        wxDataViewEvent selected(wxEVT_DATAVIEW_SELECTION_CHANGED, &list, newest);
        list.ProcessWindowEvent(selected);
        test::Screenshot(&dialog, "ipds-trace");

        // The file dialog is answered with the path in the temporary folder; like the other
        // dialogs, it must be expected before the click.
        test::ExpectFileDialog({zip});
        test::Click(&dialog, "Download");
        EXPECT_THAT(ZippedText(zip), HasSubstr("IPDS trace 3"));

        test::Click(&dialog, "Print");
        ASSERT_FALSE(Server().Jobs().empty());
        EXPECT_EQ(Server().Jobs().back().page, "IPDSTrace");

        // Deletion comes last, because download and print need the selected capture to exist. It
        // asks first, so the answer is prepared beforehand.
        test::ExpectMessage("Are you sure you want to delete this Trace Capture File?", wxID_YES);
        test::Click(&dialog, "Delete");
        EXPECT_EQ(model.GetCount(), 2u);
        dialog.EndModal(wxID_CANCEL);
    });
    Command(page, VirtualPrinterId::ManageTrace);
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    // The server is asked as well, since the dialog's list alone could have dropped the row
    // without the capture being deleted.
    std::vector<IPDSHelper::TraceInfo> traces;
    Server().Get<VirtualPrinterManager>().GetIPDSHelper().GetTraceList(traces);
    EXPECT_EQ(traces.size(), 2u);
}

} // namespace
