#include "UIPlugins/Workflows/JobPresets/Panels/VirtualPrinterDetailPanel.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxDEFINE_EVENT(cnEVENT_VPDETAILSCLICK, wxCommandEvent);

namespace
{

constexpr int Indent = 20;
constexpr int LabelBorder = 3;
constexpr int RowBorder = 2;

} // namespace

VirtualPrinterDetailPanel::VirtualPrinterDetailPanel(wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    Bind(wxEVT_PAINT, &VirtualPrinterDetailPanel::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &VirtualPrinterDetailPanel::OnLeftDown, this);
}

void VirtualPrinterDetailPanel::CreateControls()
{
    if (m_action)
        return;
    const auto flags = wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(Indent));
    row->Add(new wxStaticText(this, wxID_ANY, _("Job action:")), wxSizerFlags(flags).Border(wxALL, FromDIP(LabelBorder)));
    row->AddSpacer(FromDIP(Indent));
    m_action = new wxStaticText(this, wxID_ANY, _("Action Name comes here"));
    row->Add(m_action, flags);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, wxSizerFlags().Expand().Border(wxALL, FromDIP(RowBorder)));
    column->AddSpacer(FromDIP(RowBorder));
    SetSizer(column);
    column->SetSizeHints(this);
}

void VirtualPrinterDetailPanel::SetActionType(const wxString& action)
{
    if (m_action)
        m_action->SetLabelText(action);
}

wxString VirtualPrinterDetailPanel::GetActionType() const
{
    return m_action ? m_action->GetLabelText() : wxString();
}

void VirtualPrinterDetailPanel::EnableButtons(bool enable)
{
    for (const int id : {EditButtonId, DeleteButtonId})
    {
        if (wxWindow* button = FindWindow(id))
            button->Enable(enable);
    }
}

void VirtualPrinterDetailPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(), GetClientSize());
}

void VirtualPrinterDetailPanel::OnLeftDown(wxMouseEvent&)
{
    wxCommandEvent click(cnEVENT_VPDETAILSCLICK, GetId());
    click.SetString(wxString::Format("%lu", m_index));
    click.SetEventObject(this);
    wxPostEvent(GetParent(), click);
}
