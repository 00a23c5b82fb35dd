/*
 * Declares a strip that stores its entries first and makes child windows of them when
 * CreateControls() runs.
 */
#pragma once

#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowButtons.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

/// A grey strip of image-text buttons, drawn over a tiled bitmap or a plain colour.
class WorkflowsToolBar : public wxPanel
{
public:
    WorkflowsToolBar(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = wxPanelNameStr);

    void AddButtons(const wxString& label, int id) { m_buttons.push_back({id, label}); }
    void AddSeparator() { m_buttons.push_back({WorkflowButton::SeparatorId, {}}); }
    // To be called after the last AddButtons() or AddSeparator(): a second call returns at once
    // and builds nothing.
    void CreateControls();

    // Shows at the next paint; the setter itself asks for none.
    void SetBackGroundBitmap(const wxBitmap& bitmap) { m_background = bitmap; }
    void SetBackGroundColor(wxColour colour) { m_colour = colour; }
    void EnableButton(int id, bool enable) { EnableWindowAnywhere(id, enable); }

private:
    void OnPaint(wxPaintEvent&);

    wxBitmap m_background;
    std::vector<WorkflowButton> m_buttons;
    // Fills the strip as long as no valid bitmap is set.
    wxColour m_colour = *wxBLACK;
    bool m_created = false;
};
