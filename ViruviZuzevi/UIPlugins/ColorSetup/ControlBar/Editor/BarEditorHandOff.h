#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Editor/EditorSettings.h"

#include <optional>

class BarRows;

/// Hands the bars of the external editor's kind to the editor: writes its settings file, starts it and
/// waits until it has exited. The editor stores its work on the server itself; the page hears of it
/// through the manager's events.
class BarEditorHandOff
{
public:
    explicit BarEditorHandOff(BarRows& rows) : m_rows(rows) {}

    /// Edit and Duplicate act on the one selected bar only.
    void Run(BarEditorAction action);

    /// The editor's folder, made for this user alone when it is missing; nothing when it cannot be made.
    static std::optional<wxString> GetConfiFilePath();
    /// The settings text for the current server; nothing without a server.
    std::optional<wxString> GetServerDetailsJSONStream(const wxString& workingFolder, BarEditorAction action,
                                                       const wxString& barName, const wxString& duplicateName) const;

private:
    /// True only when the new settings were built and written; `path` is the file's.
    bool GetControlBarConfigFile_CBB(wxString& path, BarEditorAction action, const wxString& barName,
                                     const wxString& duplicateName) const;
    void InvokeControBarExecutable(const wxString& path) const;

    BarRows& m_rows;
};
