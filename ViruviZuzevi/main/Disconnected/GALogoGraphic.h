#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

/// Draws a printer's picture, its maker's logo and the support contacts, one below the other.
class GALogoGraphic : public wxPanel
{
public:
    GALogoGraphic(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition);

    /// An invalid bitmap is left out.
    void Setbitmap(const wxBitmap& logo, const wxBitmap& model);
    /// An empty text leaves the earlier one.
    void SetStaticText(const wxString& support, const wxString& email);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_logo;
    wxBitmap m_model;
    wxString m_support;
    wxString m_email;
};
