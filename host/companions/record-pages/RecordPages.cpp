/*
 * Answers the requests that a record page shares with its siblings: making the view, showing and
 * refreshing it, noting the server's name and telling whether a modal dialog is open.
 * RegisterPageRequests must come first, because it stores the page that OwnPage returns. The state
 * is global to the plug-in: SetDataSource writes the name that CurrentServerName reads, and
 * NoteModalDialog keeps the count that IsModalDialogOpen tests.
 */
#include "RecordPages.h"

#include "RecordListView.h"

namespace
{

const SiblingPage* g_page = nullptr;
wxString g_serverName;
int g_modalDialogs = 0;

long Create(ZAZE_ReqObj& request)
{
    auto* session = request.Input<Session*>("Session");
    auto* parent = request.Input<wxWindow*>("Parent");
    if (!session || !parent)
        return ZAZE_ReqObj::Failed;

    AbstractFeatureView* view =
        new RecordListView(static_cast<enumViewState>(request.Input<long>("State")), session, parent,
                           static_cast<int>(request.Input<long>("ID")));
    return request.SetOutputParam("View", view);
}

long Show(ZAZE_ReqObj& request)
{
    auto* view = request.Input<AbstractFeatureView*>("View");
    if (!view)
        return ZAZE_ReqObj::Failed;
    view->Initialize();
    view->QueueInitializeManager();
    return 0;
}

long Refresh(ZAZE_ReqObj& request)
{
    auto* view = request.Input<AbstractFeatureView*>("View");
    // A view not yet initialized, or a request with InitManager at 1, takes the full way through
    // Show; otherwise the list is just filled again.
    if (!view || !view->IsInitialized() || request.Input<long>("InitManager") == 1)
        return Show(request);
    return view->Populate();
}

long SetDataSource(ZAZE_ReqObj& request)
{
    const auto* source = request.Input<ZAZE_DataSource*>("APFDataSource");
    g_serverName = source ? source->getNamestr() : wxString();
    return 0;
}

long IsModalDialogOpen(ZAZE_ReqObj& request)
{
    auto* isOpen = request.Input<long*>("IsOpen");
    if (!isOpen)
        return ZAZE_ReqObj::Failed;
    *isOpen = g_modalDialogs > 0 ? 1 : 0;
    return 0;
}

} // namespace

void RegisterPageRequests(ZAZE_PluginInfo& info, const SiblingPage& page)
{
    // Only the address is kept, so the page must outlive the plug-in's use.
    g_page = &page;
    const wxString prefix = page.prefix;
    RegisterHandler<Create>(info, prefix + "Create");
    RegisterHandler<Show>(info, prefix + "Show");
    RegisterHandler<Refresh>(info, prefix + "Refresh");
    RegisterHandler<SetDataSource>(info, prefix + "SetDataSrc");
    RegisterHandler<IsModalDialogOpen>(info, prefix + "IsModalDlgOpen");
}

const SiblingPage& OwnPage()
{
    return *g_page;
}

wxString CurrentServerName()
{
    return g_serverName;
}

void NoteModalDialog(bool opened)
{
    // A count and not a flag, so nested dialogs work: two opened and one closed leaves 1, still
    // open. Calls must come in pairs.
    g_modalDialogs += opened ? 1 : -1;
}
