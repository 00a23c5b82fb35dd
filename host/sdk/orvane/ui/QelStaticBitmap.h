#pragma once

#include <wx/bmpbndl.h>
#include <wx/control.h>

/// A picture, centred on the background, that can be made to act as a button.
class QelStaticBitmap : public wxControl
{
public:
    QelStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxBORDER_NONE, const wxString& name = "qelStaticBitmap");

    void SetBitmap(const wxBitmapBundle& bitmap);
    wxBitmap GetBitmap() const { return m_bitmap.GetBitmapFor(this); }

    /// A clickable picture sends wxEVT_BUTTON with its id on a click, Space or Enter.
    void SetClickable(bool clickable);
    /// Shown while the mouse is over the picture.
    void SetHoverBitmap(const wxBitmapBundle& bitmap) { m_hoverBitmap = bitmap; }
    /// Shown while the picture is selected, and while it is disabled. Without one, the normal picture is.
    void SetSelectedBitmap(const wxBitmapBundle& bitmap);
    void SetDisabledBitmap(const wxBitmapBundle& bitmap);
    /// For a picture that stands for one of several choices; the owner keeps the choices apart.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    bool AcceptsFocus() const override { return m_clickable; }
    bool HasTransparentBackground() override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;
    void DoEnable(bool enable) override
    {
        wxControl::DoEnable(enable);
        Refresh();
    }

private:
    void OnPaint(wxPaintEvent&);
    void OnMouseCrossing(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void SendClick();

    wxBitmapBundle m_bitmap;
    wxBitmapBundle m_hoverBitmap;
    wxBitmapBundle m_selectedBitmap;
    wxBitmapBundle m_disabledBitmap;
    bool m_selected = false;
    bool m_clickable = false;
    bool m_hovered = false;
};
