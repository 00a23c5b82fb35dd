#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/bitmap.h>
#include <wx/panel.h>

/// The title of a clickable GAHeaderPanel was clicked. The event's integer is the panel's id.
wxDECLARE_EVENT(wxEVT_UPDATE_CHECKBOX, wxCommandEvent);

/// A framed section whose top is a strip with a title. Its owner lays the children out below `StripHeight`.
class GAHeaderPanel : public AUTLPanelT<GAHeaderPanel, wxPanel>
{
public:
    enum Type
    {
        Trapping = 1,
        Clickable, ///< leaves room for a check box before the title
        Halftone
    };
    static constexpr int StripHeight = 30;

    GAHeaderPanel(wxWindow* parent, wxWindowID id, Type type, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// Stretches the middle picture of the strip's skin to the room between its two caps.
    void ComputeOnResize();

protected:
    virtual void OnPaint(wxPaintEvent&);

private:
    void OnResize(wxSizeEvent&);
    void OnLeftUp(wxMouseEvent& event);

    wxString m_title;
    Type m_type;
    wxBitmap m_cap;
    wxBitmap m_middle;
    wxRect m_clickArea; ///< where the title was last painted
};

/// The strip at the foot of a page on which it places its buttons.
class GABottomBar : public wxPanel
{
public:
    GABottomBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition);
};
