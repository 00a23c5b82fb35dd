#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/panel.h>
#include <wx/statbmp.h>

#include <wx/generic/statbmpg.h>

/// A section's arrow was clicked. The integer is the new eButtonState, the extra long the id of the section's
/// CollapseButton; the event's own id is 0.
wxDECLARE_EVENT(wxEVT_COLLAPSEBUTTON_CLICKED, wxCommandEvent);

enum eButtonState
{
    eCollapsed = 0,
    eExpanded = 1
};

class CollapseButton;

/// The disclosure arrow of a CollapseButton.
class HyperBitmap : public AUTLExpandButtonT<HyperBitmap, wxGenericStaticBitmap>
{
public:
    HyperBitmap(CollapseButton* parent, wxWindowID id, const wxBitmap& bitmap, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// Whether the section is open.
    bool GetValue() const;
    void OnAccessiblePress() { SendClick(); }

private:
    void SendClick();

    CollapseButton& m_button;
};

/// The header of a section that opens and closes: a strip with an arrow and a title. It starts collapsed.
class CollapseButton : public AUTLPanelT<CollapseButton, wxPanel>
{
public:
    CollapseButton(const wxString& label, const wxBitmap& collapsed, const wxBitmap& expanded,
                   wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

    /// Sends no event.
    void SetState(eButtonState state);
    bool GetValue() const { return m_state != eCollapsed; }

private:
    void CreateDefaultView();
    void OnPaint(wxPaintEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnButtonEvent(wxCommandEvent& event);

    eButtonState m_state = eCollapsed;
    HyperBitmap* m_arrow = nullptr;
    wxBitmap m_collapsedPicture;
    wxBitmap m_expandedPicture;
};
