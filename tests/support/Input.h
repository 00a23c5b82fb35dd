#pragma once

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <functional>

/// Doing what an operator does. `modifiers` are wxMOD_ flags; points are in the window's client coordinates.
namespace test
{

// By events: quick, and enough for most tests. A disabled control fails the test.

/// Presses a button, toggles a check box, picks a radio button; any other window gets a click in its middle.
void Click(wxWindow& control);
/// Click() on the control with that label.
void Click(wxWindow* root, const wxString& label);
void ClickAt(wxWindow& window, wxPoint point, int modifiers = 0);
void Drag(wxWindow& window, wxPoint from, wxPoint to);
/// One mouse event, such as wxEVT_MOTION or wxEVT_RIGHT_DOWN.
void SendMouse(wxWindow& window, wxEventType type, wxPoint point, int modifiers = 0, bool leftIsDown = false);
/// The char-hook, key-down, char and key-up events of one key, as far as they are skipped.
void PressKey(wxWindow& window, int key, int modifiers = 0);
/// Replaces a field's text, with one text event.
void Type(wxTextEntry& field, const wxString& text);
/// Picks an entry of a choice, combo box or list box.
void Choose(wxWindow& control, const wxString& entry);

/// Through the display server, for tests in which real input is the point. Each call returns when the
/// toolkit has had the input.
namespace real
{
void MoveTo(wxWindow& window, wxPoint point);
void Press(int button = wxMOUSE_BTN_LEFT);
void Release(int button = wxMOUSE_BTN_LEFT);
/// Never merges with an earlier click into a double click.
void Click(wxWindow& window, wxPoint point, int modifiers = 0, int button = wxMOUSE_BTN_LEFT);
void DoubleClick(wxWindow& window, wxPoint point);
void Drag(wxWindow& window, wxPoint from, wxPoint to);
/// Activates the window's frame and gives it the keyboard.
void Focus(wxWindow& window);
void PressKey(int key, int modifiers = 0);
void Type(const char* text);
/// Moves the pointer without waiting for the toolkit: for a gesture made from a timer inside a loop of the
/// toolkit's own, such as a drag and drop.
void MoveSoon(wxWindow& window, wxPoint point);
/// Holds the modifier keys down, or lets them go, as for a drag that copies.
void HoldModifiers(int modifiers, bool down);
/// Clicks as a person does, with the button held down about 100 ms, and waits for the pop-up menu that the
/// click opens. `whileOpen` runs in the menu's own loop once the button is up, and ends the menu (with a key
/// that chooses an entry, or Escape). Fails when no menu opens, or when it closes as the button comes up.
testing::AssertionResult ClickOpensMenu(wxWindow& window, wxPoint point,
                                        const std::function<void(wxMenu&)>& whileOpen);
} // namespace real

} // namespace test
