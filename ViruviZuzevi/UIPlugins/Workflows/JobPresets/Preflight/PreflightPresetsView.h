#pragma once

#include "UIPlugins/Workflows/JobPresets/Panels/PresetSketchView.h"

class PreflightSettingsPanel;

/// A first sketch of a page for preflight presets: a header with its commands, which do nothing yet, a list
/// of sample presets and, beside it, the settings form with the built-in defaults. It reads nothing from the
/// server, and no tab shows it.
class PreflightPresetsView : public PresetSketchView
{
public:
    PreflightPresetsView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override { return 0; }
    void CreateDefaultView() override {}

    void SetPresetCount(int count);

    PreflightSettingsPanel* Form() const { return m_form; }

    /// The header's commands, each after a separator.
    enum Command
    {
        NewId = 3601,
        EditId,
        DuplicateId,
        DeleteId,
        ImportId,
        ExportId
    };

private:
    void CreateControls();
    void ConfigureJobPresetList();
    void FillDummyData();

    PreflightSettingsPanel* m_form = nullptr;
};
