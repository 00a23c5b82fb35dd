#pragma once

#include <orvane/appdata/AppsUtils.h>
#include <orvane/ui/CNBitmapButton.h>

#include <optional>

/// A dialog's help button, with the id wxID_HELP. It needs no handler: a click opens the online help.
/// It also gives its dialog two shortcuts, even while hidden: Ctrl+Shift+/ does the same, and Alt+Shift+/
/// opens the help-file inspector.
class HelpButton : public CNBitmapButton
{
public:
    /// `topic` is of the online help, such as "profiles"; `page` is the local file that the inspector looks
    /// for, such as "Manage Color/EditProfile.html". `kind` picks the help of another kind of server than the
    /// current.
    HelpButton(wxWindow* parent, const wxString& topic, const wxString& page,
               std::optional<ServerType> kind = {});

    /// The title of the inspector that Alt+Shift+/ opens, where a dialog gives it its own.
    void SetInspectorTitle(const wxString& title) { m_inspectorTitle = title; }

private:
    void OpenOnlineHelp() const;
    void OnDialogKey(wxKeyEvent& event);

    wxString m_topic;
    wxString m_page;
    std::optional<ServerType> m_kind;
    wxString m_inspectorTitle;
};
