#pragma once

#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowButtons.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

wxDECLARE_EVENT(cnEVENT_VPDETAILSEXPAND, wxCommandEvent);
wxDECLARE_EVENT(cnEVENT_VPSETTINGBARCLICK, wxCommandEvent);

/// The collapsible header bar of one virtual printer: its title, its buttons and an arrow. A click on the
/// painted arrow turns it and posts cnEVENT_VPDETAILSEXPAND (1 when now open); any other click posts
/// cnEVENT_VPSETTINGBARCLICK. Both carry the bar's index as text.
class VirtualPrinterSettingsBarPanel : public wxPanel
{
public:
    VirtualPrinterSettingsBarPanel(wxWindow* parent, int id);

    void AddButton(const wxString& label, int id) { m_buttons.push_back({id, label}); }
    void CreateControls();
    void EnableButton(int id, bool enable);

    void SetTitle(const wxString& title) { m_title = title; }
    wxString GetTitle() const { return m_title; }
    void SetLeftBitmap(const wxBitmap& bitmap) { m_leftBitmap = bitmap; }
    void SetBackGroundBitmap(const wxBitmap& bitmap) { m_background = bitmap; }
    void SetBackGroundColor(wxColour colour) { m_backgroundColour = colour; }
    void SetForeGroundColor(wxColour colour) { m_foregroundColour = colour; }
    void SetIndexID(unsigned long index) { m_index = index; }
    void SetCollapsed(bool collapsed) { m_collapsed = collapsed; }
    bool IsCollapsed() const { return m_collapsed; }
    /// Empty until the bar has been painted.
    const wxRect& ArrowArea() const { return m_arrowArea; }

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& event);
    void Post(wxEventType type, int value);

    wxString m_title;
    std::vector<WorkflowButton> m_buttons;
    wxBitmap m_background;
    wxColour m_backgroundColour{205, 205, 205};
    wxColour m_foregroundColour = *wxBLACK;
    wxBitmap m_leftBitmap;
    bool m_collapsed = true;
    wxBitmap m_collapseArrow;
    wxBitmap m_expandArrow;
    wxRect m_arrowArea;
    unsigned long m_index = 0;
    bool m_created = false;
};
