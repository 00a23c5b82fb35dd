#pragma once

#include <wx/hyperlink.h>
#include <wx/generic/hyperlink.h>

/// A text that opens its target with the desktop's handler when it is clicked; the target may differ from
/// the text, such as a file's name that opens its folder.
class QelLinkText : public wxGenericHyperlinkCtrl
{
public:
    QelLinkText(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxString& name = "staticText");

private:
    void OnClick(wxHyperlinkEvent& event);
};

/// The "file://" URL of a local path, every byte outside the unreserved ones and "/" escaped, so that a
/// "#", "%" or "?" in a folder's name stays part of the path.
wxString FileUrlOf(const wxString& path);
