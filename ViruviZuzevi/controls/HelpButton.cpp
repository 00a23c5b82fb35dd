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

HelpButton::HelpButton(wxWindow* parent, const wxString& topic, const wxString& page,
                       std::optional<ServerType> kind)
    : CNBitmapButton(parent, wxID_HELP, GetBundleResource("help_16.png")), m_topic(topic), m_page(page),
      m_kind(kind), m_inspectorTitle(HelpToolTitle())
{
    SetLabel(_("Help"));
    SetToolTip(_("Help"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenOnlineHelp(); });
    wxGetTopLevelParent(parent)->Bind(wxEVT_CHAR_HOOK, &HelpButton::OnDialogKey, this);
}

void HelpButton::OpenOnlineHelp() const
{
    OnlineHelpLauncher::LaunchOnlineHelp(m_topic, "VYR",
                                         m_kind.value_or(AppsUtils::GetInstance()->GetServerType()));
}

void HelpButton::OnDialogKey(wxKeyEvent& event)
{
    if (IsSlashKey(event) && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT))
        OpenOnlineHelp();
    else if (IsSlashKey(event) && event.GetModifiers() == (wxMOD_ALT | wxMOD_SHIFT))
        ShowHelpTool(m_page, m_inspectorTitle);
    else
        event.Skip();
}
