#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class UsersManager;
class wxFlexGridSizer;

/// The "Users" page of a group: a row for each member, with its icon, its name and account, and its
/// description. It is built when it is first shown; until then it only remembers the group.
class UsersInfoPanel : public wxScrolledWindow
{
public:
    UsersInfoPanel(UsersManager* manager, wxWindow* parent, int id);

    /// Builds the page and shows the group last given; once only.
    int Initialize();
    /// Shows the members of `group`, or remembers it for the first showing.
    int FillUserDetails(wxString group);
    int AddUser(wxString account, wxString displayName, wxString third, const wxBitmap& icon,
                const wxColour& colour);
    bool UpdateChildren();

    bool IsInitialized() const { return m_initialized; }
    /// The members shown, without the blank rows that follow them.
    size_t GetRowCount() const { return m_rowCount; }
    const wxString& GetGroup() const { return m_group; }

private:
    void RemoveRows();

    bool m_initialized = false;
    wxBitmap m_userIcon;
    wxBitmap m_othersIcon;
    UsersManager* const m_manager;
    wxString m_group;
    wxFlexGridSizer* m_grid = nullptr;
    size_t m_rowCount = 0;
};
