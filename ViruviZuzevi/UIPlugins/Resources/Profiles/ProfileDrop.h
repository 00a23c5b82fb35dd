#pragma once

#include <wx/dnd.h>
#include <wx/event.h>

class ProfilesScrollPanel;

/// Files that were dropped on the lists.
struct ProfileDragData
{
    /// How much is taken off the pointer's y.
    static constexpr int HeaderAllowance = 30;

    /// Where the pointer was in the view, less the allowance.
    int x = 0;
    int y = 0;
    wxArrayString files;
};

/// Its payload is a ProfileDragData.
wxDECLARE_EVENT(wxEVT_PROFILE_DROP, wxThreadEvent);

/// Hands dropped files on to the panel, which imports them later: no dialog may open inside a drop.
class ProfileDrop : public wxFileDropTarget
{
public:
    explicit ProfileDrop(ProfilesScrollPanel& panel) : m_panel(panel) {}

    /// Always false, so that the source of a move keeps its files.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    ProfilesScrollPanel& m_panel;
};
