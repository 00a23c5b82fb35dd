#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetsView.h"

#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettingsPanel.h"
#include "util/Modal.h"

#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/utils.h>

using namespace PreflightSettings;

namespace
{

constexpr int ButtonGap = 8;
const wxColour ContentColour(240, 240, 240);

wxString Caption()
{
    return _("Vuzizadav Presets");
}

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
    const wxBusyCursor busy;
    AbstractFeatureView::Initialize();
    Hide();
    CreateControls();
    Layout();
    Show();
    Refresh();
}

void PreflightPresetsView::CreateControls()
{
    m_header = new WorkflowsHeaderPanel(Caption(), this, wxID_ANY);
    const std::pair<int, wxString> commands[] = {{NewId, _("New...")},       {EditId, _("Edit...")},
                                                 {DuplicateId, _("Duplicate...")}, {DeleteId, _("Delete")},
                                                 {ImportId, _("Import...")}, {ExportId, _("Export...")}};
    for (const auto& [commandId, label] : commands)
    {
        m_header->AddSeparator();
        m_header->AddButton(commandId, label);
    }
    m_header->CreateControls();
    // The presets are edited in the form beside the list; the commands on whole presets are not offered.
    m_header->EnableButtons(false);
    SetPresetCount(0);

    m_list = new wxVListBoxExtended(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLB_SINGLE | wxWANTS_CHARS | wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_list->SetName("Preflight presets");
    ConfigureJobPresetList();
    m_list->Bind(wxEVT_LISTBOX, &PreflightPresetsView::OnSelect, this);

    m_form = new PreflightSettingsPanel(this, wxID_ANY);
    m_form->SetOnEdit([this] {
        m_edited = true;
        UpdateButtons();
    });

    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(m_form, wxSizerFlags(1).Expand());
    side->Add(CreateFormButtons(), wxSizerFlags().Right().Border(wxALL, FromDIP(ButtonGap)));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand());
    row->Add(side, wxSizerFlags().Expand());
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_header, wxSizerFlags().Expand());
    content->Add(row, wxSizerFlags(1).Expand());
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_content = top->Add(content, wxSizerFlags(1).Expand());
    SetSizer(top);
    top->SetSizeHints(this);
    ShowNothing();
}

void PreflightPresetsView::ConfigureJobPresetList()
{
    ConfigurePresetList(*m_list);
}

wxSizer* PreflightPresetsView::CreateFormButtons()
{
    m_revert = new wxButton(this, RevertId, _("Revert"));
    m_save = new wxButton(this, SaveId, _("Save"));
    m_revert->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Revert(); });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_revert);
    buttons->Add(m_save, wxSizerFlags().Border(wxLEFT, FromDIP(ButtonGap)));
    return buttons;
}

void PreflightPresetsView::SetPresetCount(int count)
{
    if (m_header)
        m_header->SetTotal(count);
}

