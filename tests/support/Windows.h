#pragma once

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/window.h>

#include <functional>
#include <vector>

class wxListBox;

/// Waiting for, finding and looking at windows.
namespace test
{

/// Handles the events that are waiting now, once, and the idle work.
void Pump();
/// Handles events until `condition` holds; fails after 30 seconds. Use with ASSERT_TRUE. Needs no display.
[[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition);
/// Handles events until the window is on screen, laid out and painted.
void WaitUntilDrawn(wxWindow* window);
/// Gives a top-level window a new client size, and waits until the window manager has carried that out.
void Resize(wxWindow& top, wxSize clientSize);

/// The shown windows of a type in and below `root`, in tab order.
template <class T = wxWindow>
std::vector<T*> FindAll(wxWindow* root)
{
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(root))
        found.push_back(match);
    for (wxWindow* child : root->GetChildren())
    {
        if (child->IsShown() && !child->IsTopLevel())
            std::ranges::copy(FindAll<T>(child), std::back_inserter(found));
    }
    return found;
}

/// The first shown window of a type, with that label (less mnemonics) if one is given. Throws if none.
template <class T = wxWindow>
T& Find(wxWindow* root, const wxString& label = {})
{
    for (T* window : FindAll<T>(root))
    {
        if (label.empty() || window->GetLabel() == label || wxStripMenuCodes(window->GetLabel()) == label)
            return *window;
    }
    throw std::runtime_error(std::string("No ") + typeid(T).name() + " labelled \"" + label.utf8_string() +
                             '"');
}

/// The labels and field values that are shown in and below `root`, a line each, as UTF-8.
std::string TextOf(wxWindow* root);

/// How far down a shown list box's last row reaches past what the box shows; 0 or less when every row is whole
/// in sight, with nothing to scroll to.
int RowsPastListBox(wxListBox& list);

/// What the screen shows where the window is.
wxImage Capture(wxWindow* window);
/// Saves Capture() as "<name>.png" in the folder `$ORVANE_SCREENSHOTS`, if that is set.
void Screenshot(wxWindow* window, const wxString& name);

} // namespace test

/// Lets GoogleTest show a wxString.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}
