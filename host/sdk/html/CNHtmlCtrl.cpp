#include <orvane/ui/CNHtmlCtrl.h>

#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>

#include <wx/translation.h>
#include <wx/uri.h>

#include <optional>

wxDEFINE_EVENT(wxEVT_LOADNEWPAGE, wxCommandEvent);

namespace
{

constexpr int PageMargin = 24;

std::optional<wxString> Fetch(const wxString& url)
{
    const ZAZE_PluginInfo* host = ZAZE_PluginInfo::Current();
    if (!host)
        return std::nullopt;

    ZAZE_ReqObj request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(host->getSessionID(), ZAZE_ReqObj::Request);
    request.SetInputParam("URL", url);
    if (request.SendRequest("WEB_GetPage", "1") != 0)
        return std::nullopt;
    return request.Output<wxString>("Page");
}

} // namespace

CNHtmlCtrl::CNHtmlCtrl(wxWindow* parent, int id) : wxHtmlWindow(parent, id)
{
    SetBorders(FromDIP(PageMargin));
    SetStandardFonts();
}

bool CNHtmlCtrl::LoadPage(const wxString& url)
{
    wxURI target(url);
    if (const wxURI current(m_url); !current.IsReference())
        target.Resolve(current);
    m_url = target.BuildURI();

    const std::optional<wxString> page = Fetch(m_url);
    // A clicked link is still in use, so its page is replaced afterwards.
    CallAfter([this, url = m_url, html = page.value_or(_("The server's page could not be loaded."))] {
        SetPage(html);
        wxCommandEvent event(wxEVT_LOADNEWPAGE, GetId());
        event.SetEventObject(this);
        event.SetString(url);
        ProcessWindowEvent(event);
    });
    return page.has_value();
}
