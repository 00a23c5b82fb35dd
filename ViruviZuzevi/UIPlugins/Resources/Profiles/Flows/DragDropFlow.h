#pragma once

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

#include <wx/arrstr.h>

struct DropFeatures;

/// Dragging and dropping: files dropped on a list are imported into it, and profiles dragged out of the lists
/// are handed over as temporary files, which last until the next drag or the end of the flow.
class DragDropFlow
{
public:
    explicit DragDropFlow(ProfileRows& rows) : m_rows(rows) {}
    ~DragDropFlow();
    DragDropFlow(const DragDropFlow&) = delete;
    DragDropFlow& operator=(const DragDropFlow&) = delete;

    /// Imports each file that the list of `kind` takes, and tells why of each other one. `kind` is None for a
    /// drop beside the lists.
    void ImportDropped(enumProfileType kind, const wxArrayString& files, const DropFeatures& server);
    /// Exports the selected profiles to temporary files, in place of those of the last drag.
    wxArrayString ExportForDrag();

private:
    void RemoveDragFiles();

    ProfileRows& m_rows;
    wxArrayString m_dragFiles;
};

/// Removes a temporary file; the file may have been moved by whoever received it.
void RemoveTemporaryFile(const wxString& path);
