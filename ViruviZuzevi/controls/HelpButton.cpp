#include "controls/HelpButton.h"

#include "util/CHelpToolDlg.h"
#include "util/OnlineHelpLauncher.h"

#include <orvane/appdata/ResourceService.h>

namespace
{

/// With Shift down, the key arrives as "?"; on layouts where Shift makes the slash, only the raw code shows
/// it.
bool IsSlashKey(const wxKeyEvent& event)
{
    return event.GetKeyCode() == '/' || event.GetKeyCode() == '?' || event.GetRawKeyCode() == '/';
}

} // namespace

HelpButton::HelpButton(wxWindow* parent, const wxString& topic, const wxString& page)
    : CNBitmapButton(parent, wxID_HELP, GetBundleResource("help_16.png")), m_topic(topic), m_page(page)
{
    SetLabel(_("Help"));
    SetToolTip(_("Help"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnlineHelpLauncher::LaunchOnlineHelp(m_topic); });
    wxGetTopLevelParent(parent)->Bind(wxEVT_CHAR_HOOK, &HelpButton::OnDialogKey, this);
}

void HelpButton::OnDialogKey(wxKeyEvent& event)
{
    if (IsSlashKey(event) && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT))
        OnlineHelpLauncher::LaunchOnlineHelp(m_topic);
    else if (IsSlashKey(event) && event.GetModifiers() == (wxMOD_ALT | wxMOD_SHIFT))
        ShowHelpTool(m_page);
    else
        event.Skip();
}
