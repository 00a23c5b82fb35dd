#pragma once

#include <wx/bitmap.h>
#include <wx/splitter.h>

/// How an owner-drawn sash looks: its picture tiled over the sash, and another while the pointer is over it.
/// A sash without a picture is drawn by the toolkit.
struct CNCustomSashInfo
{
    wxBitmap sash;
    wxBitmap hot; ///< the sash's picture stands in when this one is missing

    /// A sash of one colour, the same under the pointer.
    static CNCustomSashInfo Plain(const wxColour& colour);
};

/// A splitter whose sash is drawn from pictures, so that it reads as a plain line in the page's colours
/// instead of the toolkit's raised handle.
class CNOwnerDrawSplitterWindow : public wxSplitterWindow
{
public:
    CNOwnerDrawSplitterWindow(const CNCustomSashInfo& look, wxWindow* parent, wxWindowID id,
                              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxSP_3D, const wxString& name = "CNOwnerDrawSplitterWindow");

    /// The sash's place in the window; empty while the window is not split.
    wxRect GetSashRect() const;

protected:
    void DrawSash(wxDC& dc) override;
    void OnEnterSash() override;
    void OnLeaveSash() override;

private:
    CNCustomSashInfo m_look;
    bool m_hot = false;
};
