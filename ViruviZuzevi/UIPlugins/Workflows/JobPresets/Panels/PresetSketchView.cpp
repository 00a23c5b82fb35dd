#include "UIPlugins/Workflows/JobPresets/Panels/PresetSketchView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace
{

const wxColour ContentColour(240, 240, 240);

} // namespace

PresetSketchView::PresetSketchView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_PAINT, &PresetSketchView::OnPaint, this);
    Bind(wxEVT_SIZE, &PresetSketchView::OnSize, this);
}

void PresetSketchView::CreateHeaderAndList(const wxString& title, int firstCommand, const wxString& listName)
{
    m_header = new WorkflowsHeaderPanel(title, this, wxID_ANY);
    const wxString labels[] = {_("New..."),    _("Edit..."),   _("Duplicate..."),
                               _("Delete"), _("Import..."), _("Export...")};
    int command = firstCommand;
    for (const wxString& label : labels)
    {
        m_header->AddSeparator();
        m_header->AddButton(command++, label);
    }
    m_header->CreateControls();
    m_header->SetTotal(0);

    m_list = new wxVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLB_SINGLE | wxWANTS_CHARS | wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_list->SetName(listName);
}

void PresetSketchView::LayOutContent(wxWindow* side, int bottomSpace)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand());
    row->Add(side, wxSizerFlags().Expand());
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_header, wxSizerFlags().Expand());
    content->Add(row, wxSizerFlags(1).Expand());
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_content = top->Add(content, wxSizerFlags(1).Expand());
    if (bottomSpace > 0)
        top->AddSpacer(FromDIP(bottomSpace));
    SetSizer(top);
    top->SetSizeHints(this);
}

void PresetSketchView::FillRows(std::span<const wxString> names)
{
    m_list->ClearAll();
    for (const wxString& name : names)
    {
        wxVListBoxExtendedItem item;
        item.AddColumnValue(name);
        m_list->AddItem(std::move(item));
    }
    m_list->SetSelection(0);
    m_header->SetTotal(static_cast<int>(names.size()));
}

void PresetSketchView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(), GetClientSize());
    if (m_content)
    {
        dc.SetBrush(wxBrush(ContentColour));
        dc.DrawRectangle(m_content->GetRect());
    }
}

void PresetSketchView::OnSize(wxSizeEvent&)
{
    Layout();
    Refresh();
}
