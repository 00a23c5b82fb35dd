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
    /// `centred`: the picture in the middle; otherwise at the top left.
    void SetBitmapPanel(const wxBitmapBundle& bitmap, int centred);

private:
    enum class Look
    {
        Plain,
        Box,
        Line,
        Picture
    };

    void OnPaint(wxPaintEvent&);

    Look m_look = Look::Plain;
    wxBitmapBundle m_bitmap;
    bool m_centred = true;
};
