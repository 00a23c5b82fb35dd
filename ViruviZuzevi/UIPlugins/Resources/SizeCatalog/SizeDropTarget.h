#pragma once

#include <wx/dnd.h>

class SubstrateSizeView;

/// Files dropped on the size list go to the page, which imports the first JSON file among them.
class SizeDropTarget : public wxFileDropTarget
{
public:
    explicit SizeDropTarget(SubstrateSizeView& view) : m_view(view) {}

    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override { return wxDragCopy; }
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& paths) override;

private:
    SubstrateSizeView& m_view;
};
