#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/control.h>

/// A flat button drawn in its owner's colours: a fill, a text colour and a thin boundary. A click, Space or
/// Enter sends wxEVT_BUTTON with its id.
class VyrPlainButton : public AUTLButtonT<VyrPlainButton, wxControl>
{
public:
    VyrPlainButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                   const wxString& name = "VyrPlainButton");

    void SetCustomBackgroundColour(const wxColour& colour);
    void SetTextColour(const wxColour& colour);
    void SetBoundaryColour(const wxColour& colour);
    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return IsEnabled(); }

    /// For the accessibility template.
    void Press();

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent&);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    wxColour m_background;
    wxColour m_text;
    wxColour m_boundary;
    bool m_hovered = false;
    bool m_pressed = false;
};
