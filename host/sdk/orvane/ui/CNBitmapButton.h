#pragma once

#include <wx/bmpbuttn.h>

/// A flat button that shows only a picture. As a toggle, its owner sets and reads the toggled flag, and the
/// button shows its pressed picture while it is set.
class CNBitmapButton : public wxBitmapButton
{
public:
    CNBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// The label is not drawn; it is the name that a screen reader speaks.
    void SetLabel(const wxString& label) override;

    /// `second` is shown while the button is not toggled; `normal` until the flag is first set.
    void SetLooks(const wxBitmapBundle& normal, const wxBitmapBundle& second, const wxBitmapBundle& pressed,
                  const wxBitmapBundle& disabled);
    void SetToggled(bool toggled);
    bool IsToggled() const { return m_toggled; }
    void EnableButton(bool enable) { Enable(enable); }

private:
    wxBitmapBundle m_second;
    wxBitmapBundle m_pressed;
    bool m_toggled = false;
};
