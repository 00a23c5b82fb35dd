/*
 * Shows a link in the theme's colours and opens its URL when clicked; a separate helper turns a
 * local path into such a URL.
 */
#include <orvane/ui/QelLinkText.h>

#include <orvane/appdata/Themer.h>
#include <orvane/appdata/UrlOpener.h>

QelLinkText::QelLinkText(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url,
                         const wxPoint& pos, const wxSize& size, const wxString& name)
    : wxGenericHyperlinkCtrl(parent, id, label, url, pos, size, wxHL_DEFAULT_STYLE, name)
{
    const Theme& theme = GetTheme();
    SetNormalColour(theme.link);
    // The same colour as unvisited, so a clicked link looks unchanged.
    SetVisitedColour(theme.link);
    SetHoverColour(theme.accent);
    Bind(wxEVT_HYPERLINK, &QelLinkText::OnClick, this);
}

// The event is not skipped, so the toolkit does not also launch its default browser.
void QelLinkText::OnClick(wxHyperlinkEvent&)
{
    SetVisited();
    OpenUrl(GetURL());
}

wxString FileUrlOf(const wxString& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    wxString url = "file://";
    // Escapes UTF-8 bytes, not characters: "é" becomes %C3%A9, and a space, 0x20, becomes %20.
    for (const unsigned char byte : path.utf8_string())
    {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~' || byte == '/';
        if (plain)
            url += static_cast<char>(byte);
        else
            url << '%' << Hex[byte >> 4] << Hex[byte & 0x0F];
    }
    return url;
}
