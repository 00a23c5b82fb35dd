/*
 * Builds the records with which a window lists its parts. The specialised factories all end in
 * CreateAndAddNSAccesibilityElement, differing in which descriptor numbers, title and cell type
 * they fill in. That function appends the record and, if asked, reports it to the single observer
 * that the whole program shares.
 */
#include <orvane/accessibility/Elements.h>

#include <utility>

namespace
{

// Made on first use, so it is ready however early it is called. It stays empty until
// SetElementObserver fills it.
ElementObserver& Observer()
{
    static ElementObserver observer;
    return observer;
}

} // namespace

// The missing descriptor is what marks the entry as a window and not a part.
AccessibleElement NativeView(wxWindow* window)
{
    return {.id = {window, std::nullopt}};
}

// Handing back the former observer lets a caller restore it later. An empty function turns
// reporting off.
ElementObserver SetElementObserver(ElementObserver observer)
{
    return std::exchange(Observer(), std::move(observer));
}

void CreateAndAddNSAccesibilityButtonElement(wxWindow* window, const AccessibleElement& parent, int index,
                                             const wxRect& screenRect, const wxString& title,
                                             AccessibleArray& array, int kind, bool update)
{
    // Kind 1 with index 2 gives the descriptor {1, 2, 0}.
    CreateAndAddNSAccesibilityElement(window, parent, index, 0, screenRect, title, array, kind, 0, update);
}

void CreateAndAddNSAccesibilityColumnElement(wxWindow* window, const AccessibleElement& parent, int index,
                                             const wxRect& screenRect, const wxString& title,
                                             AccessibleArray& array, int kind, bool update)
{
    CreateAndAddNSAccesibilityElement(window, parent, index, 0, screenRect, title, array, kind, 0, update);
}

void CreateAndAddNSAccesibilityOutLineElement(wxWindow* window, const AccessibleElement& parent,
                                              const wxRect& screenRect, AccessibleArray& array, int kind,
                                              bool update)
{
    // Both numbers are 0, so the kind alone tells one outline of a window from another.
    CreateAndAddNSAccesibilityElement(window, parent, 0, 0, screenRect, {}, array, kind, 0, update);
}

void CreateAndAddNSAccesibilityRowElement(wxWindow* window, const AccessibleElement& parent, int row,
                                          const wxRect& screenRect, AccessibleArray& array, int kind,
                                          bool update)
{
    CreateAndAddNSAccesibilityElement(window, parent, row, 0, screenRect, {}, array, kind, 0, update);
}

void CreateAndAddNSAccesibilityElement(wxWindow* window, const AccessibleElement& parent, int row, int column,
                                       const wxRect& screenRect, const wxString& title,
                                       AccessibleArray& array, int kind, int cellType, bool update)
{
    array.push_back(
        {{window, AccessibleDescriptor{kind, row, column}}, parent.id, screenRect, title, cellType});
    // An empty std::function would throw if called, hence the test. The observer gets a reference
    // into the array, which the next append may move, so it must copy what it wants to keep.
    if (update && Observer())
        Observer()(array.back());
}
