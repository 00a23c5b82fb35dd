#include "util/JobPropertiesRequest.h"

#include "util/DCData.h"
#include "util/HostRequest.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Logger.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/framework/DataSource.h>

#include <wx/app.h>

namespace
{

constexpr uint32_t PrintJobFlags = 256;
/// For the plug-in to wind down before the application does.
constexpr std::chrono::milliseconds PauseBeforeClosing(1000);

ZAZE_ReqObj MakeRequest(ZAZE_DataSource& source, const JobPropertiesRequest& request, const wxString& xml)
{
    ZAZE_ReqObj call = NewRequest(source);
    call.SetInputParam("ParentHandle", request.parent);
    call.SetInputParam("APFDataSource", &source);
    call.SetInputParam("WindowTitle", request.title);
    call.SetInputParam("UIType", request.uiType);
    if (request.selectColorTab)
        call.SetInputParam("DefaultTabSel", "FPColor");
    call.SetInputParam("UIUnit", CurrentPreferences().measurementUnit);
    if (!xml.empty())
        call.SetInputParam("JPJobDataXML", xml);
    return call;
}

long Send(ZAZE_ReqObj& call)
{
    // While the mark is set, a disconnection leaves the caller's dialogs open.
    const ModalScope modal;
    AppsUtils::GetInstance()->SetModalAppLaunched(true);
    const long result = call.SendRequest("JP2_OpenUI", "1");
    AppsUtils::GetInstance()->SetModalAppLaunched(false);
    return result;
}

void CloseApplication(wxDialog* runningDialog)
{
    PauseResponsively(PauseBeforeClosing);
    if (runningDialog)
        AbortModal(*runningDialog);
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->Close(true);
}

} // namespace

JPConfiguration PrintJobConfiguration(const ZAZE_DataSource& source)
{
    JPConfiguration configuration;
    configuration.flags = PrintJobFlags;
    configuration.serverIPAddress = source.getIPstr();
    configuration.password = source.getLoginPassword();
    configuration.locale = CurrentLanguageCode();
    configuration.windowCaption = _("Job Properties");
    return configuration;
}

int OpenJobPropertiesUI(ZAZE_DataSource& source, const JobPropertiesRequest& request, wxString& xml)
{
    ZAZE_ReqObj call = MakeRequest(source, request, xml);
    const long result = Send(call);
    if (!DCData::Instance().IsValidDataSource())
    {
        CloseApplication(request.runningDialog);
        return wxID_ABORT;
    }

    if (result != 0)
        ORVANE_LOG(Critical) << "JP2_OpenUI failed error code : " << result;
    if (result != 0 || call.Output<wxString>("JP2ReturnValue") != "OK")
        return wxID_CANCEL;
    xml = call.Output<wxString>("JPOutJobDataXML");
    return wxID_OK;
}

int EditJobProperties(ZAZE_DataSource& source, const JobPropertiesRequest& request, JPXmlHelper& helper,
                      wxString& xml)
{
    wxString document;
    helper.GetXMLStream(document);
    if (const int result = OpenJobPropertiesUI(source, request, document); result != wxID_OK)
        return result;
    if (!helper.LoadXMLFromStream(document))
        return wxID_CANCEL;
    xml = document;
    return wxID_OK;
}
