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

    /// Makes a clickable picture a toggle, whose owner sets and reads the state: `pressed` is shown while it
    /// is toggled, `disabled` while it is disabled, `normal` otherwise.
    void SetToggleBitmaps(const wxBitmapBundle& normal, const wxBitmapBundle& pressed,
                          const wxBitmapBundle& disabled);
    void SetToggled(bool toggled);
    bool IsToggled() const { return m_toggled; }

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return m_clickable; }
    bool HasTransparentBackground() override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent&);
    void OnMouseCrossing(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void SendClick();

    wxBitmapBundle m_bitmap;
    wxBitmapBundle m_hoverBitmap;
    wxBitmapBundle m_normalBitmap; ///< of a toggle
    wxBitmapBundle m_pressedBitmap;
    wxBitmapBundle m_disabledBitmap;
    bool m_toggled = false;
    bool m_clickable = false;
    bool m_hovered = false;
};
