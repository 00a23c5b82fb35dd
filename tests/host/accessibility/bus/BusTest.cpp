/*
 * Runs a real client in a process of its own against the controls of this one, over an
 * accessibility bus started for the tests. The bus has to be up and its address in the environment
 * before the toolkit starts, which a global test environment sees to. Each test shows some
 * controls, has the client dump what it finds as JSON, and compares names, states and rectangles
 * with the controls themselves. Presses go the same way and take effect through this process's
 * event handling, so the tests wait for the result instead of reading it at once.
 */
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"
#include "controls/CollapseButton.h"
#include "controls/CustomSlider.h"
#include "controls/DCToolBar.h"
#include "controls/LinkTexts.h"
#include "support/Display.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/ProfilesPage.h"

#include <orvane/accessibility/AtkAdapter.h>
#include <orvane/framework/Files.h>
#include <orvane/ui/CNOwnerDrawNotebook.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <json/json.h>

using testing::ElementsAre;

namespace
{

/// Gives this process an accessibility bus of its own, before the toolkit starts and joins it.
class PrivateBus : public testing::Environment
{
    void SetUp() override
    {
        test::StartDisplay();
        setenv("XDG_RUNTIME_DIR", PrivateTemporaryDir().c_str(), 1);
        const std::string address = "unix:path=" + (PrivateTemporaryDir() / "bus").string();
        setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1); // also for the registry, which the bus starts
        const auto announcement = PrivateTemporaryDir() / "bus-address";
        test::StartProcess({"dbus-daemon", "--config-file=/usr/share/defaults/at-spi2/accessibility.conf",
                            "--nofork", "--print-address", "--address=" + address},
                           announcement, "/dev/null");
        // The daemon prints its address as one line. The line break at the end tells that the
        // address is there whole, so a half-written file does not pass for a bus that is ready.
        ASSERT_TRUE(
            test::WaitUntil([&] { return ReadWholeFile(announcement).value_or("").ends_with('\n'); }));
        // With this variable set the toolkit would not join the bus, and the client would find no
        // application.
        unsetenv("NO_AT_BRIDGE");
    }
};

// Registered while globals are initialised, so its SetUp runs before the first test. The test
// framework takes ownership of the object and deletes it.
const testing::Environment* const g_bus = testing::AddGlobalTestEnvironment(new PrivateBus);

// Runs the Python client to its end and returns what it printed. A status other than 0 fails the
// test and shows the client's error output, but the output is returned all the same, so the caller
// goes on with whatever there is.
std::string RunClient(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(),
                     {"/usr/bin/python3", test::SourceFile("tests/host/accessibility/bus/client.py")});
    const test::ProcessResult result = test::RunProcess(arguments);
    EXPECT_EQ(result.status, 0) << result.errors;
    return result.output;
}

/// What the client finds on the screen.
class Seen
{
public:
    // The dump is taken once, here. A Seen does not follow later changes, so a test makes a new
    // one after each press or scroll that it wants to observe.
    Seen() { std::istringstream(RunClient({"dump"})) >> m_nodes; }

    /// Null if there is none.
    Json::Value Find(const std::string& role, const std::string& name) const
    {
        // The first node in the order of the dump wins, so names have to be unique within a role
        // for a test to know which control it got.
        const auto found = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Json::Value& node) {
            return node["role"] == role && node["name"] == name;
        });
        return found != m_nodes.end() ? *found : Json::Value();
    }

    wxRect RectOf(const std::string& role, const std::string& name) const
    {
        // Without such a node the JSON values are null and read as 0, which gives an empty
        // rectangle at the origin. A comparison with a control that shows then fails.
        const Json::Value rect = Find(role, name)["rect"];
        return {rect[0].asInt(), rect[1].asInt(), rect[2].asInt(), rect[3].asInt()};
    }

    bool Is(const std::string& state, const std::string& role, const std::string& name) const
    {
        const Json::Value states = Find(role, name)["states"];
        // Also false when there is no such node, since a null value has no elements to count.
        return std::count(states.begin(), states.end(), Json::Value(state)) > 0;
    }

