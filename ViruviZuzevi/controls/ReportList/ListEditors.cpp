/*
 * Lays a text field or combo box over a list cell, and either stores the edited text through the
 * owner or drops it. Keys and loss of focus lead to Accept, Cancel or OnKillFocus, which share one
 * pattern: a NotifyingScope is opened, the owner is told, and the scope's end closes the field.
 * m_finished marks a closed editor and m_notifying one whose owner is being told; in either state
 * these three do nothing. The owner's handlers may destroy the window, so it has to be checked
 * before members are used after them.
 */
#include "controls/ReportList/ListEditors.h"

#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include <orvane/ui/Fonts.h>

#include <wx/app.h>
#include <wx/weakref.h>

#include <algorithm>

namespace
{

/// A field of the desktop's theme is half as tall again as a row.
constexpr const char* CompactField = "entry { min-height: 0; padding: 0 3px; border-radius: 2px; }";

} // namespace

// Holds m_notifying while the owner's handlers run, so that Finish hides the field then but does
// not yet schedule its destruction. The destructor clears the flag and calls Finish once more,
// which schedules it. If the window has gone in the meantime, the editor is not touched.
class ProfilesQelListInplaceHelper::NotifyingScope
{
public:
    explicit NotifyingScope(ProfilesQelListInplaceHelper& editor)
        : m_editor(editor), m_window(editor.m_window)
    {
        m_editor.m_notifying = true;
    }

    ~NotifyingScope()
    {
        if (!IsEditorAlive())
            return;
        m_editor.m_notifying = false;
        m_editor.Finish();
    }

    bool IsEditorAlive() const { return m_window; }

private:
    ProfilesQelListInplaceHelper& m_editor;
    wxWeakRef<wxWindow> m_window;
};

ProfilesQelListInplaceHelper::ProfilesQelListInplaceHelper(ProfilesQelListMainWindow& owner, long row,
                                                           long column)
    : m_owner(owner), m_row(row), m_column(column), m_startValue(owner.GetItemText(row, column))
{
}

void ProfilesQelListInplaceHelper::Attach(wxWindow& window, wxTextEntry& entry)
{
    m_window = &window;
    m_entry = &entry;
    window.SetFont(QelFont_Default());
    window.SetSize(CalcWindowRect());
    entry.SelectAll();

    window.Bind(wxEVT_CHAR, [this](wxKeyEvent& event) { OnChar(event); });
    window.Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { OnKeyUp(event); });
    // Escape is the editor's before it is the Cancel button of a dialog around the list.
    window.Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Cancel();
        else
            event.Skip();
    });
}

// The cell's rectangle is converted from scrolled to window coordinates. The width leaves out one
// pixel and the cell's image, but never falls below the height: a cell 100 by 20 with an image 16
// wide gives 83, and one 30 wide gives 20 instead of 13.
wxRect ProfilesQelListInplaceHelper::CalcWindowRect() const
{
    wxRect rect = m_owner.GetSubItemRect(m_row, m_column);
    rect.SetPosition(m_owner.CalcScrolledPosition(rect.GetPosition()));
    rect.width = std::max(rect.width - 1 - m_owner.GetItemImageSize(m_row, m_column).x, rect.height);
    return rect;
}

void ProfilesQelListInplaceHelper::SetRow(long row)
{
    m_row = row;
    if (row == NoRow)
        Finish();
}

void ProfilesQelListInplaceHelper::FollowCell()
{
    // With the flag, -1 is a real coordinate, as a scrolled list can produce, and not a request to
    // keep the old one.
    if (!m_finished)
        m_window->Move(CalcWindowRect().GetPosition(), wxSIZE_ALLOW_MINUS_ONE);
}

// False when the change was vetoed. The editor may be gone afterwards.
bool ProfilesQelListInplaceHelper::AcceptChanges()
{
    const wxString value = m_entry->GetValue();
    // An unchanged text and a row that has gone count as accepted without asking the owner.
    if (value == m_startValue || m_row == NoRow)
        return true;

    // The handler in OnRenameAccept may destroy the field and this object with it, so the members
    // may be read afterwards only if the window still lives.
    const wxWeakRef<wxWindow> alive(m_window);
    if (!m_owner.OnRenameAccept(m_row, m_column, value))
        return false;
    if (alive)
        m_owner.SetItemText(m_row, m_column, value);
    return true;
}

