#include "UIPlugins/Resources/Profiles/SidePanels/DefaultButtonPanel.h"

#include <wx/sizer.h>

DefaultButtonPanel::DefaultButtonPanel(wxWindow* parent)
    : wxPanel(parent), m_button(new wxButton(this, MakeDefaultId, _("Make Default")))
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(m_button, wxSizerFlags().CentreVertical());
    row->AddStretchSpacer();
    SetSizerAndFit(row);
}