private:
    Json::Value m_nodes;
};

class Bus : public test::GuiTest
{
protected:
    Bus()
    {
        // The adapter goes onto the frame before the page and its controls are made.
        InstallAccessibilityAdapter(Frame());
        m_page = new wxPanel(&Frame());
        m_page->SetSizer(new wxBoxSizer(wxVERTICAL));
    }

    // Puts the control in the page's column at full width and hands it back, so that making,
    // adding and keeping it fit in one expression. With a proportion of 0 it keeps its height;
    // those with more share what is left.
    template <class Control>
    Control* Add(Control* control, int proportion = 0)
    {
        m_page->GetSizer()->Add(control, wxSizerFlags(proportion).Expand());
        return control;
    }

    wxPanel* m_page = nullptr;
};

using BusInApplication = test::ProfilesPageTest;

} // namespace

TEST_F(Bus, AClientFindsTheControlsAndPressesThem)
{
    auto* bar = Add(new DCToolBar(m_page));
    const DCToolButton* print = bar->AddButton(wxID_PRINT, "Print", "Print", enumButtonType::Print);
    bar->AddButton(wxID_DELETE, "Delete", "Delete", enumButtonType::Delete)->Disable();
    bar->Realize();
    const wxBitmap arrow = GetBitmapResource("arrow_down.png");
    const auto* section = Add(new CollapseButton("Output", arrow, arrow, m_page, wxID_ANY));
    Add(new CustomSlider(m_page, wxID_ANY, 10, 3600, wxDefaultPosition, {260, 30}))->SetValue(1800);
    // In a label a doubled ampersand stands for one that is shown, so the client must find the
    // name with a single one.
    const auto* link = Add(new CustomStaticText(m_page, wxID_ANY, "Trays && Paper"));
    auto* book = new CNOwnerDrawNotebook;
    book->Create(m_page, wxID_ANY);
    for (const char* title : {"Standard", "Density"})
        book->AddPage(new wxPanel(book), title);
    Add(book, 1);
    ShowAlone(m_page);
    std::vector<int> commands;
    m_page->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });

    const Seen before;
    EXPECT_EQ(before.RectOf("push button", "Print"), print->GetScreenRect());
    EXPECT_TRUE(before.Is("enabled", "push button", "Print"));
    EXPECT_FALSE(before.Is("enabled", "push button", "Delete"));
    EXPECT_EQ(before.RectOf("page tab", "Density").GetTopLeft(),
              book->ClientToScreen(book->GetTabRect(1).GetTopLeft()));
    EXPECT_TRUE(before.Is("selected", "page tab", "Standard"));
    EXPECT_EQ(before.RectOf("label", "Trays & Paper"), link->GetScreenRect());
    const Json::Value range = before.Find("slider", "")["range"];
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_THAT((std::array{range[0].asInt(), range[1].asInt(), range[2].asInt()}),
                ElementsAre(10, 1800, 3600));

    // Delete is disabled and pressed first: had it sent a command, its id would stand before that
    // of Print in the list. The other three have effects of different kinds, a command, an opened
    // section and a changed page, and the wait covers all of them.
    RunClient({"press", "Delete", "Print", "Output", "Density"});
    ASSERT_TRUE(test::WaitUntil(
        [&] { return book->GetSelection() == 1 && section->GetValue() && !commands.empty(); }));
    EXPECT_THAT(commands, ElementsAre(wxID_PRINT));

    const Seen after;
    EXPECT_TRUE(after.Is("expanded", "toggle button", "Output"));
    EXPECT_TRUE(after.Is("selected", "page tab", "Density"));
}

