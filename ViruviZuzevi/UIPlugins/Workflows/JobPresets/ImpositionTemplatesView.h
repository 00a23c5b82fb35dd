#pragma once

#include "UIPlugins/Workflows/JobPresets/Panels/PresetSketchView.h"

/// A first sketch of a page for imposition templates: a header with its commands, which do nothing yet,
/// and a list of sample templates beside an empty panel. It reads nothing from the server, and no tab shows
/// it.
class ImpositionTemplatesView : public PresetSketchView
{
public:
    ImpositionTemplatesView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override { return 0; }
    void CreateDefaultView() override {}

    wxWindow* BlankPanel() const { return m_blank; }

    /// The header's commands, each after a separator.
    enum Command
    {
        NewId = 3801,
        EditId,
        DuplicateId,
        DeleteId,
        ImportId,
        ExportId
    };

private:
    void CreateControls();
    void ConfigureImposeTemplateList();
    void FillDummyData();

    wxWindow* m_blank = nullptr;
};
