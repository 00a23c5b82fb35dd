/*
 * Lays out the main window and keeps it in step with the device center. Picks in the side bar call
 * into m_center, which reports back through onChanged; ShowState then brings the offline text,
 * title, lists, calibration line and menus up to date from the center's state. A server whose file
 * is held elsewhere is remembered in m_awaited, with the function to call in m_connectAwaited,
 * until onServerOpened reports that file. The controls must exist before ShowState first runs, as
 * it uses them without checking.
 */
#include "shell/MainFrame.h"

#include "server/Calibration.h"
#include "shell/MessageBox.h"

#include <orvane/accessibility/AtkAdapter.h>
#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/ServerWait.h>
#include <orvane/ui/Desktop.h>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{

constexpr int SideBarWidth = 236;
// Wide enough that a page with a side panel of its own, such as the profiles, keeps room for its lists.
constexpr int LeastWidth = 880;
constexpr int LeastHeight = 480;

// The values are positions in m_book, so they must follow the order in which the constructor adds
// the pages.
enum BookPage
{
    OfflinePage,
    PluginPage
};

/// `size` in pixels, but no larger than the screen.
wxSize FittingSize(wxSize size)
{
    // The constructor calls this before the frame exists, hence the null window and the primary
    // display. Width and height are limited separately: 1280 by 860 on a client area of 1024 by
    // 900 becomes 1024 by 860.
    size = wxWindow::FromDIP(size, nullptr);
    size.DecTo(wxDisplay().GetClientArea().GetSize());
    return size;
}

wxWindow* MakeLine(wxWindow* parent)
{
    auto* line = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    line->SetBackgroundColour(GetTheme("Default").line);
    line->DisableFocusFromKeyboard();
    return line;
}

/// "Color Setup" has the picture "tab_color_setup".
wxString PictureOf(const stDCFeatureViewInfo& tab)
{
    wxString name = "tab_" + tab.keyName.Lower() + ".png";
    name.Replace(" ", "_");
    return name;
}

} // namespace

MainFrame::MainFrame(std::unique_ptr<DeviceCenter> center)
    : wxFrame(nullptr, wxID_ANY, "Orvane", wxDefaultPosition, FittingSize({1280, 860})), m_center(std::move(center))
{
    InstallAccessibilityAdapter(*this);
    CreateMenus();
    wxWindow* sideBar = CreateSideBar();
    m_book = new wxSimplebook(this);
    m_book->AddPage(CreateOfflinePage(), {});
    m_book->AddPage(CreatePluginPage(), {});

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(sideBar, wxSizerFlags().Expand());
    sizer->Add(MakeLine(this), wxSizerFlags().Expand());
    sizer->Add(m_book, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    SetMinSize(FittingSize({LeastWidth, LeastHeight}));

    // Set only now because ShowState needs the menu bar, both lists and both book pages.
    m_center->onChanged = [this] { ShowState(); };
    m_center->onServerOpened = [this](HalvoServer& server) {
        if (!m_awaited || m_awaited->file != server.File())
            return;
        // The wait ends here even when another server has been connected meanwhile; in that case
        // the stored function is not called.
        m_awaited.reset();
        // CallAfter lets this callback return before the connection starts. The pending call holds
        // a reference, so the server must still exist when it runs.
        if (!m_center->IsConnected())
            CallAfter([connect = std::move(m_connectAwaited), &server] { connect(server); });
    };
    ShowState();
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Layout();
    RealizeFrame(*this);
}

wxWindow* MainFrame::CreateSideBar()
{
    auto* bar = new wxPanel(this);
    bar->SetBackgroundColour(GetTheme("Toolbar").background);
    bar->SetMinSize(wxSize(FromDIP(SideBarWidth), -1));

    m_serverList = new SideList(bar, "Servers", [this](long id) { PickServer(id); });
    auto* levelLabel = new wxStaticText(bar, wxID_ANY, _("Log in as"));
    levelLabel->SetForegroundColour(GetTheme("Toolbar").secondaryText);
    // The order matters: the position plus one is the user level, so Administrator is passed to
    // Connect as 1 and Guest as 3.
    const wxString levels[] = {_("Administrator"), _("Operator"), _("Guest")};
    m_level = new wxChoice(bar, wxID_ANY, wxDefaultPosition, wxDefaultSize, std::size(levels), levels);
    m_level->SetSelection(0);
    // Without a connection the choice is just kept, and read when the next connection is made.
    // Connect's own SetSelection sends no event, so it does not come back here.
    m_level->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_center->IsConnected())
            Reconnect();
    });
    m_tree = new SideList(bar, "Pages", [this](long id) {
        if (id != m_center->CurrentPage())
            m_center->ShowPage(id);
    });

    m_calibration = new wxStaticText(bar, wxID_ANY, {});
    m_calibration->SetFont(GetTheme("Toolbar").smallFont);
    m_calibration->SetForegroundColour(GetTheme("Toolbar").secondaryText);

    ShowServers();
    // HeightOfRows measures the rows that ShowServers has just set, so the two calls must stay in
    // this order.
    m_serverList->SetMinSize(wxSize(-1, m_serverList->HeightOfRows() + 1));

    auto* login = new wxBoxSizer(wxHORIZONTAL);
    login->Add(levelLabel, wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(8)));
    login->Add(m_level, wxSizerFlags(1));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_serverList, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(8)));
    sizer->Add(login, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(16)));
    sizer->Add(MakeLine(bar), wxSizerFlags().Expand().Border(wxTOP, FromDIP(10)));
    sizer->Add(m_tree, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(6)));
    sizer->Add(m_calibration, wxSizerFlags().Center().Border(wxALL, FromDIP(8)));
    bar->SetSizer(sizer);
    return bar;
}

