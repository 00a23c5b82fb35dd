#pragma once

#include <wx/string.h>

/// The help module's name and the folder of the local help documents.
class ContextualHelp
{
public:
    /// The process's record.
    static ContextualHelp& Instance();

    ContextualHelp() = default;
    explicit ContextualHelp(const wxString& module) { SetModule(module); }

    void SetModule(const wxString& module);
    /// Also notes the folder, under the module's name, where a help viewer looks for it.
    void InitHelp(const wxString& folder);
    wxString GetDocLocation() const { return m_folder; }

    /// No viewer is attached: the pages that the operator sees are opened by OnlineHelpLauncher.
    void ShowHelp(const wxString& /*topic*/) {}
    void ExitHelp() {}

private:
    wxString m_folder;
    wxString m_module;
    wxString m_topic;
};
