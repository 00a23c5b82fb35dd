/*
 * Builds small HTML pages about a server and hands them out on the "WEB_GetPage" request. The
 * handler finds a connected server by the URL's address, PageAt() picks the page by its path, and
 * the page functions join it from Row() and Page(). One path, /FinishSetup.html, also writes to
 * the server's setup document.
 */
#include "server/WebPages.h"

#include "server/GeneralState.h"

#include <wx/arrstr.h>
#include <wx/uri.h>

namespace
{

wxString Escaped(wxString text)
{
    // The ampersand goes first: replaced last, it would also change those that the other two lines
    // bring in, and "<" would end as "&amp;lt;" instead of "&lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    return text;
}

// `html` goes in as markup, because the setup row passes a link in it; a caller with plain text
// escapes it first.
wxString Row(const wxString& label, const wxString& html)
{
    return "<tr><td><font color='#667085'>" + label + "</font></td><td>" + html + "</td></tr>";
}

wxString Page(const HalvoServer& server, const wxString& content)
{
    return "<html><body text='#1F2733' link='#1F6FD0'><h3>Configure " + Escaped(server.Name()) + "</h3>" +
           content + "</body></html>";
}

wxString ConfigurePage(const HalvoServer& server, const wxString& notice = {})
{
    const Json::Value setup = server.Data().Get(GeneralDocument::Setup);
    const wxString state = setup["Complete"].asBool()
                               ? "Complete"
                               : "Not complete &nbsp; <a href='FinishSetup.html'>Finish the setup</a>";
    return Page(server, notice + "<p><table cellspacing='0' cellpadding='5'>" +
                            Row("Printer", Escaped(server.DataSource().getDeviceName())) +
                            Row("Address", Escaped(server.DataSource().getIPstr())) +
                            Row("Location", Escaped(TextOf(setup["Location"]))) +
                            Row("Contact", Escaped(TextOf(setup["Contact"]))) + Row("Initial setup", state) +
                            "</table></p><p><a href='AppletExit.html'>Exit Configure</a></p>");
}

wxString FinishSetup(HalvoServer& server)
{
    // The level is asked first, so without it Change() is not called. The setup is read inside the
    // change and put back with one member altered, which keeps the others.
    const bool saved =
        server.UserLevel() == UserLevel::Administrator && server.Change("Configure", [](Store& store) {
            Json::Value setup = store.Get(GeneralDocument::Setup);
            setup["Complete"] = true;
            store.Put(GeneralDocument::Setup, setup);
            return true;
        });
    return ConfigurePage(server,
                         saved ? "" : "<p><font color='#C2362B'>The change could not be saved.</font></p>");
}

wxString QueryValue(const wxString& query, const wxString& key)
{
    // Split before unescaping, so that an escaped ampersand stays in its value:
    // "VP=A%26B&Action=x" gives "A&B" for VP. The '\0' turns off wxSplit()'s escape character, by
    // default a backslash. The first match wins.
    for (const wxString& item : wxSplit(query, '&', '\0'))
    {
        if (item.BeforeFirst('=') == key)
            return wxURI::Unescape(item.AfterFirst('='));
    }
    return {};
}

/// The IPDS settings of the printer that the query names.
wxString IpdsPage(const HalvoServer& server, const wxString& query)
{
    const wxString printer = QueryValue(query, "VP");
    const wxString action = QueryValue(query, "Action");
    const Json::Value trace = server.Data().Get("ipds.trace");
    return "<html><body text='#1F2733'><h3>IPDS settings of " + Escaped(printer) + "</h3><p><table cellspacing='0' "
           "cellpadding='5'>" + Row("Server", Escaped(server.Name())) + Row("Printer", Escaped(printer)) +
           Row("Opened for", Escaped(action)) +
           Row("Default IPDS printer", Escaped(TextOf(server.Data().Get("ipds.default")["name"]))) +
           Row("Trace", trace["trace"].asBool() ? "On" : "Off") + Row("Logging", trace["log"].asBool() ? "On" : "Off") +
           "</table></p></body></html>";
}

std::optional<wxString> PageAt(HalvoServer& server, const wxString& path, const wxString& query)
{
    if (path == "/ipds")
        return IpdsPage(server, query);
    if (path == "/qz2parser.cgi")
        return ConfigurePage(server);
    if (path == "/FinishSetup.html")
        return FinishSetup(server);
    if (path == "/AppletExit.html")
        return Page(server, "<p>You can close this window.</p>");
    return std::nullopt;
}

} // namespace

void ServeWebPages(ZAZE_Session& host, const ServerPool& servers)
{
    // The lambda holds the pool by reference, so the pool must live as long as the handler can be
    // called.
    host.Serve("WEB_GetPage", [&servers](ZAZE_ReqObj& request) {
        const wxURI url(request.Input<wxString>("URL"));
        for (HalvoServer* server : servers.Snapshot())
        {
            if (!server->IsConnected() || server->DataSource().getIPstr() != url.GetServer())
                continue;
            // A path without a page does not end the search: the next server at that address is
            // tried, and the request fails when none has one.
            if (const auto page = PageAt(*server, url.GetPath(), url.GetQuery()))
                return request.SetOutputParam("Page", *page);
        }
        return ZAZE_ReqObj::Failed;
    });
}
