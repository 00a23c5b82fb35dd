#pragma once

#include "main/AbstractFeatureView.h"

class WorkflowsHeaderPanel;
class wxVListBoxExtended;
class wxSizerItem;

/// A first sketch of a page for imposition templates: a header with its commands, which do nothing yet,
/// and a list of sample templates beside an empty panel. It reads nothing from the server, and no tab shows
/// it.
class ImpositionTemplatesView : public AbstractFeatureView
{
public:
    ImpositionTemplatesView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override { return 0; }
    void CreateDefaultView() override {}

    wxVListBoxExtended* List() const { return m_list; }
    WorkflowsHeaderPanel* Header() const { return m_header; }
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
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent&);

    wxVListBoxExtended* m_list = nullptr;
    WorkflowsHeaderPanel* m_header = nullptr;
    wxWindow* m_blank = nullptr;
    wxSizerItem* m_content = nullptr;
};
