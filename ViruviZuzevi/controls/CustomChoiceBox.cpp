#include "controls/CustomChoiceBox.h"

#include "controls/ToolTipWidgets.h"

CustomChoiceBox::CustomChoiceBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    CreateControl(parent, id, pos, size);
}

void CustomChoiceBox::CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    Create(parent, id, pos, size);
}

// GTK's choice reports no mouse motion, so the tooltip is kept ready instead.
void CustomChoiceBox::OnInternalIdle()
{
    wxChoice::OnInternalIdle();
    if (m_tooltip && GetSelection() != wxNOT_FOUND)
        UpdateToolTip(*this, GetStringSelection());
}
