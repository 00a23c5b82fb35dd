#pragma once

#include <wx/dialog.h>
#include <wx/sizer.h>

#include <span>

/// The spacing of dialogs, in DIPs.
namespace DialogSpacing
{
constexpr int Margin = 16;
constexpr int Gap = 8;
} // namespace DialogSpacing

/// Gives a dialog its colour, its margins and its bottom row, and fits it to `content` and to the screen
/// (FitToScreen()). `help` goes to the left and may be null; `buttons` go to the right, in this order.
/// `yielding` are the windows that give way to a short screen before the content scrolls.
void LayOutDialog(wxDialog& dialog, wxSizer* content, wxWindow* help,
                  std::initializer_list<wxWindow*> buttons, std::span<wxWindow* const> yielding = {});

/// A grid for captions on the left and controls, which take the spare width, on the right.
wxFlexGridSizer* NewForm(const wxWindow& window);
/// Adds a caption and its control to such a grid. A control of several lines has its caption at the top.
void AddFormRow(wxFlexGridSizer& form, const wxString& caption, wxWindow* control, bool severalLines = false);
