/*
 * Builds the menu bar and carries out its entries. An entry goes through AddItem, which ties an
 * action to a condition that is asked both when the menu is refreshed and when the entry is
 * chosen. AddRequest builds on it to send a request to the plug-in and report a failure, and
 * AddFeature builds on AddRequest for requests that differ only in a feature name. The conditions
 * read m_center when they are asked, so the menus can be made before a server is connected.
 */
#include "shell/MainFrame.h"

#include "server/Features.h"
#include "shell/InstrumentWindow.h"
#include "shell/MessageBox.h"

#include <orvane/appdata/PreferencesManager.h>

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

namespace
{

constexpr std::chrono::milliseconds SlowLatency{1500};

wxString Describe(const PrintJob& job)
{
    wxString line = wxString::FromUTF8(job.page);
    if (!job.details.isObject())
        return line;
    // For example, a job for the page "Charts" whose details are Copies, with the text 2, and an
    // empty Tray becomes "Charts, Copies 2".
    for (const std::string& name : job.details.getMemberNames())
    {
        if (const wxString value = TextOf(job.details[name]); !value.empty())
            line << ", " << wxString::FromUTF8(name) << ' ' << value;
    }
    return line;
}

} // namespace

void MainFrame::CreateMenus()
{
    auto* bar = new wxMenuBar;
    bar->Append(ServerMenu(), _("&Server"));
    bar->Append(CommandsMenu(), _("&Commands"));
    bar->Append(SimulatorMenu(), _("Si&mulator"));
    SetMenuBar(bar);
}

wxMenu* MainFrame::ServerMenu()
{
    const auto connected = [this] { return m_center->IsConnected(); };
    auto* menu = new wxMenu;
    // The negated condition makes Connect and Disconnect exclude each other.
    AddItem(
        menu, _("&Connect"), [this] { Reconnect(); }, std::not_fn(connected));
    AddItem(
        menu, _("&Disconnect"), [this] { m_center->Disconnect(); }, connected);
    menu->AppendSeparator();
    AddRequest(menu, _("&Refresh Page\tF5"), "DC_RefreshFeatureView", connected,
               [this](ZAZE_ReqObj& request) {
                   request.SetInputParam("InitManager", 1);
                   request.SetInputParam("FeatureId", m_center->CurrentPage());
                   return true;
               });
    // Empty braces for the enabling condition leave the entry always available. The mark is read
    // from the preferences each time rather than kept here.
    AddItem(
        menu, _("Show &Tool Tips"), [this] { ToggleToolTips(); }, {},
        [] { return CurrentPreferences().showToolTips; });
    menu->AppendSeparator();
    // Close can be vetoed in OnClose, so quitting also respects a page that refuses to be left.
    AddItem(menu, _("&Quit\tCtrl+Q"), [this] { Close(); });
    return menu;
}

