#pragma once

#include <wx/button.h>

/// A flat push button in colours of its own: a filled face with a frame line.
class VyrPlainButton : public wxButton
{
public:
    VyrPlainButton(wxWindow* parent, wxWindowID id, const wxString& label = {},
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = "VyrPlainButton");

    /// The face.
    void SetCustomBackgroundColour(const wxColour& colour);
    /// The frame line.
    void SetBoundaryColor(const wxColour& colour);
    wxColour GetBoundaryColor() const { return m_boundary; }

private:
    void ApplyStyle();

    wxColour m_face;
    wxColour m_boundary;
};