long PreflightPresetsView::Populate()
{
    auto* manager = m_session ? m_session->Get<VirtualPrinterManager>() : nullptr;
    if (!manager || manager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;
    m_source.SetManager(manager);
    m_canManage = manager->CanManageWorkflow();
    const std::optional<std::vector<wxString>> names = m_source.Names();
    if (!names)
    {
        FillPresets({}, {});
        ShowError(this, _("The server's preflight presets could not be read."), Caption());
        return Filled;
    }
    FillPresets(*names, m_shown.preset);
    return Filled;
}

void PreflightPresetsView::FillPresets(const std::vector<wxString>& names, const wxString& keep)
{
    m_list->ClearAll();
    std::vector<wxVListBoxExtendedItem> rows;
    int selection = names.empty() ? wxNOT_FOUND : 0;
    for (const wxString& name : names)
    {
        if (name.IsSameAs(keep, false))
            selection = static_cast<int>(rows.size());
        wxVListBoxExtendedItem row;
        row.AddColumnValue(name);
        rows.push_back(std::move(row));
    }
    m_list->AddItems(std::move(rows));
    SetPresetCount(static_cast<int>(names.size()));
    m_list->SetSelection(selection);
    // A refill while the operator edits keeps the edits, as long as their preset is still there.
    if (m_edited && selection != wxNOT_FOUND && names[selection].IsSameAs(m_shown.preset, false))
        return;
    if (selection == wxNOT_FOUND || !ShowPreset(names[selection]))
        ShowNothing();
}

bool PreflightPresetsView::ShowPreset(const wxString& name)
{
    const std::optional<RuleFile> rules = m_source.Rules(name);
    if (!rules)
    {
        ShowError(this, wxString::Format(_("The settings of the preset \"%s\" could not be read from the server."), name),
                  Caption());
        return false;
    }
    Records records{};
    InitControlsData(records.data());
    ReadRules(rules->rules, records);
    records[0].valueText = rules->preset;
    m_shown = *rules;
    m_asRead = records;
    m_edited = false;
    m_form->ShowRecords(records);
    UpdateButtons();
    return true;
}

void PreflightPresetsView::ShowNothing()
{
    m_shown = {};
    InitControlsData(m_asRead.data());
    m_edited = false;
    m_form->ShowRecords(m_asRead);
    UpdateButtons();
}

bool PreflightPresetsView::CanEdit() const
{
    return m_canManage && !IsReadOnly() && !m_shown.preset.empty();
}

void PreflightPresetsView::UpdateButtons()
{
    m_form->SetEditable(CanEdit());
    m_save->Enable(CanEdit() && m_edited);
    m_revert->Enable(CanEdit() && m_edited);
}

bool PreflightPresetsView::Save()
{
    if (!m_edited || m_shown.preset.empty())
        return true;
    Records now{};
    wxString problem;
    if (!m_form->TakeRecords(now, problem))
    {
        ShowError(this, problem, Caption());
        return false;
    }
    const RuleFile changed{m_shown.preset, WithChanges(m_shown.rules, m_asRead, now)};
    if (changed.rules == m_shown.rules)
    {
        m_edited = false;
        UpdateButtons();
        return true;
    }
    const wxString preset = m_shown.preset;
    if (const long code = m_source.Save(changed); code != 0)
    {
        ShowError(this,
                  wxString::Format(_("The settings of the preset \"%s\" were not saved: the server refused the "
                                     "change (%ld). The form shows what the server holds."),
                                   preset, code),
                  Caption());
        if (ServerHasGone())
            return false;
        if (!ShowPreset(preset))
            ShowNothing();
        return false;
    }
    if (!ShowPreset(preset))
        ShowNothing();
    return true;
}

void PreflightPresetsView::Revert()
{
    if (!m_shown.preset.empty() && !ShowPreset(m_shown.preset))
        ShowNothing();
}

bool PreflightPresetsView::SettleEdits()
{
    if (!m_edited)
        return true;
    const int answer =
        ShowMessage(this, wxString::Format(_("Save the changes to the preset \"%s\"?"), m_shown.preset), Caption(),
                    wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxID_YES)
        return Save();
    if (answer == wxID_NO)
    {
        m_edited = false;
        return true;
    }
    return false;
}

void PreflightPresetsView::SelectShownPreset()
{
    for (unsigned row = 0; row < m_list->GetItemCount(); ++row)
    {
        if (m_list->GetItemText(static_cast<int>(row)).IsSameAs(m_shown.preset, false))
            m_list->SetSelection(static_cast<int>(row));
    }
}

void PreflightPresetsView::OnSelect(wxCommandEvent&)
{
    const wxString wanted = m_list->GetItemText(m_list->GetSelection());
    if (wanted.empty() || wanted == m_shown.preset)
        return;
    if (!SettleEdits())
    {
        SelectShownPreset();
        return;
    }
    if (ServerHasGone())
        return;
    if (!ShowPreset(wanted))
        ShowNothing();
}

bool PreflightPresetsView::OnLeaving()
{
    return SettleEdits();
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
