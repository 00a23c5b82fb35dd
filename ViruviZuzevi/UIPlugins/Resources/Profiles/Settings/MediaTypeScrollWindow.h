#pragma once

#include <wx/scrolwin.h>

#include <vector>

class wxCheckBox;

/// A scrolled column of check boxes, one for each media type.
class MediaTypeScrollWindow : public wxScrolledWindow
{
public:
    MediaTypeScrollWindow(wxWindow* parent, wxWindowID id, const wxArrayString& items);

    /// Names that are not listed are passed over.
    void Check(const wxArrayString& names);
    /// In the order of the list.
    wxArrayString GetChecked() const;

private:
    wxArrayString m_items;
    std::vector<wxCheckBox*> m_boxes;
};
