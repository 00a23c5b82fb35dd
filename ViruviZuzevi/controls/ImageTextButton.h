#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/panel.h>

/// An ImageTextButton was clicked. It is posted to the button's parent, with the button's id and text.
wxDECLARE_EVENT(cnEVENT_IMAGETEXTBUTTONCLICK, wxCommandEvent);

/// A flat, owner-drawn button with an icon, a text and a plain or tiled background; white on black at first.
class ImageTextButton : public AUTLButtonT<ImageTextButton, wxPanel>
{
public:
    enum class ImageAlign
    {
        IconFirst,
        TextFirst ///< The icon goes to the right end.
    };

    ImageTextButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                    const wxString& name = wxPanelNameStr);

    void SetText(const wxString& text);
    void SetBitmap(const wxBitmap& icon, ImageAlign align);
    void SetBackGroundBitmap(const wxBitmap& tile);
    void SetForeGroundColor(const wxColour& colour);
    void SetBackGroundColor(const wxColour& colour);
    /// From now on it draws only a separator line.
    void SetAsSeparator();
    void DrawSeparator(wxDC& dc) const;

protected:
    void DoEnable(bool enable) override
    {
        AUTLButtonT::DoEnable(enable);
        Refresh();
    }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);

    wxBitmap m_icon;
    wxBitmap m_tile;
    ImageAlign m_align = ImageAlign::IconFirst;
    wxColour m_background = *wxBLACK;
    wxColour m_textColour = *wxWHITE;
    bool m_separator = false;
};