wxWindow* MainFrame::CreateOfflinePage()
{
    auto* page = new wxPanel(m_book);
    page->SetBackgroundColour(GetTheme("Default").background);
    auto* picture = new wxStaticBitmap(page, wxID_ANY, GetBundleResource("server_offline_96.png"));
    m_offlineText = new wxStaticText(page, wxID_ANY, {});
    m_offlineText->SetForegroundColour(GetTheme("Default").secondaryText);
    auto* connect = new wxButton(page, wxID_ANY, _("Connect"));
    connect->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Reconnect(); });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer(2);
    for (wxWindow* window : std::initializer_list<wxWindow*>{picture, m_offlineText, connect})
        sizer->Add(window, wxSizerFlags().Center().Border(wxBOTTOM, FromDIP(16)));
    sizer->AddStretchSpacer(3);
    page->SetSizer(sizer);
    return page;
}

wxWindow* MainFrame::CreatePluginPage()
{
    auto* page = new wxPanel(m_book);
    page->SetBackgroundColour(GetTheme("Default").background);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    if (wxWindow* panel = m_center->CreatePanel(page))
    {
        page->GetSizer()->Add(panel, wxSizerFlags(1).Expand());
        panel->Show();
    }
    return page;
}

bool MainFrame::Connect(HalvoServer& server, int userLevel)
{
    const bool connected = m_center->Connect(server, userLevel);
    // The choice is set from the current server even after a refusal, so it shows the level in
    // force rather than the one asked for: level 2 selects entry 1.
    if (const HalvoServer* current = m_center->Server())
        m_level->SetSelection(current->UserLevel() - 1);
    return connected;
}

void MainFrame::TellRefused(const RefusedServer& server)
{
    ShowShellError(this, server.reason);
}

void MainFrame::ConnectOnceServed(const HeldServer& server, std::function<void(HalvoServer&)> connect)
{
    // Copied, so the wait does not depend on the pool's entry. There is one wait at a time: a
    // second call replaces the first.
    m_awaited = server;
    m_connectAwaited = std::move(connect);
    ShowState();
}

