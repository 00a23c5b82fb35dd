/*
 * Drives the Size Catalog page through commands, list events, file drops and dialogs, and compares
 * it with what the server's SubstrateSizeManager holds. A page test connects, opens the page,
 * registers the dialogs it expects and then sends the command; where the list has to change, it
 * waits for that before it looks. The parameterized suite at the end repeats seven operations
 * while server calls are refused, and asks that page and server still agree. The rules for which
 * actions a selection allows are checked on plain rows, without page or server.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"
#include "controls/DCToolButton.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/framework/Files.h>
#include <orvane/ui/CZqListCtrl.h>

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using View = SubstrateSizeView;

namespace
{

class SizeCatalogPage : public test::AppTest
{
protected:
    // Sets m_view, which the other helpers use unchecked. After Restart a test has to connect and
    // call this again, so that m_view points to the new page.
    View& Open()
    {
        m_view = &OpenPage<View>("Size Catalog");
        return *m_view;
    }

    SubstrateSizeManager& Manager() { return Server().Get<SubstrateSizeManager>(); }

    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (const SubstrateSizeData& size : m_view->Table()->GetSubstrateSizeList())
            names.push_back(size.name);
        return names;
    }

    // Asks the manager on each call, so it sees the server's state even if the page lags behind,
    // and it also finds sizes that the page hides. The name has to match in case. Callers that
    // dereference the result rely on the size being there.
    std::optional<SubstrateSizeData> Held(const wxString& name)
    {
        std::vector<SubstrateSizeData> sizes;
        Manager().GetSubstrateSizes(sizes);
        for (const SubstrateSizeData& size : sizes)
            if (size.name == name)
                return size;
        return std::nullopt;
    }

    // The name has to be on the page, as the row is passed on unchecked; the tests wait for a new
    // name before they ask for its cell. The cast is needed because Table() gives a pointer to
    // const and RowGetText is not a const method.
    wxString Cell(const wxString& name, const char* column)
    {
        const std::vector<wxString> names = Names();
        const auto row = std::ranges::find(names, name) - names.begin();
        wxString text;
        const_cast<SubstrateSizeDataTable*>(m_view->Table())->RowGetText(row, column, text);
        return text;
    }

    /// As the operator clicks the rows, with Ctrl.
    void Select(std::initializer_list<wxString> names)
    {
        const std::vector<wxString> shown = Names();
        CZqListSelection selection;
        for (const wxString& name : names)
        {
            const auto row = std::ranges::find(shown, name) - shown.begin();
            // Ends the helper before SetSelection, so a missing name leaves the page's selection
            // as it was.
            ASSERT_LT(row, std::ssize(shown)) << name;
            selection.Select(row);
        }
        m_view->List()->SetSelection(selection);
        // The event is passed on by hand, so that the page acts on the new selection and updates
        // its buttons.
        m_view->OnUIEvent(ZqListEvent_SelectionChanged, -1);
    }

    // Goes straight to the view, whether or not the matching button is enabled. Tests use this to
    // show that a command which the page does not offer has no effect either.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_view->ProcessWindowEvent(event);
    }

    bool Enabled(int id) const { return m_view->Button(id)->IsEnabled(); }

    /// The page shows what the server holds, in order of name.
    void ExpectPageShowsServer()
    {
        // Changes that are still on their way have to reach the page first, or its old list would
        // be compared with the new data.
        WaitForIdle();
        std::vector<SubstrateSizeData> sizes;
        Manager().GetSubstrateSizes(sizes);
        std::vector<wxString> held;
        for (const SubstrateSizeData& size : sizes)
            if (size.published || !Manager().IsHideUnPublishSizes())
                held.push_back(size.name);
        // Case is ignored, as in the page: "banner" belongs before "Legal", where a plain
        // comparison would put lower case last.
        std::ranges::sort(held, [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
        EXPECT_EQ(Names(), held);
        EXPECT_EQ(m_view->CountText(), wxString::Format(" (Total: %zu)", held.size()));
    }

    // Changes one field in a copy of the current preferences and stores the whole, so the other
    // settings keep their values.
    static void SetUnit(const wxString& unit)
    {
        Preferences preferences = CurrentPreferences();
        preferences.measurementUnit = unit;
        ASSERT_TRUE(PreferencesManager::GetInstance()->SetCurrentPreferences(preferences));
    }

    wxString WriteFile(const char* name, const std::string& bytes)
    {
        const auto path = PrivateTemporaryDir() / name;
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(WriteWholeFile(path, bytes));
        return wxString::FromUTF8(path.string());
    }

    View* m_view = nullptr;
};

using SizeDialog = SubstrateSizeCustomNameDialog;

wxArrayString Paths(std::initializer_list<wxString> paths)
{
    wxArrayString array;
    for (const wxString& path : paths)
        array.push_back(path);
    return array;
}

void EnterWidth(SizeDialog& dialog, double value)
{
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(dialog.FindWindow(SizeDialog::WidthId));
    spin->SetValue(value);
    // SetValue sends no event of its own, so the dialog would not learn of the new width. The
    // event names the control as its source, as one from the operator would.
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, SizeDialog::WidthId, value);
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
}

void NameAs(SizeDialog& dialog, const wxString& name)
{
    test::Type(*dynamic_cast<wxTextCtrl*>(dialog.FindWindow(SizeDialog::NameId)), name);
}

void PressOK(SizeDialog& dialog)
{
    test::Click(*dialog.FindWindow(wxID_OK));
}

TEST(SizeActionRules, AtLeastOnePublishedSizeStays)
{
    // "Mine" is a published custom size, "Other" an unpublished custom size, and "Letter" a
    // published factory size.
    std::vector<SubstrateSizeData> rows(3);
    rows[0] = {"Mine", {}, "612 792", "LongEdge", true, true};
    rows[1] = {"Other", {}, "612 792", "LongEdge", false, true};
    rows[2] = {"Letter", "na_letter", "612 792", "LongEdge", true, false};
    // Two rows are published, so selecting "Mine" alone leaves "Letter" and unpublishing is
    // allowed, while {true, false, true} takes both and allows nothing. Editing needs a single
    // custom size, and a factory size can be neither edited nor removed. Where published and
    // unpublished rows are mixed, the action is to publish, though the entry names both. A
    // selection shorter than the rows leaves the remaining rows unselected.
    const struct
    {
        std::vector<bool> selected;
        SizeActions actions;
        PublishEntry entry;
    } cases[] = {
        {{}, {}, PublishEntry::None},
        {{true}, {.edit = true, .remove = true, .unpublish = true}, PublishEntry::Unpublish},
        {{false, true}, {.edit = true, .remove = true, .publish = true}, PublishEntry::Publish},
        {{true, true}, {.remove = true, .publish = true}, PublishEntry::PublishUnpublish},
        {{true, false, true}, {}, PublishEntry::None}, // every published size
        {{false, false, true}, {.unpublish = true}, PublishEntry::Unpublish},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ActionsFor(rows, c.selected), c.actions) << testing::PrintToString(c.selected);
        EXPECT_EQ(PublishEntryFor(rows, c.selected), c.entry) << testing::PrintToString(c.selected);
    }
    rows[1].published = true;
    EXPECT_FALSE(ActionsFor(rows, {true, true, true}).remove) << "all selected covers every published size";
}

TEST_F(SizeCatalogPage, CustomSizeInMillimetresIsCheckedAddedEditedAndKept)
{
    SetUnit("Millimeters");
    Connect();
    Open();
    test::Screenshot(m_view, "SizeCatalogPage");
    ExpectPageShowsServer();

    test::ExpectDialog<SizeDialog>([](SizeDialog& dialog) {
        // The limits are 2 and 13 inches in millimetres: 2 x 25.4 = 50.8 and 13 x 25.4 = 330.2.
        // Each message is registered just before the step that brings it up.
        test::ExpectMessage("Numeric value must be between 50.80 and 330.20.");
        EnterWidth(dialog, 400);
        PressOK(dialog); // only ends the range message
        test::ExpectMessage("The size catalog name \"Letter\" already exists");
        NameAs(dialog, "Letter");
        PressOK(dialog);
        NameAs(dialog, "Banner");
        EnterWidth(dialog, 300);
        PressOK(dialog);
    });
    Command(View::AddId);
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(), "Banner") == 1; }));
    ExpectPageShowsServer();
    // The height was not entered; 279.4 mm is the 11 inches that the dialog proposed.
    EXPECT_EQ(Cell("Banner", "Dimensions"), "300 x 279.4 mm");
    EXPECT_THAT(m_view->CountText(), HasSubstr("26"));

    // Activating the row opens the dialog for the selected size. Only the name is entered, so the
    // width of 300 mm has to come through the edit unchanged.
    test::ExpectDialog<SizeDialog>([](SizeDialog& dialog) {
        NameAs(dialog, "Banner Wide");
        PressOK(dialog);
    });
    Select({"Banner"});
    m_view->OnUIEvent(ZqListEvent_Activated, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(), "Banner Wide") == 1; }));
    EXPECT_THAT(Names(), Not(Contains("Banner")));

    // The page has to format its cells anew: 300 / 25.4 is 11.81 and 279.4 / 25.4 is 11. The size
    // itself is not touched.
    SetUnit("Inches");
    NewRequest().SendRequest("DC_SetPreferences", "1");
    WaitForIdle();
    EXPECT_EQ(Cell("Banner Wide", "Dimensions"), "11.81 x 11 in");

    // After the restart the size has to come from what was stored. It is kept in points whatever
    // unit was shown: 300 / 25.4 x 72 = 850.39, and 11 x 72 = 792.
    Restart();
    Connect();
    Open();
    ASSERT_TRUE(Held("Banner Wide"));
    EXPECT_EQ(Held("Banner Wide")->dimensions, "850.39 792");
    EXPECT_THAT(Names(), Contains("Banner Wide"));
}

TEST_F(SizeCatalogPage, PublishingHidingAndTheLastPublishedSize)
{
    Connect();
    Open();
    Select({"Poster Proof", "Legal"});
    Command(View::UnpublishId);
    ASSERT_TRUE(test::WaitUntil([&] { return !Held("Poster Proof")->published && !Held("Legal")->published; }));
    WaitForIdle();
    // Both selected sizes are unpublished now, so there is nothing left to unpublish in the
    // selection.
    EXPECT_FALSE(Enabled(View::UnpublishId));
    EXPECT_TRUE(Enabled(View::PublishId)) << "the selection is kept through the change";

    test::Click(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries"));
    EXPECT_THAT(Names(), Not(Contains("Poster Proof")));
    ExpectPageShowsServer();
    // Hiding took both selected sizes off the list, and the selection falls to the first row
    // instead of becoming empty.
    EXPECT_EQ(m_view->List()->GetSelection(), CZqListSelection::Only(0));

    Restart();
    Connect();
    Open();
    EXPECT_TRUE(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries").GetValue());
    // The hidden sizes have to be back on the page before Select, which fails for a name that is
    // not shown.
    test::Click(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries"));
    Select({"Poster Proof", "Legal", "Door Hanger"});
    Command(View::PublishId);
    ASSERT_TRUE(test::WaitUntil([&] { return Held("Door Hanger")->published && Held("Legal")->published; }));

    // Leave one published size.
    std::vector<SubstrateSizeData> sizes;
    Manager().GetSubstrateSizes(sizes);
    for (const SubstrateSizeData& size : sizes)
    {
        if (size.name != "Poster Proof" && size.published)
        {
            // Goes through the manager and not the page, so the page has to learn of these changes
            // from the server. The argument 0 unpublishes.
            ASSERT_EQ(Manager().PublishUnPublishSubstrateSize(size, 0), 0);
        }
    }
    WaitForIdle();
    Select({"Poster Proof"});
    EXPECT_FALSE(Enabled(View::UnpublishId));
    EXPECT_FALSE(Enabled(View::DeleteId));
    // The buttons are disabled, but the commands are sent all the same. No question is registered
    // for the delete, and the size has to stay published after both.
    Command(wxID_DELETE);
    Command(View::UnpublishId);
    EXPECT_TRUE(Held("Poster Proof")->published);
}

TEST_F(SizeCatalogPage, ExportedSizesComeBackByADropAfterAFactoryReset)
{
    Connect();
    Open();
    const wxString file = wxString::FromUTF8((PrivateTemporaryDir() / "two.json").string());
    Select({"Poster Proof", "Door Hanger"});
    // Registered before the command, which asks for the file to write; the same file is dropped on
    // the page further down.
    test::ExpectFileDialog({file.utf8_string()});
    Command(View::ExportSelectedId);

    test::ExpectMessage("Are you sure you want to restore size catalog", wxID_YES);
    Command(View::FactoryResetId);
    // Both exported sizes are custom ones, which the reset removes, so finding them again below
    // shows that the file brought them back.
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(), "Poster Proof") == 0; }));
    EXPECT_THAT(Names(), Not(Contains("Door Hanger")));

    const std::vector<wxString> before = Names();
    test::ExpectMessage("The file holds no size catalog");
    // A drop is accepted by the file's extension, before it is read. This one breaks off inside
    // its array, so it is taken and then answered with a message.
    EXPECT_TRUE(m_view->OnDropFiles(Paths({WriteFile("damaged.json", "{\"sizeCatalog\": 1, \"sizes\": [")})));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    test::ExpectMessage("Invalid file");
    // The extension is compared in lower case only: "two.JSON" counts as no catalog file, and with
    // no usable file among the dropped ones the drop is refused at once.
    EXPECT_FALSE(m_view->OnDropFiles(Paths({WriteFile("two.JSON", "{}"), WriteFile("a.txt", "")})));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    EXPECT_EQ(Names(), before);

    // One usable file is enough; the text file beside it is passed over.
    EXPECT_TRUE(m_view->OnDropFiles(Paths({WriteFile("a.txt", ""), file})));
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(), "Door Hanger") == 1; }));
    EXPECT_EQ(Held("Poster Proof")->dimensions, "720 1008");
    // Width first, in inches: 4.25 is 306 points and 11 is 792.
    EXPECT_EQ(Cell("Door Hanger", "Dimensions"), "4.25 x 11 in");
    ExpectPageShowsServer();
}

TEST_F(SizeCatalogPage, AnImportNamesTheSizeThatDoesNotFitAndTheFactorySizesThatItKept)
{
    Connect();
    Open();
    const std::vector<wxString> before = Names();
    const std::string fine = R"({"name": "Fine", "size": "612 792", "custom": true})";
    // Each entry breaks one rule and comes with the message that has to name it. "letter" clashes
    // with the factory size "Letter" and "FINE" with "Fine", so an import compares names without
    // regard to case. The 9000 points of "Big" are 125 inches.
    const std::pair<std::string, const char*> refused[] = {
        {R"({"name": "Big", "size": "9000 792", "custom": true})",
         "The size \"Big\" is not within the sizes that this server prints."},
        {R"({"name": "Wide", "size": "612", "custom": true})", "The size \"Wide\" has no width and height in points."},
        {R"({"name": "letter", "size": "612 792", "custom": true})",
         "The size \"letter\" has the name of a factory size of this server."},
        {R"({"size": "612 792", "custom": true})", "Entry 2 of the sizes has no \"name\"."},
        {R"({"name": "FINE", "size": "612 700", "custom": true})", "The size \"FINE\" is in the file twice."},
    };
    for (const auto& [entry, reason] : refused)
    {
        test::ExpectMessage("The file holds no size catalog that this server can take. Nothing was imported.\n\n" +
                            wxString::FromUTF8(reason));
        // The good entry comes first, so the faulty one is entry 2, as one of the messages says.
        // If an import stored what it had read up to the fault, "Fine" would turn up in the list
        // that is compared after the loop.
        const std::string file = R"({"sizeCatalog": 1, "sizes": [)" + fine + ", " + entry + "]}";
        EXPECT_TRUE(m_view->OnDropFiles(Paths({WriteFile("refused.json", file)})));
        ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone)) << reason;
    }
    EXPECT_EQ(Names(), before);

    // The file has Letter longer and Legal fed by its short edge: both stay as they are, but for the flag.
    test::ExpectMessage("The factory sizes \"Letter\", \"Legal\" were kept as they are");
    EXPECT_TRUE(m_view->OnDropFiles(Paths({WriteFile("factory.json", R"({"sizeCatalog": 1, "sizes": [
        {"name": "Letter", "key": "na_letter", "size": "612 800", "published": true},
        {"name": "Legal", "key": "na_legal", "size": "612 1008", "feedEdge": "ShortEdge", "published": false},
        {"name": "A4", "key": "iso_a4", "size": "842 595"}, )" + fine + "]}")})));
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(), "Fine") == 1; }));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    // The file's 800 points and its "ShortEdge" are not taken over, but its false for the
    // published flag of "Legal" is.
    EXPECT_EQ(Held("Letter")->dimensions, "612 792");
    EXPECT_EQ(Held("Legal")->feedEdge, "LongEdge");
    EXPECT_FALSE(Held("Legal")->published);
    ExpectPageShowsServer();
}

TEST_F(SizeCatalogPage, ReadOnlyServerOffersNoChange)
{
    // Set before the page opens, so that the page is built for a server that takes no changes.
    Connect().SetCapability("SizeCatalogReadOnly", true);
    Open();
    test::Screenshot(m_view, "SizeCatalogReadOnly");
    for (const int id : {View::AddId, View::EditId, View::DeleteId, View::PublishId, View::UnpublishId,
                         View::FactoryResetId, View::ImportId, View::ExportId})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries").IsEnabled());
    Select({"Poster Proof"});
    // Activation, the delete command, the add command and a drop are ways to a change that do not
    // pass through the buttons. No dialog is registered for them, so they may not even ask.
    m_view->OnUIEvent(ZqListEvent_Activated, 0);
    Command(wxID_DELETE);
    Command(View::AddId);
    EXPECT_FALSE(m_view->OnDropFiles(Paths({WriteFile("sizes.json", "{}")})));
    WaitForIdle();
    EXPECT_TRUE(Held("Poster Proof"));
    // An empty change log shows that no change was made on the server, which a comparison of the
    // sizes alone could miss.
    EXPECT_TRUE(Server().GetFaults().TakeChangeLog().empty());
}

// The values from Create to Reset index the command array in the test below, so the two have to
// keep the same order. Hide stays last because it has no command and returns before the array is
// used.
enum class Flow
{
    Create,
    Edit,
    Delete,
    Publish,
    Import,
    Reset,
    Hide
};

class SizeCatalogFaults : public SizeCatalogPage, public testing::WithParamInterface<std::tuple<Flow, test::Refusal>>
{
};

TEST_P(SizeCatalogFaults, EachCallFailsInTurn)
{
    const Flow flow = std::get<Flow>(GetParam());
    Connect();
    Open();
    // Taken once before the cases run, so that a case which did change the catalog leaves nothing
    // behind for the next.
    const Json::Value original = Server().Data().Get("sizeCatalog");
    const wxString file = WriteFile(
        "import.json",
        R"({"sizeCatalog": 1, "sizes": [{"name": "Imported", "size": "612 700", "feedEdge": "LongEdge", "custom": true}]})");
    test::RunFaultTable(
        Server().GetFaults(), std::get<test::Refusal>(GetParam()),
        {.setUp =
             [&] {
                 Server().Edit("sizeCatalog", [&](Json::Value& document) { document = original; });
                 // The document was replaced beneath the manager, so the manager has to read it
                 // again, and the page after it. Only then can Select find its names in the list.
                 Manager().Initialize(nullptr, nullptr);
                 m_view->PrefChanged();
                 // SetValue sends no event, so this resets the box without running the hide
                 // operation.
                 test::Find<wxCheckBox>(m_view, "Hide Unpublished entries").SetValue(false);
                 if (flow == Flow::Import)
                     test::ExpectFileDialog({file.utf8_string()});
                 if (flow == Flow::Edit)
                     Select({"Poster Proof"});
                 else if (flow == Flow::Delete)
                     Select({"Poster Proof", "Door Hanger"});
                 else if (flow == Flow::Publish)
                     Select({"Door Hanger", "Foolscap", "Legal"});
             },
         .run =
             [&] {
                 if (flow == Flow::Hide)
                 {
                     test::Click(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries"));
                     return;
                 }
                 const int command[] = {View::AddId,     View::EditId,   View::DeleteId,
                                        View::PublishId, View::ImportId, View::FactoryResetId};
                 Command(command[static_cast<int>(flow)]);
             },
         .check =
             [&](const test::FaultCase&) {
                 // Nothing is said about whether the operation succeeded. Whatever the refused
                 // call left on the server, the page has to show just that, and the box has to
                 // fall back to the manager's setting if hiding was refused.
                 ExpectPageShowsServer();
                 EXPECT_EQ(test::Find<wxCheckBox>(m_view, "Hide Unpublished entries").GetValue(),
                           Manager().IsHideUnPublishSizes());
             }});
}

// Seven operations with two kinds of refusal make 14 tests. The first argument is left empty, so
// their names have no prefix.
INSTANTIATE_TEST_SUITE_P(, SizeCatalogFaults,
                         testing::Combine(testing::Values(Flow::Create, Flow::Edit, Flow::Delete, Flow::Publish,
                                                          Flow::Import, Flow::Reset, Flow::Hide),
                                          testing::Values(test::Refusal::Once, test::Refusal::ForGood)));

} // namespace
