#include "UIPlugins/Workflows/JobPresets/JobPresetSettingsWrapper.h"

#include <orvane/framework/Installation.h>

#include <wx/log.h>

namespace
{

constexpr int NotLoaded = -1;

} // namespace

void JobPresetSettingsWrapper::Load()
{
    if (m_library.IsLoaded())
        return;
    // Resolved against our own plug-in folder, never the working directory.
    const wxLogNull quiet;
    m_library.Load(wxString::FromUTF8((Installation::PluginDir() / JobPresetEditorBundle::Path).string()),
                   wxDL_NOW | wxDL_VERBATIM);
}

void JobPresetSettingsWrapper::UnLoad()
{
    if (m_library.IsLoaded())
        m_library.Unload();
}

int JobPresetSettingsWrapper::CreateNewPreset(wxWindow* parent, JobPresetsDataProvider* data,
                                              JobPresetsFeatureProvider* features)
{
    return Call("CreateNewPreset", parent, data, features);
}

int JobPresetSettingsWrapper::EditPreset(wxWindow* parent, JobPresetsDataProvider* data,
                                         JobPresetsFeatureProvider* features)
{
    return Call("EditPreset", parent, data, features);
}

int JobPresetSettingsWrapper::DuplicatePreset(wxWindow* parent, JobPresetsDataProvider* data,
                                              JobPresetsFeatureProvider* features)
{
    return Call("DuplicatePreset", parent, data, features);
}

int JobPresetSettingsWrapper::Call(const char* name, wxWindow* parent, JobPresetsDataProvider* data,
                                   JobPresetsFeatureProvider* features)
{
    if (!m_library.IsLoaded())
        return NotLoaded;
    const wxLogNull quiet;
    auto* entry = reinterpret_cast<JobPresetEditorBundle::EntryPoint*>(m_library.GetSymbol(name));
    return entry ? entry(parent, data, features) : NotLoaded;
}
