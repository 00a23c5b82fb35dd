#pragma once

#include "main/AbstractFeatureView.h"

#include <span>

class WorkflowsHeaderPanel;
class wxSizerItem;
class wxVListBoxExtended;

/// What the sketches of Workflows pages share: a header strip with a title, six commands and a total, a list
/// of sample rows, a panel beside the list, and a grey content area on white. They read nothing from the
/// server, and no tab shows them.
class PresetSketchView : public AbstractFeatureView
{
public:
    wxVListBoxExtended* List() const { return m_list; }
    WorkflowsHeaderPanel* Header() const { return m_header; }

protected:
    PresetSketchView(enumViewState state, Session* session, wxWindow* parent, int id);

    /// Makes the header with its title and the commands New, Edit, Duplicate, Delete, Import and Export, from
    /// `firstCommand` on, each after a separator, with a total of 0; and the list, named `listName`.
    void CreateHeaderAndList(const wxString& title, int firstCommand, const wxString& listName);
    /// Puts the header above the list and `side`, with `bottomSpace` pixels below them.
    void LayOutContent(wxWindow* side, int bottomSpace);
    /// Shows the rows, the first one selected.
    void FillRows(std::span<const wxString> names);

private:
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent&);

    wxVListBoxExtended* m_list = nullptr;
    WorkflowsHeaderPanel* m_header = nullptr;
    wxSizerItem* m_content = nullptr;
};
