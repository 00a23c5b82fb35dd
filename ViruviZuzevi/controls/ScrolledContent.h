#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>

/// Makes the one child of a scrolled window, which is to hold all the rest. A window that hides some of its
/// controls needs it: in scrolling, wxGTK also moves hidden children, and GTK takes that for an error.
inline wxWindow* CreateScrolledContent(wxWindow& scrolled)
{
    auto* content = new wxPanel(&scrolled);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand());
    scrolled.SetSizer(sizer);
    return content;
}
