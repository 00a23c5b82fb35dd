#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/panel.h>

#include <array>
#include <vector>

/// The operator has moved a CustomSlider. It goes at once to the slider's parent; the integer is the value
/// and the extra long the slider's id. The event's own id is 0.
wxDECLARE_EVENT(wxEVT_CUSTOMSLIDER, wxCommandEvent);

/// A horizontal slider over a colour ramp. Its thumb is two triangles that point at the value.
class CustomSlider : public AUTLSlideCtrlT<CustomSlider, wxPanel>
{
public:
    /// The size fixes the channel, and with it the length of the colour table.
    CustomSlider(wxWindow* parent, wxWindowID id, int min, int max, const wxPoint& pos, const wxSize& size);
    ~CustomSlider() override;

    int GetValue() const { return m_value; }
    /// Ignores a value outside the range. Sends no event.
    void SetValue(int value);
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    int GetLineSize() const { return 1; }
    int GetPageSize() const { return 1; }

    int GetThumbLength() const { return ThumbLength; }
    const wxRect& GetChannelRect() const { return m_channel; }
    /// The box of the upper triangle.
    wxRect GetThumbRect() const;
    /// Moves the thumb to a pixel column and takes the value from there. Always sends the event.
    void SetThumbPos(int x);
    bool IsPointInsideArrow(const wxPoint& point) const;
    static float AreaofTriangle(const wxPoint& a, const wxPoint& b, const wxPoint& c);

    bool AcceptsFocus() const override { return wxWindow::AcceptsFocus(); }

    /// The ramp, one colour for each pixel column of the channel. The owner fills it and calls Refresh().
    std::vector<wxColour> m_colours;

private:
    using Triangle = std::array<wxPoint, 3>;
    static constexpr int ThumbLength = 6;

    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);

    void UpdateThumbRect();
    void NotifyValueChanged();
    int ClampToChannel(int x) const;
    std::array<Triangle, 2> GetThumbs() const;

    wxRect m_channel;
    int m_thumbX = 0;
    int m_lastMouseX = 0;
    bool m_dragging = false;
    int m_value;
    int m_min;
    int m_max;
};
