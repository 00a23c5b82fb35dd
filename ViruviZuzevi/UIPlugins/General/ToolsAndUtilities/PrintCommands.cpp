#include "UIPlugins/General/ToolsAndUtilities/PrintCommands.h"

#include "main/FeatureHost.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/translation.h>

#include <algorithm>

namespace
{

struct PrintCommand
{
    const char* name;
    const char* confirmation;
    bool (*print)(ToolsnUtilitiesManager& tools, int device);
    bool asksForDevice = false;
};

const PrintCommand* FindPrintCommand(const wxString& name)
{
    using Tools = ToolsnUtilitiesManager;
    constexpr int OneCopy = 1;
    static constexpr PrintCommand Commands[] = {
        {"PrintPS", wxTRANSLATE("PS Test page was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPSTestPage(); }},
        {"PrintPCL", wxTRANSLATE("PCL Test page was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPCLTestPage(); }},
        {"PrintPSFonts", wxTRANSLATE("PS Fonts List was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPSFontList(); }},
        {"PrintPCLFonts", wxTRANSLATE("PCL Fonts List was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPCLFontList(); }},
        {"PrintColorCharts", wxTRANSLATE("Color Charts was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintColorCharts(); }},
        {"PrintControlPanelMaps", wxTRANSLATE("Control Panel Maps was sent to the printer"),
         [](Tools& tools, int) { return tools.PrintPanelMaps(); }},
        {"PrintServerConfig", wxTRANSLATE("Server Configuration was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintConfigPage(device); }, true},
        {"PrintJobLog", wxTRANSLATE("Job Log was sent to the printer."),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::JobLog, OneCopy, device); },
         true},
        {"PrintEmailLog", wxTRANSLATE("E-mail Log was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::EmailLog, OneCopy, device); }},
        {"PrintFTPLog", wxTRANSLATE("FTP Log was sent to the printer"),
         [](Tools& tools, int device) { return tools.PrintPages(ServerPage::FtpLog, OneCopy, device); }},
    };
    const auto* found =
        std::ranges::find_if(Commands, [&](const auto& command) { return name == command.name; });
    return found == std::end(Commands) ? nullptr : found;
}

bool Print(FeatureHost& host, const PrintCommand& command)
{
    Session& session = host.FeatureSession();
    auto* tools = session.Get<ToolsnUtilitiesManager>();
    if (!tools)
        return true;
    const int device =
        command.asksForDevice ? host.GetDeviceIndex(session.GetApfDataSource()) : FeatureHost::NoDeviceChoice;
    if (device == FeatureHost::DeviceChoiceCancelled)
        return true;

    if (!command.print(*tools, device))
    {
        ORVANE_LOG(Error) << "The server did not accept " << command.name;
        return false;
    }
    host.ShowPrintPageMsgBox(wxGetTranslation(command.confirmation), FeatureHost::PrintMessageMilliseconds,
                             nullptr);
    return true;
}

} // namespace

std::optional<bool> RunPrintCommand(FeatureHost& host, const wxString& command)
{
    const PrintCommand* print = FindPrintCommand(command);
    return print ? std::optional(Print(host, *print)) : std::nullopt;
}