wxMenu* MainFrame::CommandsMenu()
{
    // The returned condition keeps the bare pointer, so the name has to be a literal or otherwise
    // outlive the menu.
    const auto offered = [this](const char* name) { return [this, name] { return m_center->Offers(name); }; };
    // The connection is tested first because Server is dereferenced next.
    const auto mayOperate = [this] {
        return m_center->IsConnected() && m_center->Server()->UserLevel() != UserLevel::Guest;
    };

    auto* menu = new wxMenu;
    AddFeature(menu, _("&Calibrate..."), "Calibrate", offered("Calibrate"));
    AddRequest(menu, _("Calibrate &Job..."), "DC_FeatureCommand", offered("Calibrate"),
               [this](ZAZE_ReqObj& request) {
                   // Cancelling the prompt also gives an empty string, and the false returned
                   // below then stops the request before it is sent.
                   const wxString job = wxGetTextFromUser(_("Job id:"), _("Calibrate Job"), {}, this);
                   request.SetInputParam("Feature", "CalibrateJob");
                   request.SetInputParam("JobId", job);
                   return !job.empty();
               });
    const auto showColorManagement = [this] { m_center->ShowPage(m_center->FindPage("Color Management")); };
    AddItem(menu, _("Color &Management"), showColorManagement, offered("ColorManagement"));
    AddFeature(menu, _("&Tray Alignment..."), "AlignTray", mayOperate);
    AddFeature(menu, _("&Paper Catalog..."), "PaperCatalog", offered("PaperCatalog"));
    AddFeature(menu, _("Job &Log..."), "JobLog", offered("Logs"));
    AddRequest(menu, _("Job &Defaults..."), "DC_DefineJobDefaults", mayOperate, [this](ZAZE_ReqObj& request) {
        request.SetInputParam("SelectColorTab", 0);
        request.SetInputParam("RefreshVPData", 1);
        request.SetInputParam("ParentFrame", static_cast<wxWindow*>(this));
        return true;
    });

    auto* print = new wxMenu;
    // The label is translated for the menu; the second string is the feature name sent in the
    // request.
    const std::pair<wxString, const char*> pages[] = {{_("Server Configuration"), "PrintServerConfig"},
                                                      {_("PS Test Page"), "PrintPS"},
                                                      {_("PCL Test Page"), "PrintPCL"},
                                                      {_("PS Font List"), "PrintPSFonts"},
                                                      {_("PCL Font List"), "PrintPCLFonts"},
                                                      {_("Color Charts"), "PrintColorCharts"},
                                                      {_("Control Panel Maps"), "PrintControlPanelMaps"},
                                                      {_("Job Log"), "PrintJobLog"},
                                                      {_("E-mail Log"), "PrintEmailLog"},
                                                      {_("FTP Log"), "PrintFTPLog"}};
    for (const auto& [label, feature] : pages)
        AddFeature(print, label, feature, mayOperate);
    menu->AppendSeparator();
    menu->AppendSubMenu(print, _("P&rint"));
    AddFeature(menu, _("Run Dia&gnostic"), "RunDiagnostic", mayOperate);

    menu->AppendSeparator();
    AddFeature(menu, _("Con&figure..."), "Configure", offered("Configure"));
    AddRequest(menu, _("&Backup and Restore..."), "DC_BackupAndRestore", offered("BackupRestore"),
               [](ZAZE_ReqObj& request) {
                   request.SetInputParam("Mode", 0);
                   request.SetInputParam("BackupItem", 0);
                   return true;
               });
    return menu;
}

wxMenu* MainFrame::SimulatorMenu()
{
    const auto connected = [this] { return m_center->IsConnected(); };
    // Dereferences the current server, so it may be called only while connected. isSlow tests that
    // itself, and the actions are covered by the check in AddItem.
    const auto faults = [this]() -> Faults& { return m_center->Server()->GetFaults(); };
    const auto isSlow = [=] { return connected() && faults().Latency().count() > 0; };

    auto* menu = new wxMenu;
    const auto toggleSlow = [=] {
        // Any latency above zero counts as slow: 1500 ms, or another value set elsewhere, goes to
        // 0, and 0 goes to 1500 ms.
        faults().SetLatency(isSlow() ? std::chrono::milliseconds{} : SlowLatency);
    };
    AddItem(menu, _("&Slow Server"), toggleSlow, connected, isSlow);
    AddItem(
        menu, _("&Refuse the Next Change"), [=] { faults().RefuseNextChange(); }, connected);
    AddItem(
        menu, _("&Drop the Connection"), [this] { m_center->Server()->DropConnection(); }, connected);
    AddItem(
        menu, _("&Printed Pages..."), [this] { ShowPrintedPages(); }, connected);
    AddItem(menu, _("Spectrophoto&meter..."), [this] { InstrumentWindow::ShowFor(this); });
    menu->AppendSeparator();

    std::map<wxString, wxMenu*> subMenus;
    for (const SimulatorAction& action : SimulatorActions())
    {
        // A reference into the map: a new name yields a null pointer that is filled in place, and
        // a known name yields its submenu. Submenus therefore appear in the order in which their
        // names first occur, not in the map's sorted order.
        wxMenu*& subMenu = subMenus[action.menu];
        if (!subMenu)
            menu->AppendSubMenu(subMenu = new wxMenu, action.menu);
        AddItem(
            subMenu, action.label, [this, run = action.run] { run(*m_center->Server()); }, connected);
    }
    return menu;
}

