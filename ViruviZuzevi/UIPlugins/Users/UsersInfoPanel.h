#pragma once

#include <orvane/ui/wxVListBoxExtended.h>

class UsersManager;

/// The "Users" page of a group: a row for each member, with its icon, its name and account, and its
/// description, in rows of alternating colours. It is filled when it is first shown; until then it only
/// remembers the group. Rows are drawn, not made of windows, so that a group of thousands opens at once.
class UsersInfoPanel : public wxVListBoxExtended
{
public:
    UsersInfoPanel(UsersManager* manager, wxWindow* parent, int id);

    /// Shows the group last given; once only.
    int Initialize();
    /// Shows the members of `group`, or remembers it for the first showing.
    int FillUserDetails(wxString group);
    int AddUser(wxString account, wxString displayName, wxString third, int icon);
    bool UpdateChildren();

    bool IsInitialized() const { return m_initialized; }
    /// The members shown, without the blank rows that follow them.
    size_t GetRowCount() const { return m_rowCount; }
    const wxString& GetGroup() const { return m_group; }

    /// The name, the account in parentheses, and the third text of a row.
    struct Row
    {
        wxString name;
        wxString account;
        wxString third;
    };
    Row GetRow(size_t row) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawSeparator(wxDC&, wxRect&, size_t) const override {}

private:
    /// A row as AddUser() would append it.
    static wxVListBoxExtendedItem RowOf(wxString account, wxString displayName, const wxString& third, int icon);
    /// Where the third texts begin: after the widest name with its account.
    void MeasureNames();

    enum Column
    {
        IconColumn,
        NameColumn,
        AccountColumn,
        ThirdColumn
    };

    bool m_initialized = false;
    int m_userIcon;
    int m_othersIcon;
    UsersManager* const m_manager;
    wxString m_group;
    size_t m_rowCount = 0;
    int m_nameWidth = 0; ///< of the widest name with its account, where the third texts begin
};
