/*
 * Imitates the operator by building toolkit events and handing them straight to a window, so its
 * handlers have run when the call returns. Such events do not make a control change its own value,
 * so the helpers set the value first and then send the event that a real action would cause. A
 * handler may destroy the window, so sequences that could outlive it hold a weak reference.
 */
#include "support/Input.h"

#include "support/Windows.h"

#include <wx/tglbtn.h>

namespace
{

bool IsUsable(const wxWindow& control)
{
    EXPECT_TRUE(control.IsEnabled()) << '"' << control.GetLabel().utf8_string() << "\" is disabled.";
    return control.IsEnabled();
}

void SetModifiers(wxKeyboardState& state, int modifiers)
{
    state.SetControlDown(modifiers & wxMOD_CONTROL);
    state.SetShiftDown(modifiers & wxMOD_SHIFT);
    state.SetAltDown(modifiers & wxMOD_ALT);
}

void SendCommand(wxWindow& control, wxEventType type, int value = 0, const wxString& text = {})
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(value);
    event.SetString(text);
    control.ProcessWindowEvent(event);
}

bool SendKey(wxWindow& window, wxEventType type, int key, int modifiers)
{
    wxKeyEvent event(type);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    // Key-down and char-hook events carry letters in upper case, char events as typed: 'a' goes
    // out as 65 in the first two and as 97 in wxEVT_CHAR. Codes from WXK_START on, such as arrows,
    // pass unchanged and have no Unicode character.
    event.m_keyCode = type == wxEVT_CHAR || key >= WXK_START ? key : std::toupper(key);
    event.m_uniChar = key < WXK_START ? event.m_keyCode : 0;
    SetModifiers(event, modifiers);
    // True means the key was used up. A char-hook handler can handle the key and still allow the
    // next event, in which case PressKey() goes on.
    return window.ProcessWindowEvent(event) && !event.IsNextEventAllowed();
}

} // namespace

void test::Click(wxWindow& control)
{
    if (!IsUsable(control))
        return;

    if (auto* box = dynamic_cast<wxCheckBox*>(&control))
    {
        // SetValue() sends no event, so the command follows, carrying the new value.
        box->SetValue(!box->GetValue());
        SendCommand(control, wxEVT_CHECKBOX, box->GetValue());
    }
    else if (auto* radio = dynamic_cast<wxRadioButton*>(&control))
    {
        radio->SetValue(true);
        SendCommand(control, wxEVT_RADIOBUTTON, 1);
    }
    else if (auto* toggle = dynamic_cast<wxToggleButton*>(&control))
    {
        toggle->SetValue(!toggle->GetValue());
        SendCommand(control, wxEVT_TOGGLEBUTTON, toggle->GetValue());
    }
    else if (dynamic_cast<wxButton*>(&control))
    {
        SendCommand(control, wxEVT_BUTTON);
    }
    else
    {
        // The middle in client coordinates: a client area of 640 by 420 gives (320, 210).
        ClickAt(control, wxPoint() + control.GetClientSize() / 2);
    }
}

void test::Click(wxWindow* root, const wxString& label)
{
    // A heading often reads like the button below it.
    for (wxAnyButton* button : FindAll<wxAnyButton>(root))
    {
        // GetLabelText() leaves out the mnemonic mark, so "Save" also finds a button labelled
        // "&Save".
        if (button->GetLabelText() == label)
            return Click(*button);
    }
    Click(Find(root, label));
}

void test::ClickAt(wxWindow& window, wxPoint point, int modifiers)
{
    const wxWeakRef<wxWindow> alive(&window);
    SendMouse(window, wxEVT_LEFT_DOWN, point, modifiers, true);
    if (alive)
        SendMouse(window, wxEVT_LEFT_UP, point, modifiers);
}

void test::Drag(wxWindow& window, wxPoint from, wxPoint to)
{
    SendMouse(window, wxEVT_MOTION, from);
    SendMouse(window, wxEVT_LEFT_DOWN, from, 0, true);
    // Two moves with the button down: a handler that starts its drag on the first still gets one
    // at the end point. From (10, 10) to (50, 30), the first is at (30, 20).
    SendMouse(window, wxEVT_MOTION, (from + to) / 2, 0, true);
    SendMouse(window, wxEVT_MOTION, to, 0, true);
    SendMouse(window, wxEVT_LEFT_UP, to);
}

void test::SendMouse(wxWindow& window, wxEventType type, wxPoint point, int modifiers, bool leftIsDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.SetPosition(point);
    event.SetLeftDown(leftIsDown);
    SetModifiers(event, modifiers);
    window.ProcessWindowEvent(event);
}

void test::PressKey(wxWindow& window, int key, int modifiers)
{
    const wxWeakRef<wxWindow> alive(&window);
    for (const wxEventType type :
         {wxEventType(wxEVT_CHAR_HOOK), wxEventType(wxEVT_KEY_DOWN), wxEventType(wxEVT_CHAR)})
    {
        // Stops at the first event that is used up, or when the window is gone; the key-up below
        // is still sent to a living window.
        if (SendKey(window, type, key, modifiers) || !alive)
            break;
    }
    if (alive)
        SendKey(window, wxEVT_KEY_UP, key, modifiers);
}

void test::Type(wxTextEntry& field, const wxString& text)
{
    EXPECT_TRUE(field.IsEditable());
    if (IsUsable(dynamic_cast<wxWindow&>(field)))
        field.SetValue(text);
}

void test::Choose(wxWindow& control, const wxString& entry)
{
    auto& entries = dynamic_cast<wxItemContainerImmutable&>(control);
    // The second argument makes the match case-sensitive.
    const int index = entries.FindString(entry, true);
    ASSERT_NE(index, wxNOT_FOUND) << "There is no entry \"" << entry.utf8_string() << "\".";
    if (!IsUsable(control))
        return;

    entries.SetSelection(index);
    wxEventType type = wxEVT_CHOICE;
    if (dynamic_cast<wxListBox*>(&control))
        type = wxEVT_LISTBOX;
    else if (dynamic_cast<wxTextEntry*>(&control))
        type = wxEVT_COMBOBOX;
    SendCommand(control, type, index, entry);
}
