#pragma once

#include <orvane/managers/Profile.h>
#include <wx/button.h>
#include <wx/panel.h>

/// The "Make Default" button. Its command travels to the parent.
class DefaultButtonPanel : public wxPanel
{
public:
    static constexpr int MakeDefaultId = 601;

    explicit DefaultButtonPanel(wxWindow* parent);

    void SetAllFields(const stProfile& profile) { m_button->Enable(!profile.isDefault); }
    void ClearAllFields() { m_button->Disable(); }

private:
    wxButton* m_button;
};
