// Each handler reads its inputs, calls one operation of the window and sets its outputs. An input that is
// missing reads as zero, null or empty. Without a window there is nothing to do, which counts as success.

#include "main/Requests.h"

#include "main/DCManager.h"
#include "main/HostRequests.h"
#include "main/ViruviZuzeviView.h"
#include "main/ViruviZuzeviViewMgr.h"

#include <orvane/framework/RequestHandler.h>

#include <wx/utils.h>

namespace
{

// Zero stands for success, as in the checks on GetInputParam() and SendRequest() below.
constexpr long Done = 0;
constexpr long Failed = -4000;

// Turns the yes or no of a window operation into the result code that the host receives.
long ResultOf(bool succeeded)
{
    return succeeded ? Done : Failed;
}

// Null as long as there is no current window, so handlers test it before each use.
ViruviZuzeviView* Window()
{
    return ViruviZuzeviView::Current();
}

/// The window, unless the host has hidden its panel.
ViruviZuzeviView* ShownWindow()
{
    // The window is tested first, so the manager's panel is asked for its visibility only when
    // there is a window.
    return Window() && DCManager::Instance().GetViruviZuzeviUI()->IsShown() ? Window() : nullptr;
}

// A request without "FeatureId" gives 0, which then goes to the window like any other id.
int FeatureIdOf(const ZAZE_ReqObj& request)
{
    return static_cast<int>(request.Input<long>("FeatureId"));
}

// Refuses a request without a parent window before the manager is touched. Otherwise the session
// manager is set first, then the panel is created, and only after that can its handle be returned.
long CreateViruviZuzevi(ZAZE_ReqObj& request)
{
    auto* parent = request.Input<wxWindow*>("ParentHandle");
    if (!parent)
        return Failed;

    DCManager& manager = DCManager::Instance();
    manager.SetSessionManager(request.Input<SessionManager*>("SessionManager"));
    manager.CreateViruviZuzeviUI(parent, request.Input<wxString>("ResourceSearchPath"));
    request.SetOutputParam<wxWindow*>("ReturnHandle", manager.GetViruviZuzeviUI());
    return Done;
}

// Goes to the manager rather than the window, so it needs no window test here. A missing "Tab" is
// passed on as 0.
long ForcedToSwitchToDC(ZAZE_ReqObj& request)
{
    DCManager::Instance().SwitchToChild(request.Input<long>("Tab"));
    return Done;
}

// "CalibrateJob" is the one feature that needs a job as well, so it takes the custom command with
// the "JobId" input. Other names go on alone, and the window's answer decides between success and
// failure.
long FeatureCommand(ZAZE_ReqObj& request)
{
    if (!Window())
        return Done;
    const auto feature = request.Input<wxString>("Feature");
    if (feature == "CalibrateJob")
        return ResultOf(Window()->CustomFeatureCommand(feature, request.Input<wxString>("JobId")));
    return ResultOf(Window()->FeatureCommand(feature));
}

// Without a window the && stops before the launch, and the result is Failed rather than Done.
long BackupAndRestore(ZAZE_ReqObj& request)
{
    const auto mode = static_cast<int>(request.Input<long>("Mode"));
    const auto item = static_cast<int>(request.Input<long>("BackupItem"));
    return ResultOf(Window() && Window()->LaunchBackupAndRestore(mode, item));
}

long SetPreferences(ZAZE_ReqObj&)
{
    if (Window())
        Window()->PrefChanged();
    return Done;
}

// The output is set even without a window, as an empty text, and the result code is that of
// setting it.
long GetHowToUrlString(ZAZE_ReqObj& request)
{
    wxString url;
    if (Window())
        Window()->GetUrlString(url);
    return request.SetOutputParam("UrlString", url);
}

// Loads a feature's data only while the panel is shown. With a hidden panel PopulateFeatureView()
// is not called and "retValue" is false.
long RefreshFeatureView(ZAZE_ReqObj& request)
{
    ViruviZuzeviView* window = ShownWindow();
    return request.SetOutputParam(
        "retValue",
        window && window->PopulateFeatureView(FeatureIdOf(request), request.Input<long>("InitManager")));
}

long IsFeatureViewShown(ZAZE_ReqObj& request)
{
    const ViruviZuzeviView* window = ShownWindow();
    return request.SetOutputParam("retValue", window && window->IsFeatureViewShown(FeatureIdOf(request)));
}

// The data source must be present, but its value is not used. "switchserver" receives the answer
// of OnLeaving(); without a window or a data source that output stays unset, although the result
// is still Done.
long ServerSwitch(ZAZE_ReqObj& request)
{
    ZAZE_DataSource* source = nullptr;
    if (Window() && request.GetInputParam("APFDataSource", source) == 0)
        request.SetOutputParam("switchserver", Window()->OnLeaving());
    return Done;
}

// Gives the parent view of the feature, not the feature's own page; null without a window.
long GetFeatureView(ZAZE_ReqObj& request)
{
    wxWindow* mainView = Window() ? Window()->GetFeatureViewParent(FeatureIdOf(request)) : nullptr;
    return request.SetOutputParam("FeatureView", mainView);
}

// The host passes a pointer to its own record, which is filled in place. No output parameter is
// set.
long GetServerGeneralInfo(ZAZE_ReqObj& request)
{
    auto* record = request.Input<SRVINFO_General*>("ServerInfoGeneral");
    if (Window() && record)
        Window()->GetServerInfoGeneral(*record);
    return Done;
}

// Reacts to the end of one application only. The printer dialog is looked up by its window name,
// so this code needs no pointer to it, and nothing happens when no such dialog is open.
long ApplicationTerminated(ZAZE_ReqObj& request)
{
    if (request.Input<wxString>("ApplnName") != "Vuzizadav")
        return Done;
    if (wxWindow* dialog = wxWindow::FindWindowByName("wx_VYR_VirtualPrinterDialog"))
        QueueFrameEvent(dialog->GetEventHandler(), wxEVT_PREFLIGHT_APP_CLOSED);
    return Done;
}

long InitializeDCFeatureFlags(ZAZE_ReqObj&)
{
    if (Window())
        Window()->DC_InitializeDCFeatureFlags();
    return Done;
}

/// The window ends its dialogs itself when the state of its server changes.
long CloseModalDlgOnDisconnect(ZAZE_ReqObj&)
{
    return Done;
}

// T must be the type under which the host set the inputs. An input that the host left out is still
// set on the target, as zero, null or empty, so the receiver cannot tell it from one sent with
// that value.
template <class T>
void CopyInputs(const ZAZE_ReqObj& from, ZAZE_ReqObj& to, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        to.SetInputParam(name, from.Input<T>(name));
}

/// Passes a request on to the paper-catalogue plug-in, with the inputs that `copy` adds, and gives one of the
/// outputs. Zero or null when that fails.
template <class Answer>
Answer AskPaperCatalog(const ZAZE_ReqObj& request, const char* name, const char* output,
                       const std::function<void(ZAZE_ReqObj&)>& copy = {})
{
    // The session is looked up from the data source. Without either of them nothing is forwarded
    // and the answer is the zero or null of its type.
    auto* source = request.Input<ZAZE_DataSource*>("APFDataSource");
    Session* session = source ? DCManager::Instance().GetSession(source) : nullptr;
    if (!session)
        return {};

    // The copied inputs are added to a fresh request, so the host's own request stays as it is.
    // The session is set before `copy` runs.
    ZAZE_ReqObj forwarded = NewRequest(*source);
    forwarded.SetInputParam("Session", session);
    if (copy)
        copy(forwarded);
    // The output is read only after the request has succeeded.
    return forwarded.SendRequest(name, "1.0.0") == 0 ? forwarded.Output<Answer>(output) : Answer{};
}

// Capturing by reference is sound here because `copy` runs inside AskPaperCatalog(), while
// `request` still exists. The busy cursor lasts until the handler returns.
long AddNewPC(ZAZE_ReqObj& request)
{
    const wxBusyCursor busy;
    const auto copy = [&](ZAZE_ReqObj& forwarded) {
        CopyInputs<void*>(request, forwarded, {"ParentHandle", "ppdKeys", "pddValues"});
        CopyInputs<long>(request, forwarded, {"TrayNo", "TrayIndex", "DialogID", "pcEvents"});
        CopyInputs<wxString>(request, forwarded, {"TrayName"});
        // Forwarded only when the host sent it, unlike the inputs above: a sent 0 arrives as 0,
        // while a missing one stays missing instead of turning into 0. The initial -1 is never
        // forwarded for a missing input.
        if (long fromTray = -1; request.GetInputParam("fromTray", fromTray) == 0)
            forwarded.SetInputParam("fromTray", fromTray);
    };
    return request.SetOutputParam("pDlg",
                                  AskPaperCatalog<void*>(request, "PAPERCATALOG_AddNewPCEntry", "Dlg", copy));
}

// Works like AddNewPC() with fewer inputs. "pDlg" is null when the plug-in could not be asked or
// failed.
long ManageMedia(ZAZE_ReqObj& request)
{
    const wxBusyCursor busy;
    const auto copy = [&](ZAZE_ReqObj& forwarded) {
        CopyInputs<void*>(request, forwarded, {"ParentHandle"});
        CopyInputs<long>(request, forwarded, {"TrayIndex", "DialogID"});
    };
    return request.SetOutputParam("pDlg",
                                  AskPaperCatalog<void*>(request, "PAPERCATALOG_ManageMedia", "Dlg", copy));
}

/// The answer is the result code.
long ManageEnabled(ZAZE_ReqObj& request)
{
    return AskPaperCatalog<long>(request, "PAPERCATALOG_IsManageEnabled", "retValue");
}

// The toners are completed inside the host's own list, so the pointer has to stay valid for the
// whole call.
long FillSpecialTonersInfo(ZAZE_ReqObj& request)
{
    auto* toners = request.Input<std::vector<Vyr_CTonerLevel>*>("TonersInfo");
    if (Window() && toners)
        Window()->DC_FillSpecialTonersInfo(*toners);
    return Done;
}

// Either list may be left out; those that are present are overwritten with the window's rows.
long GetTabInfo(ZAZE_ReqObj& request)
{
    if (!Window())
        return Done;
    if (auto* mainTabs = request.Input<TabRows*>("MainTabInfo"))
        *mainTabs = Window()->GetMainTabInfo();
    if (auto* subTabs = request.Input<SubTabRows*>("SubTabInfo"))
        *subTabs = Window()->GetSubTabInfo();
    return Done;
}

// A missing data source fails even when there is no window, because it is tested first. The source
// itself is not used further.
long DefineJobDefaults(ZAZE_ReqObj& request)
{
    if (!request.Input<ZAZE_DataSource*>("APFDataSource"))
        return Failed;
    if (!Window())
        return Done;
    return ResultOf(Window()->DefineJobDefaults(request.Input<wxWindow*>("ParentFrame"),
                                                request.Input<long>("SelectColorTab"),
                                                request.Input<long>("RefreshVPData") != 0));
}

// All five lists belong to the host and are filled by reference, so each pointer is tested before
// it is dereferenced.
long GetJobDefaults(ZAZE_ReqObj& request)
{
    using List = std::vector<wxString>*;
    const List keys = request.Input<List>("KeyList");
    const List values = request.Input<List>("ValueList");
    const List lockedKeys = request.Input<List>("LockedKeyList");
    const List impositionKeys = request.Input<List>("ImpKeyList");
    const List impositionValues = request.Input<List>("ImpValueList");
    if (!request.Input<ZAZE_DataSource*>("APFDataSource") || !keys || !values || !lockedKeys ||
        !impositionKeys || !impositionValues)
        return Failed;

    // The five lists have the same type, so the compiler would not notice two of them swapped;
    // their order here must match the fields of the parameter.
    if (Window())
        Window()->GetJobDefaults({*keys, *values, *lockedKeys, *impositionKeys, *impositionValues});
    return Done;
}

} // namespace

