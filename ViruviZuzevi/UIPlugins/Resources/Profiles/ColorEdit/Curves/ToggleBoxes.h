#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/panel.h>

class wxGraphicsContext;

/// An owner-drawn check box. A press sends wxEVT_CHECKBOX to the parent, with a Source as its extra long.
class ToggleBox : public AUTLCheckBoxT<ToggleBox, wxPanel>
{
public:
    enum Source
    {
        Keyboard,
        Pointer
    };

    bool GetValue() const { return m_value; }
    void SetValue(bool value);
    void OnAccessiblePress() { Press(Pointer); }

protected:
    ToggleBox(wxWindow* parent, wxWindowID id, const wxString& label, int width);

    virtual void Press(Source source);
    virtual void Draw(wxGraphicsContext& gc) const = 0;
    /// A rounded box, `inset` from the window's edges.
    void DrawBox(wxGraphicsContext& gc, int inset, const wxColour& fill, const wxColour& outline) const;

private:
    void OnPaint(wxPaintEvent&);

    bool m_value = false;
};

/// Shows an open eye while a curve is visible. A click or the space bar flips it.
class EyeCheckBox : public ToggleBox
{
public:
    EyeCheckBox(wxWindow* parent, wxWindowID id, const wxString& label);

private:
    void Press(Source source) override;
    void Draw(wxGraphicsContext& gc) const override;
    void OnChar(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
};

/// Shows a curve's colour, framed while the curve is active. A press leaves the value to the parent.
class ColorToggleButton : public ToggleBox
{
public:
    ColorToggleButton(wxWindow* parent, wxWindowID id, const wxString& label);

    const wxColour& GetColor() const { return m_colour; }
    void SetColor(const wxColour& colour);
    bool AcceptsFocus() const override { return false; }

private:
    void Draw(wxGraphicsContext& gc) const override;

    wxColour m_colour = *wxWHITE;
};
