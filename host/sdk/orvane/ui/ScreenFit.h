#pragma once

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <span>

/// Keeps a dialog within the client area of its screen, with its buttons in sight. Everything in the dialog's
/// sizer but `buttons`, which must be one of its items, moves into a scrolled window that is as large as what
/// it holds while the screen has room for that, and scrolls once it has not. Call it once the dialog's sizer is
/// set; a later Fit() keeps to the screen too. Tab order, the default button and what a control is called stay.
/// Each of `yielding`, such as a plot that draws itself in any size, gives way to the screen before the body
/// scrolls: its least size is a wish, kept where the screen has room for it, and otherwise made smaller on both
/// sides by what the body lacks, down to half of it. Each gives all that the body lacks, so they are meant to
/// be one window, or windows side by side.
void FitToScreen(wxDialog& dialog, wxSizer& buttons, std::span<wxWindow* const> yielding = {});

/// For a dialog whose body scrolls by itself, such as a long text: makes `scrolling` no larger than the screen
/// leaves beside the rest of the dialog. Call it once the dialog's sizer is set.
void FitToScreen(wxDialog& dialog, wxWindow& scrolling);

/// For a window that has a size of its own, such as one it was given or kept from last time, and lays out what
/// it holds in any size: makes it no larger than the client area of its screen, and moves it onto that.
void KeepToScreen(wxTopLevelWindow& window);

/// The desktop's print dialog is made inside the print job, where no window of ours can size it, and it asks
/// for more height than a small screen, or one at twice the scale, has. From this call on, such a dialog
/// keeps to the client area of its screen: where it would not fit, its body scrolls with its buttons left in
/// sight below. Call it before printing; a second call does nothing.
void KeepPrintDialogsToScreen();