// The strings are the names under which the host sends its requests. They must match exactly, and
// they differ from the function names: some carry the "DC_" prefix and some do not.
void RegisterRequestHandlers(ZAZE_PluginInfo& info)
{
    RegisterHandler<CreateViruviZuzevi>(info, "CreateViruviZuzevi");
    RegisterHandler<ForcedToSwitchToDC>(info, "DC_ForcedToSwitchToDC");
    RegisterHandler<FeatureCommand>(info, "DC_FeatureCommand");
    RegisterHandler<BackupAndRestore>(info, "DC_BackupAndRestore");
    RegisterHandler<SetPreferences>(info, "DC_SetPreferences");
    RegisterHandler<GetHowToUrlString>(info, "HowTo_UrlString");
    RegisterHandler<RefreshFeatureView>(info, "DC_RefreshFeatureView");
    RegisterHandler<IsFeatureViewShown>(info, "DC_IsFeatureViewShown");
    RegisterHandler<ServerSwitch>(info, "DC_ServerSwitch");
    RegisterHandler<GetFeatureView>(info, "DC_GetFeatureView");
    RegisterHandler<GetServerGeneralInfo>(info, "DC_GetServerGeneralInfo");
    RegisterHandler<ApplicationTerminated>(info, "DC_ApplicationTerminated");
    RegisterHandler<InitializeDCFeatureFlags>(info, "DC_InitializeDCFeatureFlags");
    RegisterHandler<CloseModalDlgOnDisconnect>(info, "CloseDlgOnServerDisconnect");
    RegisterHandler<AddNewPC>(info, "DC_AddNewPC");
    RegisterHandler<ManageMedia>(info, "DC_ManageMedia");
    RegisterHandler<ManageEnabled>(info, "DC_ManageEnabled");
    RegisterHandler<FillSpecialTonersInfo>(info, "DC_FillSpecialTonersInfo");
    RegisterHandler<GetTabInfo>(info, "DC_GetTabInfo");
    RegisterHandler<DefineJobDefaults>(info, "DC_DefineJobDefaults");
    RegisterHandler<GetJobDefaults>(info, "DC_GetJobDefaults");
}
