#pragma once

#include <wx/bmpbuttn.h>

/// A flat button that shows only a picture.
class CNBitmapButton : public wxBitmapButton
{
public:
    CNBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// The label is not drawn; it is the name that a screen reader speaks.
    void SetLabel(const wxString& label) override;
};
