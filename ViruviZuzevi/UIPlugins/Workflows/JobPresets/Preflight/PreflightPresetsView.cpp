#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetsView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

const wxColour ContentColour(240, 240, 240);

} // namespace

PreflightPresetsView::PreflightPresetsView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_PAINT, &PreflightPresetsView::OnPaint, this);
    Bind(wxEVT_SIZE, &PreflightPresetsView::OnSize, this);
}

void PreflightPresetsView::Initialize()
{
    if (IsInitialized())
        return;
    AbstractFeatureView::Initialize();
    const wxBusyCursor busy;
    Hide();
    CreateControls();
    FillDummyData();
    Layout();
    Show();
    Refresh();
}

void PreflightPresetsView::CreateControls()
{
    m_header = new WorkflowsHeaderPanel(_("Vuzizadav Presets"), this, wxID_ANY);
    const std::pair<int, wxString> commands[] = {{NewId, _("New...")},       {EditId, _("Edit...")},
                                                 {DuplicateId, _("Duplicate...")}, {DeleteId, _("Delete")},
                                                 {ImportId, _("Import...")}, {ExportId, _("Export...")}};
    for (const auto& [commandId, label] : commands)
    {
        m_header->AddSeparator();
        m_header->AddButton(commandId, label);
    }
    m_header->CreateControls();
    SetPresetCount(0);

    m_list = new wxVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLB_SINGLE | wxWANTS_CHARS | wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_list->SetName("Preflight presets");
    ConfigureJobPresetList();
    m_form = new PreflightSettingsPanel(this, wxID_ANY);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand());
    row->Add(m_form, wxSizerFlags().Expand());
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_header, wxSizerFlags().Expand());
    content->Add(row, wxSizerFlags(1).Expand());
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_content = top->Add(content, wxSizerFlags(1).Expand());
    SetSizer(top);
    top->SetSizeHints(this);
}

void PreflightPresetsView::ConfigureJobPresetList()
{
    ConfigurePresetList(*m_list);
}

void PreflightPresetsView::FillDummyData()
{
    // Samples only, until presets are read from the server.
    const wxString names[] = {"Preset 1", "Preset 2", "Preset 3"};
    m_list->ClearAll();
    for (const wxString& name : names)
    {
        wxVListBoxExtendedItem item;
        item.AddColumnValue(name);
        m_list->AddItem(std::move(item));
    }
    m_list->SetSelection(0);
    SetPresetCount(static_cast<int>(std::size(names)));
}

void PreflightPresetsView::SetPresetCount(int count)
{
    if (m_header)
        m_header->SetTotal(count);
}

void PreflightPresetsView::OnPaint(wxPaintEvent&)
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

void PreflightPresetsView::OnSize(wxSizeEvent&)
{
    Layout();
    Refresh();
}
