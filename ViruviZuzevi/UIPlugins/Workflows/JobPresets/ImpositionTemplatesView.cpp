#include "UIPlugins/Workflows/JobPresets/ImpositionTemplatesView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

constexpr int BottomSpace = 10;
const wxSize BlankSize(500, 400);
const wxColour ContentColour(240, 240, 240);

} // namespace

ImpositionTemplatesView::ImpositionTemplatesView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    Bind(wxEVT_PAINT, &ImpositionTemplatesView::OnPaint, this);
    Bind(wxEVT_SIZE, &ImpositionTemplatesView::OnSize, this);
    CreateControls();
    FillDummyData();
}

void ImpositionTemplatesView::Initialize()
{
    // The controls were built with the page; building them again would leave a second set behind.
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
    Layout();
    Refresh();
}

void ImpositionTemplatesView::CreateControls()
{
    m_header = new WorkflowsHeaderPanel(_("Imposition Templates"), this, wxID_ANY);
    const std::pair<int, wxString> commands[] = {{NewId, _("New...")},       {EditId, _("Edit...")},
                                                 {DuplicateId, _("Duplicate...")}, {DeleteId, _("Delete")},
                                                 {ImportId, _("Import...")}, {ExportId, _("Export...")}};
    for (const auto& [commandId, label] : commands)
    {
        m_header->AddSeparator();
        m_header->AddButton(commandId, label);
    }
    m_header->CreateControls();
    m_header->SetTotal(0);

    m_list = new wxVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLB_SINGLE | wxWANTS_CHARS | wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_list->SetName("Imposition templates");
    ConfigureImposeTemplateList();
    m_blank = new wxPanel(this, wxID_ANY, wxDefaultPosition, FromDIP(BlankSize), wxTAB_TRAVERSAL | wxNO_BORDER);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand());
    row->Add(m_blank, wxSizerFlags().Expand());
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_header, wxSizerFlags().Expand());
    content->Add(row, wxSizerFlags(1).Expand());
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_content = top->Add(content, wxSizerFlags(1).Expand());
    top->AddSpacer(FromDIP(BottomSpace));
    SetSizer(top);
    top->SetSizeHints(this);
}

void ImpositionTemplatesView::ConfigureImposeTemplateList()
{
    ConfigurePresetList(*m_list);
}

void ImpositionTemplatesView::FillDummyData()
{
    // Samples only, until the server has templates of its own; the misspelt name is one of them.
    const wxString names[] = {"1-up full bleed",   "2-up perfect",      "2-up saddle",
                              "3-up trifold brochure", "4-up gate fold", "4-up head to head",
                              "4-up z fold",       "cutom 1-up",        "custom 4-up gate fold",
                              "custom 2-up perfect"};
    m_list->ClearAll();
    for (const wxString& name : names)
    {
        wxVListBoxExtendedItem item;
        item.AddColumnValue(name);
        m_list->AddItem(std::move(item));
    }
    m_list->SetSelection(0);
    m_header->SetTotal(static_cast<int>(std::size(names)));
}

void ImpositionTemplatesView::OnPaint(wxPaintEvent&)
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

void ImpositionTemplatesView::OnSize(wxSizeEvent&)
{
    Layout();
    Refresh();
}
