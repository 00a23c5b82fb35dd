#pragma once

#include <wx/combobox.h>
#include <wx/textctrl.h>

class ProfilesQelListMainWindow;

/// What makes a field the editor of a cell: Return accepts, Escape cancels, and it destroys itself
/// afterwards.
class ProfilesQelListInplaceHelper
{
public:
    virtual ~ProfilesQelListInplaceHelper() = default;

    long GetRow() const { return m_row; }
    /// The row has a new index. With NoRow it has gone, and the editor closes without a word.
    void SetRow(long row);
    /// Moves the editor to where its cell is now.
    void FollowCell();
    /// What Return does: stores a changed text unless that is vetoed, and closes.
    void Accept();

protected:
    ProfilesQelListInplaceHelper(ProfilesQelListMainWindow& owner, long row, long column);

    const wxString& GetStartValue() const { return m_startValue; }
    /// Lays the newly created field over the cell and takes over its keys.
    void Attach(wxWindow& window, wxTextEntry& entry);
    /// Accepts. For a field that has no pop-up to lose the focus to.
    void OnKillFocus(wxFocusEvent& event);

private:
    /// The parent's handlers may show a dialog, and so let idle time destroy windows, or destroy the list.
    class NotifyingScope;

    wxRect CalcWindowRect() const;
    bool AcceptChanges();
    void Cancel();
    void Finish();
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    ProfilesQelListMainWindow& m_owner;
    wxWindow* m_window = nullptr;
    wxTextEntry* m_entry = nullptr;
    long m_row;
    const long m_column;
    const wxString m_startValue;
    bool m_finished = false;
    bool m_notifying = false;
};

/// Edits a cell as free text. Leaving the field accepts too.
class ProfilesQelListTextCtrl : public wxTextCtrl, public ProfilesQelListInplaceHelper
{
public:
    ProfilesQelListTextCtrl(ProfilesQelListMainWindow* owner, long row, long column);

    /// For Delete only: removes the selection, or the character after the caret. Always false.
    bool EmulateKeyPress(const wxKeyEvent& event) override;

private:
    void OnKeyDown(wxKeyEvent& event);
};

/// Edits a cell with values to pick from.
class ProfilesQelListComboBox : public wxComboBox, public ProfilesQelListInplaceHelper
{
public:
    ProfilesQelListComboBox(ProfilesQelListMainWindow* owner, long row, long column,
                            const wxArrayString& choices);
};