wxMenuItem* MainFrame::AddItem(wxMenu* menu, const wxString& label, Action action, Condition enabled,
                               Condition checked)
{
    wxMenuItem* item = menu->Append(wxID_ANY, label, wxString(), checked ? wxITEM_CHECK : wxITEM_NORMAL);
    // No condition means always enabled. Both handlers below take a copy, so they judge alike.
    const auto isEnabled = [enabled = std::move(enabled)] { return !enabled || enabled(); };
    Bind(
        wxEVT_MENU,
        [isEnabled, action = std::move(action)](wxCommandEvent&) {
            // The server may have gone since the menu was opened.
            if (isEnabled())
                action();
        },
        item->GetId());
    Bind(
        wxEVT_UPDATE_UI,
        [isEnabled, checked = std::move(checked)](wxUpdateUIEvent& event) {
            event.Enable(isEnabled());
            if (checked)
                event.Check(checked());
        },
        item->GetId());
    return item;
}

void MainFrame::AddRequest(wxMenu* menu, const wxString& label, const wxString& name, Condition enabled,
                           std::function<bool(ZAZE_ReqObj&)> fill)
{
    // The parameters are copied, since the entry is chosen long after this method has returned.
    const auto send = [=, this] {
        auto request = m_center->NewRequest();
        // Three cases end without a message: fill gave up, and nothing was sent; the request
        // returned 0, which is success; or the connection is gone, which the window shows by
        // itself.
        if (!fill(request) || request.SendRequest(name, "1") == 0 || !m_center->IsConnected())
            return;
        // The menu label doubles as the command's name: "&Refresh Page\tF5" becomes "Refresh Page"
        // and "Job &Log..." becomes "Job Log".
        wxString command = wxStripMenuCodes(label);
        command.Replace("...", "");
        // The plug-in may say why in "Reason".
        ShowShellError(this, wxString::Format(_("The command \"%s\" could not be carried out."), command),
                       request.Output<wxString>("Reason"));
    };
    AddItem(menu, label, send, std::move(enabled));
}

void MainFrame::AddFeature(wxMenu* menu, const wxString& label, const wxString& feature, Condition enabled)
{
    // SetInputParam returns 0 on success, while fill must return true, hence the comparison.
    AddRequest(menu, label, "DC_FeatureCommand", std::move(enabled),
               [feature](ZAZE_ReqObj& request) { return request.SetInputParam("Feature", feature) == 0; });
}

void MainFrame::ToggleToolTips()
{
    Preferences preferences = CurrentPreferences();
    preferences.showToolTips = !preferences.showToolTips;
    // The plug-in is told only once the new preferences are stored.
    if (PreferencesManager::GetInstance()->SetCurrentPreferences(preferences))
        m_center->NewRequest().SendRequest("DC_SetPreferences", "1");
    else
        ShowShellError(this, _("The preferences could not be saved."));
}

void MainFrame::ShowPrintedPages()
{
    wxArrayString lines;
    // Inserting at the front reverses the jobs, so the last one in Jobs is on top. The lines are
    // gathered once and do not change while the dialog is open.
    for (const PrintJob& job : m_center->Server()->Jobs())
        lines.Insert(Describe(job), 0);

    if (lines.empty())
        lines.Add(_("The server has printed nothing yet."));

    wxDialog dialog(this, wxID_ANY, _("Printed Pages"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* list =
        new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(560, 260)), lines, wxLB_HSCROLL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(16)));
    sizer->Add(dialog.CreateButtonSizer(wxOK), wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(16)));
    dialog.SetSizerAndFit(sizer);
    dialog.ShowModal();
}
