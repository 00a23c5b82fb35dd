#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <map>

class CNBitmapButton;

/// The style bits of a CWndAreaTitleBar.
namespace TitleBarStyle
{
constexpr long Horizontal = 1;
constexpr long SideTitle = 2; ///< the title is placed for a vertical bar
constexpr long Clockwise = 4; ///< the same, and a vertical bar reads downwards
constexpr long Framed = 8;
} // namespace TitleBarStyle

/// A strip that titles an area, above it or beside it. A click on one of its buttons reaches the bar's parent
/// as a wxEVT_BUTTON with the button's id, and the bar's id as its integer.
class CWndAreaTitleBar : public AUTLPanelT<CWndAreaTitleBar, wxPanel>
{
public:
    CWndAreaTitleBar() = default;
    /// `background` is tiled along the bar; an invalid one stands for the standard picture.
    CWndAreaTitleBar(const wxString& title, wxWindow* parent, int id, long style,
                     const wxBitmap& background = {});
    bool Create(const wxString& title, wxWindow* parent, int id, long style, const wxBitmap& background = {});

    /// The collapse button shows `collapsed` while the bar is.
    void AddButton(int id, bool isCollapseButton, const wxBitmap& normal, const wxBitmap& collapsed);
    /// Hides the title of a horizontal bar. The area itself is the owner's to hide.
    void SetCollapsedState(bool collapsed);
    void SetLabel(const wxString& text) override;

    wxColour m_textColour = *wxWHITE;

private:
    struct CWndAreaButtonInfo
    {
        wxBitmap normal;
        wxBitmap collapsed;
        CNBitmapButton* button;
    };

    bool Has(long styles) const { return (m_style & styles) != 0; }
    void DrawTitle(wxDC& dc, wxRect rect) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnBtn(wxCommandEvent& event);

    long m_style = 0;
    wxBitmap m_bkgBitmap; ///< turned as the bar is
    double m_textAngle = 0;
    bool m_collapsed = false;
    std::map<int, CWndAreaButtonInfo> m_buttons;
    const CWndAreaButtonInfo* m_collapseButton = nullptr;
};