TEST_F(Bus, AClientReadsRowsAndCellsWhereTheyAreAfterScrolling)
{
    const auto look = ProfilesCZqListCtrlHeaderInfo::Standard();
    auto* list = Add(new ProfilesQelProfilesListCtrl(&look, m_page, wxID_ANY), 1);
    list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 200);
    list->InsertColumn(1, "Size", wxLIST_FORMAT_LEFT, 120);
    auto* box = Add(new wxVListBoxExtended(m_page, wxID_ANY), 1);
    box->AddColumnType(wxVListBoxExtended::TextColumn);
    for (int row = 0; row < 24; ++row)
    {
        list->InsertItem(row, wxString::Format("Font %d", row));
        list->SetItem(row, 1, wxString::Format("%d kB", row));
        wxVListBoxExtendedItem item;
        item.AddColumnValue(wxString::Format("Group %d", row));
        box->AddItem(item);
    }
    ShowAlone(m_page, {400, 260});
    // The cell is there before the scroll, so its absence afterwards is due to the scroll and not
    // to a name that never matched.
    EXPECT_FALSE(Seen().Find("table cell", "0 kB").isNull());

    list->EnsureVisible(20);
    box->SetSelection(20);
    test::WaitUntilDrawn(m_page);
    const Seen scrolled;
    EXPECT_TRUE(scrolled.Find("table cell", "0 kB").isNull());
    EXPECT_FALSE(scrolled.Find("push button", "Size").isNull());
    EXPECT_TRUE(scrolled.Is("selected", "list item", "Group 20"));
    EXPECT_EQ(scrolled.RectOf("list item", "Group 20").GetTopLeft(),
              box->ClientToScreen(box->GetItemRect(20).GetTopLeft()));

    // A click where the client says that a cell is must land on that cell. The last column can reach past
    // the list's right edge, so the click goes to the part of the cell that shows.
    const wxRect cell = scrolled.RectOf("table cell", "19 kB");
    // The first column is 200 wide, so the second starts that far from the list's left edge.
    EXPECT_EQ(cell.x, list->GetScreenPosition().x + 200);
    const wxRect shown = cell.Intersect(wxRect(list->ClientToScreen(wxPoint()), list->GetClientSize()));
    ASSERT_FALSE(shown.IsEmpty()) << "the cell lies outside the list";
    test::real::Click(*list, list->ScreenToClient(shown.GetTopLeft() + shown.GetSize() / 2));
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 19);
}

TEST_F(BusInApplication, AClientWalksAPageAndPressesItsToolButton)
{
    Connect();
    auto& refresh = test::Find<DCToolButton>(OpenPage("Updates"), "Refresh");
    bool pressed = false;
    // Bound on the toolbar for this one id, so commands of its other buttons do not count.
    refresh.GetParent()->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { pressed = true; }, refresh.GetId());
    test::WaitUntilDrawn(&refresh);

    EXPECT_EQ(Seen().RectOf("push button", "Refresh"), refresh.GetScreenRect());
    RunClient({"press", "Refresh"});
    EXPECT_TRUE(test::WaitUntil([&] { return pressed; }));
}

TEST_F(BusInApplication, AClientOpensASectionOfTheProfilesPageAndFindsItsRows)
{
    Open();
    RunClient({"press", "CMYK Source Profiles"});
    ProfilesListCtrl& list = List(Kind::CMYKSource);
    // The press arrives from another process, so the section may not have opened yet when the
    // client ends. The positions below hold only once the list is on the screen and drawn.
    ASSERT_TRUE(test::WaitUntil([&] { return list.IsShownOnScreen(); }));
    test::WaitUntilDrawn(&list);

    const Seen seen;
    EXPECT_TRUE(seen.Is("expanded", "toggle button", "CMYK Source Profiles"));
    EXPECT_FALSE(seen.Is("enabled", "push button", "Delete"));
    const wxString first = Names(Kind::CMYKSource).front();
    const wxRect cell = seen.RectOf("table cell", first.utf8_string());
    test::real::Click(list, list.ScreenToClient(cell.GetTopLeft() + cell.GetSize() / 2));
    EXPECT_THAT(Selected(), ElementsAre(first));
}