void ProfilesQelListInplaceHelper::Accept()
{
    if (m_finished || m_notifying)
        return;
    const NotifyingScope scope(*this);
    AcceptChanges();
}

void ProfilesQelListInplaceHelper::Cancel()
{
    if (m_finished || m_notifying)
        return;
    const NotifyingScope scope(*this);
    Finish();
    m_owner.OnRenameCancelled(m_row, m_column);
}

void ProfilesQelListInplaceHelper::Finish()
{
    // m_finished is set before the focus moves, because SetFocus takes the focus from the field
    // and can bring OnKillFocus in, which then returns at once.
    if (!std::exchange(m_finished, true) && !m_owner.IsBeingDeleted())
    {
        if (m_window->HasFocus())
            m_owner.SetFocus();
        m_window->Hide();
    }
    // Destruction waits for idle time, so that an event handler of the field that is still running
    // can return.
    if (!m_notifying)
        wxTheApp->ScheduleForDestruction(m_window);
}

void ProfilesQelListInplaceHelper::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN)
        Accept();
    else if (event.GetKeyCode() == WXK_ESCAPE)
        Cancel();
    else
        event.Skip();
}

void ProfilesQelListInplaceHelper::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
    if (m_finished)
        return;
    const wxRect rect = m_window->GetRect();
    // Leaves room for two more wide letters. The field grows up to the list's right edge and does
    // not shrink: at x 150 in a list 400 wide, a text wanting 300 gets 250, and keeps that when it
    // becomes shorter.
    const int wanted = m_window->GetTextExtent(m_entry->GetValue() + "MM").x;
    m_window->SetSize(std::max(std::min(wanted, m_owner.GetSize().x - rect.x), rect.width), rect.height);
}

void ProfilesQelListInplaceHelper::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_finished || m_notifying || m_owner.IsBeingDeleted())
        return;

    const NotifyingScope scope(*this);
    // Hides the field before the owner is asked; its text can still be read for AcceptChanges.
    Finish();
    if (!AcceptChanges() && scope.IsEditorAlive() && m_row != NoRow)
        m_owner.OnRenameCancelled(m_row, m_column);
}

ProfilesQelListTextCtrl::ProfilesQelListTextCtrl(ProfilesQelListMainWindow* owner, long row, long column)
    : ProfilesQelListInplaceHelper(*owner, row, column)
{
    // Created in a second step because the start value is read by the helper, a base that is
    // constructed after wxTextCtrl.
    Create(owner, wxID_ANY, GetStartValue(), wxDefaultPosition, wxDefaultSize,
           wxTE_PROCESS_ENTER | wxBORDER_SIMPLE);
    GTKApplyCssStyle(CompactField);
    Attach(*this, *this);
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { OnKillFocus(event); });
    Bind(wxEVT_KEY_DOWN, &ProfilesQelListTextCtrl::OnKeyDown, this);
}

// Delete is handled here so that a page's shortcut for deleting rows does not get it.
void ProfilesQelListTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE)
        EmulateKeyPress(event);
    else
        event.Skip();
}

bool ProfilesQelListTextCtrl::EmulateKeyPress(const wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE)
    {
        long from = 0;
        long to = 0;
        GetSelection(&from, &to);
        // With no selection both ends are the caret: at 3, the character from 3 to 4 is removed.
        Remove(from, from == to ? from + 1 : to);
    }
    return false;
}

ProfilesQelListComboBox::ProfilesQelListComboBox(ProfilesQelListMainWindow* owner, long row, long column,
                                                 const wxArrayString& choices)
    : ProfilesQelListInplaceHelper(*owner, row, column)
{
    Create(owner, wxID_ANY, GetStartValue(), wxDefaultPosition, wxDefaultSize, choices, wxTE_PROCESS_ENTER);
    Attach(*this, *this);
}
