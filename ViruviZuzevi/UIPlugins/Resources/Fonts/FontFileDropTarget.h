#pragma once

#include <wx/dnd.h>

class FontsView;

/// Files dropped on the Fonts view are added to the page shown, when that page takes fonts.
class FontFileDropTarget : public wxFileDropTarget
{
public:
    explicit FontFileDropTarget(FontsView* view) : m_view(view) {}

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    FontsView* m_view;
};
