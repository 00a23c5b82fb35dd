#pragma once

// What the colour-setup pages that edit settings share: halftone screens, trapping and progressives keep
// edits until Apply, and ask before a page with edits is left.

#include <wx/button.h>
#include <wx/panel.h>

#include <cstdint>
#include <functional>

class wxSizer;

namespace ColorSetup
{

/// Asks "Save changes?" in a box captioned with the page's name before a page with edits is left: Yes applies
/// them, No reverts them. False keeps the operator on the page: after Cancel, a failed Apply, or when the server
/// went while the question was open.
bool LeaveWithEdits(wxWindow* page, const wxString& caption, const std::function<bool()>& apply,
                    const std::function<void()>& revert);

/// Tells the operator that Apply did not reach the server, and that the edits are still there.
void ReportFailedSave(wxWindow* page, const wxString& caption);

/// Gives a control of the page the keyboard, unless it is at work outside the page, as in the host's tree.
void FocusWithinPage(wxWindow* page, wxWindow* control);

/// The code of a manager's event, from the data it passes; 0 without any.
int32_t EventCodeOf(void* data);

/// The bar at the foot of a page: "Factory Defaults" on the left, "Reset" and "Apply" on the right. Reset
/// and Apply start disabled, and Factory Defaults too on a page that may not change anything.
struct Footer
{
    wxPanel* bar;
    wxButton* factoryDefaults;
    wxButton* reset;
    wxButton* apply;
};
Footer MakeFooter(wxWindow* page, int factoryDefaultsId, int resetId, int applyId, bool readOnly);

} // namespace ColorSetup