// The held servers follow the served ones, and the refused servers follow those, in the list and in its ids.
void MainFrame::PickServer(long id)
{
    const ServerPool& pool = m_center->Servers();
    // Ids start at 1. With two served servers, one held and one refused, id 3 gives index 2, the
    // first held server, and id 4 gives index 3, the first refused one.
    const size_t index = id - 1;
    const size_t served = pool.Servers().size();
    if (index >= served + pool.Held().size())
        return TellRefused(pool.Refused().at(index - served - pool.Held().size()));
    if (index >= served)
    {
        // The awaited server is connected only while no other is, so the current one has to go
        // first. If it cannot be left, no wait begins.
        if (!m_center->Disconnect())
            return;
        // The level is read when the server is served, so a change made during the wait still
        // counts.
        return ConnectOnceServed(pool.Held()[index - served], [this](HalvoServer& server) {
            Connect(server, m_level->GetSelection() + 1);
        });
    }

    m_awaited.reset();
    HalvoServer& server = *pool.Servers()[index];
    if (!server.IsConnected())
        Connect(server, m_level->GetSelection() + 1);
}

void MainFrame::Reconnect()
{
    // Serves the Connect button, the menu and a change of level. Without a current server it takes
    // the first served one, and with none served it does nothing.
    HalvoServer* server = m_center->Server();
    if (!server && !m_center->Servers().Servers().empty())
        server = m_center->Servers().Servers().front().get();
    if (server)
        Connect(*server, m_level->GetSelection() + 1);
}

void MainFrame::ShowState()
{
    // The state changes several times on the way to a filled page: only what has changed is laid out again.
    const HalvoServer* server = m_center->Server();
    wxString offline = _("No server is connected.");
    if (server && m_center->WasConnectionLost())
        offline = wxString::Format(_("The connection to %s was lost."), server->Name());
    else if (server)
        offline = wxString::Format(_("%s is not connected."), server->Name());
    if (m_awaited && !m_center->IsConnected())
        offline = wxString::Format(_("%s connects once another operator lets its file go."), m_awaited->name);
    // SetLabelText escapes ampersands and GetLabelText undoes it, so a server name that contains
    // one still compares equal.
    if (m_offlineText->GetLabelText() != offline)
    {
        m_offlineText->SetLabelText(offline);
        m_offlineText->GetParent()->Layout();
    }

    const int page = m_center->IsConnected() ? PluginPage : OfflinePage;
    if (m_book->GetSelection() != page)
        m_book->ChangeSelection(page);
    const wxString title = m_center->IsConnected() ? server->Name() + L" \u2013 Orvane" : wxString("Orvane");
    if (GetTitle() != title)
        SetTitle(title);
    ShowServers();
    // The tree's room changes with its rows and with the calibration line above it.
    const int treeHeight = m_tree->HeightOfRows();
    const bool calibrationShown = m_calibration->IsShown();
    ShowTree();
    ShowCalibration();
    if (!m_treeFitted || m_tree->HeightOfRows() != treeHeight || m_calibration->IsShown() != calibrationShown)
        MakeRoomForTree();
    // Runs the update handlers that AddItem binds, so the entries follow the new state at once.
    GetMenuBar()->UpdateMenus();
}

