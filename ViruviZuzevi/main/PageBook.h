#pragma once

// The window and each main view keep their pages in a book without tabs, and find them by window id.

#include <wx/simplebook.h>

constexpr int PageBookId = 100;

inline wxSimplebook* CreatePageBook(wxWindow* parent)
{
    return new wxSimplebook(parent, PageBookId, wxDefaultPosition, wxDefaultSize, wxBK_TOP | wxBORDER_NONE);
}

/// wxNOT_FOUND when no page has that window id.
inline int FindPageIndex(const wxSimplebook& book, long id)
{
    for (size_t index = 0; index < book.GetPageCount(); ++index)
    {
        if (book.GetPage(index)->GetId() == id)
            return static_cast<int>(index);
    }
    return wxNOT_FOUND;
}

/// Null for an index outside the book, such as wxNOT_FOUND.
template <class Page>
Page* PageAt(const wxSimplebook& book, int index)
{
    const bool exists = index >= 0 && static_cast<size_t>(index) < book.GetPageCount();
    return exists ? static_cast<Page*>(book.GetPage(index)) : nullptr;
}
