#pragma once

// The job-preset editor bundle: a window in which a server preset is made, changed or copied.

#include <orvane/managers/JobPresetsManager.h>

class wxWindow;
class ZAZE_DataSource;

/// The presets the editor works on, and which of them.
class JobPresetsDataProvider
{
public:
    JobPresetsDataProvider(ServerPresetsManager& presets, ZAZE_DataSource* source, wxString presetName = {})
        : m_presets(presets), m_source(source), m_presetName(std::move(presetName))
    {
    }

    ServerPresetsManager& Presets() const { return m_presets; }
    /// The server whose job properties the presets are made of.
    ZAZE_DataSource* Source() const { return m_source; }
    /// The preset to edit or copy; empty for a new one.
    const wxString& PresetName() const { return m_presetName; }

private:
    ServerPresetsManager& m_presets;
    ZAZE_DataSource* m_source;
    wxString m_presetName;
};

/// What the user may do with the presets.
struct JobPresetsFeatureProvider
{
    bool canManageWorkflow = false;
    bool canCreateServerPreset = false;
};

namespace JobPresetEditorBundle
{

/// Below Installation::PluginDir().
constexpr auto Path = "JobPresetSettings.bundle/Contents/MacOS/JobPresetSettings";

/// "CreateNewPreset", "EditPreset" and "DuplicatePreset": wxID_OK when the server holds the result,
/// wxID_CANCEL when the operator gave up, and -1 when the change was refused or not allowed.
using EntryPoint = int(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features);

} // namespace JobPresetEditorBundle
