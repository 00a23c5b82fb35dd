#pragma once

#include <orvane/managers/JobPresetEditor.h>

#include <wx/dynlib.h>

/// The job-preset editor bundle, loaded from the plug-in folder, and its three entry points. Each answers
/// -1 while nothing is loaded or the bundle lacks it.
class JobPresetSettingsWrapper
{
public:
    JobPresetSettingsWrapper() = default;
    ~JobPresetSettingsWrapper() { UnLoad(); }
    JobPresetSettingsWrapper(const JobPresetSettingsWrapper&) = delete;
    JobPresetSettingsWrapper& operator=(const JobPresetSettingsWrapper&) = delete;

    void Load();
    void UnLoad();
    bool IsLoaded() const { return m_library.IsLoaded(); }

    int CreateNewPreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features);
    int EditPreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features);
    int DuplicatePreset(wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features);

private:
    int Call(const char* name, wxWindow* parent, JobPresetsDataProvider* data, JobPresetsFeatureProvider* features);

    wxDynamicLibrary m_library;
};
