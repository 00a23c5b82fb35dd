#pragma once

#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowButtons.h"

#include <wx/panel.h>

class wxStaticText;

/// A black strip with a title, a total and a row of image-text buttons, which report their clicks with
/// cnEVENT_IMAGETEXTBUTTONCLICK.
class WorkflowsHeaderPanel : public wxPanel
{
public:
    WorkflowsHeaderPanel(const wxString& title, wxWindow* parent, int id);

    /// Before CreateControls().
    void AddButton(int id, const wxString& label) { m_buttons.push_back({id, label}); }
    void AddSeparator() { m_buttons.push_back({WorkflowButton::SeparatorId, {}}); }
    void CreateControls();

    void SetTotal(int total);
    wxString TotalText() const;
    void EnableButton(int id, bool enable) { EnableWindowAnywhere(id, enable); }
    void EnableButtons(bool enable);

private:
    void OnPaint(wxPaintEvent&);

    std::vector<WorkflowButton> m_buttons;
    wxString m_title;
    wxStaticText* m_total = nullptr;
};
