#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <compare>
#include <functional>
#include <optional>
#include <vector>

class wxWindow;

/// Names a part of a window that is no window itself, such as a tab, a row or a cell. The window chooses the
/// numbers, and gets them back with every query about that part.
struct AccessibleDescriptor
{
    int kind = 0;
    int first = 0;
    int second = 0;

    auto operator<=>(const AccessibleDescriptor&) const = default;
};

/// A window or, with a descriptor, a part of one.
struct AccessibleId
{
    wxWindow* window = nullptr;
    std::optional<AccessibleDescriptor> descriptor;

    bool operator==(const AccessibleId&) const = default;
};

/// One entry of an answer that lists children. It is a plain record, made anew for each answer.
struct AccessibleElement
{
    AccessibleId id;
    AccessibleId parent = {};
    wxRect screenRect = {};
    wxString title = {};
    int cellType = 0;
};

using AccessibleArray = std::vector<AccessibleElement>;

/// The window itself, as a parent or as an entry of an array.
AccessibleElement NativeView(wxWindow* window);

/// Who is told of each element that is made with the `update` flag, which says that it may have moved.
using ElementObserver = std::function<void(const AccessibleElement&)>;
/// Sets the one observer and gives the one before.
ElementObserver SetElementObserver(ElementObserver observer);

// Each factory appends one element of `window` to `array`. Rectangles are in screen coordinates.

void CreateAndAddNSAccesibilityButtonElement(wxWindow* window, const AccessibleElement& parent, int index,
                                             const wxRect& screenRect, const wxString& title,
                                             AccessibleArray& array, int kind, bool update);
void CreateAndAddNSAccesibilityColumnElement(wxWindow* window, const AccessibleElement& parent, int index,
                                             const wxRect& screenRect, const wxString& title,
                                             AccessibleArray& array, int kind, bool update);
void CreateAndAddNSAccesibilityOutLineElement(wxWindow* window, const AccessibleElement& parent,
                                              const wxRect& screenRect, AccessibleArray& array, int kind,
                                              bool update);
void CreateAndAddNSAccesibilityRowElement(wxWindow* window, const AccessibleElement& parent, int row,
                                          const wxRect& screenRect, AccessibleArray& array, int kind,
                                          bool update);
void CreateAndAddNSAccesibilityElement(wxWindow* window, const AccessibleElement& parent, int row, int column,
                                       const wxRect& screenRect, const wxString& title,
                                       AccessibleArray& array, int kind, int cellType, bool update);