void MainFrame::ShowServers()
{
    std::vector<SideList::Row> rows;
    // Ids start at 1, so 0 marks no row. A later match wins: an awaited server takes the mark from
    // the disconnected one.
    long current = 0;
    for (const auto& server : m_center->Servers().Servers())
    {
        const long id = std::ssize(rows) + 1;
        rows.push_back({id, server->Name(), server->DataSource().getDeviceName(),
                        server->IsConnected() ? "server_online_24.png" : "server_24.png"});
        if (server.get() == m_center->Server())
            current = id;
    }
    for (const HeldServer& held : m_center->Servers().Held())
    {
        rows.push_back({std::ssize(rows) + 1, held.name, _("Its file is in use"), "server_24.png"});
        // The server that the operator picked is the one marked while it waits for its file.
        if (m_awaited && m_awaited->file == held.file && !m_center->IsConnected())
            current = rows.back().id;
    }
    for (const RefusedServer& refused : m_center->Servers().Refused())
        rows.push_back({std::ssize(rows) + 1, wxString::FromUTF8(refused.file.stem().string()),
                        _("Its file cannot be used"), "server_damaged_24.png"});
    m_serverList->SetRows(std::move(rows), current);
}

void MainFrame::ShowTree()
{
    std::vector<SideList::Row> rows;
    for (const stDCFeatureViewInfo& tab : m_center->MainTabs())
    {
        // A section has 0 where its pages carry the section's id, which ties them to it.
        rows.push_back({tab.mainTabId, tab.displayName, {}, PictureOf(tab), 0, true});
        for (const stDCFeatureViewInfo& page : m_center->SubTabs().at(tab.mainTabId))
            rows.push_back({page.subTabId, page.displayName, {}, {}, tab.mainTabId});
    }
    m_tree->SetRows(std::move(rows), m_center->CurrentPage());
}

void MainFrame::ShowCalibration()
{
    // Invalid until set, so without a connection the line is hidden.
    wxDateTime time;
    try
    {
        // The line is shown again at each step of every errand: while another operator holds the server's file,
        // it says what it said rather than make the operator wait, and leaves the errand's budget to the page.
        const ServerWait::NoWait byTheWay;
        if (m_center->IsConnected())
            time = LastCalibration(*m_center->Server());
    }
    catch (const StoreError&)
    {
        return;
    }
    if (time.IsValid())
        m_calibration->SetLabelText(wxString::Format(_("Calibrated %s"), AppsUtils::FormatDateTime(time)));
    // Show returns true only when the visibility changed. A line that stays visible is laid out
    // too, since its text may have a new width; one that stays hidden is not.
    if (m_calibration->Show(time.IsValid()) || time.IsValid())
        m_calibration->GetParent()->Layout();
}

/// The window grows, as far as its screen lets it, until the tree shows its last section without scrolling:
/// GTK's scroll bar shows only while one scrolls, so an operator would not know that there is more.
void MainFrame::MakeRoomForTree()
{
    // An early return leaves m_treeFitted as it is, so until the first fit each ShowState calls
    // this again.
    if (IsMaximized() || IsFullScreen() || !IsShown())
        return;
    m_treeFitted = true;
    // The sizes below are right only after the changed rows and calibration line have been laid
    // out.
    m_tree->GetParent()->Layout();
    const int missing = m_tree->HeightOfRows() - m_tree->GetClientSize().y;
    if (missing <= 0)
        return;

    const wxRect screen = wxDisplay(this).GetClientArea();
    wxRect frame = GetRect();
    frame.height = std::min(frame.height + missing, screen.height);
    // GetBottom is the last pixel row inside the area, hence the added one. On a screen from 0 to
    // 999, a window at 100 that has grown to a height of 960 moves up to 40. The limit on the
    // height above keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    frame.y = std::clamp(frame.y, screen.y, screen.GetBottom() + 1 - frame.height);
    SetSize(frame);
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    if (!event.CanVeto())
    {
        // The window goes whatever the pages say, and with it all that the disconnection would change in it.
        m_center->onChanged = [] {};
        m_center->Abandon();
    }
    else if (!m_center->Disconnect())
    {
        return event.Veto();
    }
    // Destroy deletes a top-level window later, once its pending events are handled, so this
    // handler can finish.
    Destroy();
}

wxVisualAttributes MainFrame::GetDefaultAttributes() const
{
    static const wxVisualAttributes defaults = wxFrame::GetDefaultAttributes();
    return defaults;
}
