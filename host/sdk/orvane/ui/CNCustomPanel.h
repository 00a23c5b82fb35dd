#pragma once

#include <wx/bmpbndl.h>
#include <wx/panel.h>

/// A panel that draws one of three backgrounds behind its children: a framed group, a thin bracket that ties
/// the rows beside it together, or a picture.
class CNCustomPanel : public wxPanel
{
public:
    CNCustomPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    void SetStaticBoxPanel();
    void SetStaticLinePanel();
    /// A filled group with rounded corners: `fill` inside, `border` around it. A `radius` of 0 takes the
    /// usual one; `borderWidth` 0 draws no frame.
    void SetRoundBorderPanel(const wxColour& fill, const wxColour& border, double radius, int borderWidth);
    /// `centred`: the picture in the middle; otherwise at the top left.
    void SetBitmapPanel(const wxBitmapBundle& bitmap, int centred);

private:
    enum class Look
    {
        Plain,
        Box,
        Line,
        Round,
        Picture
    };

    void OnPaint(wxPaintEvent&);

    Look m_look = Look::Plain;
    wxBitmapBundle m_bitmap;
    bool m_centred = true;
    wxColour m_fill;
    wxColour m_border;
    double m_radius = 0;
    int m_borderWidth = 0;
};
