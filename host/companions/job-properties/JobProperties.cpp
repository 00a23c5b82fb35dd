// The job-properties plug-in: edits the job settings of a printer, of the server's defaults or of one print.

#include "JobPropertiesDialog.h"

#include <orvane/framework/DataSource.h>
#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>
#include <orvane/managers/JobPropertiesSource.h>
#include <orvane/managers/WorkflowErrors.h>

#include <wx/msgdlg.h>

namespace
{

constexpr auto VirtualPrinterWindow = "VirtualPrinter";
constexpr auto DefaultsWindow = "SetDefaults";
constexpr auto ColorTab = "FPColor";

JobWindowKind KindOf(const ZAZE_ReqObj& request, const JobDataDocument& document)
{
    const wxString type = request.Input<wxString>("UIType");
    const bool defaults = type == DefaultsWindow || document.Configuration("UIScope") == DefaultsWindow;
    const bool printer = defaults || type == VirtualPrinterWindow;
    // A caller names the window in its configuration where it says more than the request's title.
    const wxString caption = document.Configuration("WindowCaption");
    return {.title = caption.empty() ? request.Input<wxString>("WindowTitle") : caption,
            .locks = printer,
            .presets = printer,
            .outputProfiles = defaults,
            .colorTab = request.Input<wxString>("DefaultTabSel") == ColorTab ||
                        document.Configuration("DefaultTabSel") == ColorTab};
}

/// The defaults that the server holds, for a window that was given none.
void FillWithDefaults(JobDataDocument& document, const JobPropertiesSource& server)
{
    const VirtualPrinterData defaults = server.Defaults();
    for (const auto& [key, value] : defaults.Properties())
        document.Set({JobDataDocument::Section::Job, key, value});
    for (const auto& [key, value] : defaults.Imposition())
        document.Set({JobDataDocument::Section::Imposition, key, value});
    document.SetLockedKeys(defaults.LockedKeys());
}

long OpenUI(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    auto document = JobDataDocument::Parse(request.Input<wxString>("JPJobDataXML"));
    if (!document)
        return ZAZE_ReqObj::Failed;

    auto* source = request.Input<ZAZE_DataSource*>("APFDataSource");
    const std::unique_ptr<JobPropertiesSource> server = JobPropertiesSource::Of(source);
    const bool storesItself = request.Input<wxString>("UIType") == DefaultsWindow;
    if (storesItself && server && document->Properties().empty())
        FillWithDefaults(*document, *server);

    // What the operator is shown: the window stores only what they change of it.
    const JobDataDocument read = *document;
    JobPropertiesDialog dialog(request.Input<wxWindow*>("ParentHandle"), KindOf(request, *document), *document,
                               OfferOf(source));
    bool accepted = dialog.ShowModal() == wxID_OK;
    // Without a caller to store them, the window stores the edited defaults itself.
    if (accepted && storesItself)
    {
        const long status = server ? server->StoreDefaults(read, *document) : WorkflowError::Refused;
        if (status != 0)
        {
            wxMessageBox(status == ChangedByAnotherOperator
                             ? _("The default settings were changed by another operator after you opened them, in "
                                 "a setting that you changed too. Your changes were not saved.")
                             : _("The default settings could not be saved."),
                         dialog.GetTitle(), wxOK | wxICON_ERROR, dialog.GetParent());
            accepted = false;
        }
    }
    request.SetOutputParam("JP2ReturnValue", accepted ? "OK" : "Cancel");
    request.SetOutputParam("JPOutJobDataXML", accepted ? document->Text() : wxString());
    // The document holds a password, so it is never written to a file.
    request.SetOutputParam("JPOutDataXMLFile", wxString());
    return 0;
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    return info->registerHandler(info, L"JP2_OpenUI", OpenUI);
}
