#include "UIPlugins/Workflows/VirtualPrinters/Dialog/OptionRows.h"

#include "controls/AccessibleControls.h"
#include "controls/CustomChoiceBox.h"
#include "main/ServerFeatureKeys.h"
#include "util/LaunchURL.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Routa.h>
#include <orvane/appdata/Settings.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int Border = 5;

wxBitmapButton* InfoButton(wxDialog& dialog, int id, const wxString& tip)
{
    auto* button = new wxBitmapButton(&dialog, id, GetBundleResource("prelyn_info.png"), wxDefaultPosition,
                                      wxDefaultSize, wxBORDER_NONE);
    button->SetToolTip(tip);
    return button;
}

/// The check box in a cell as wide as the dialog's labels; a check box of its own given that width upsets GTK.
wxSizer* LabelCell(wxWindow* check, int width)
{
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(check, wxSizerFlags().CentreVertical());
    cell->SetMinSize(wxSize(width, wxDefaultCoord));
    return cell;
}

} // namespace

wxString QuickSetLabel()
{
    return wxString("Norvo QuickSet") + _(":") + " ";
}

wxString HelpLocaleTag(const wxString& localeName)
{
    wxString tag = localeName.Lower();
    tag.Replace("_", "-", false);
    return tag;
}

OptionRows::OptionRows(wxDialog& dialog, VirtualPrinterManager* manager, Session* session, bool isIPDS,
                       std::function<void()> changed)
    : m_dialog(dialog), m_manager(manager), m_session(session), m_isIPDS(isIPDS), m_changed(std::move(changed))
{
    const ZAZE_DataSource* source = session ? session->GetApfDataSource() : nullptr;
    m_prelynSupported = !isIPDS && source && source->HasCapability(Capability::Prelyn);
    m_prelynRuleEnabled = m_prelynSupported && manager && manager->IsPrelynRuleEnabled();
}

bool OptionRows::QuickSetsOffered(const Session* session, bool isIPDS)
{
    wxString value;
    const ServerFeatureList* features = session ? session->GetServerFeatureList() : nullptr;
    return !isIPDS && features && features->ATTR_GetAttributeValue(SERVER_FEATURE_KEY_NORVO_AE_SUPPORT, value) &&
           value.IsSameAs("ON", false);
}

bool OptionRows::RoutaOffered(const Session* session, bool isIPDS)
{
    const ServerFeatureList* features = session ? session->GetServerFeatureList() : nullptr;
    return !isIPDS && features && features->IsRoutaSupportedAndInstalled();
}

void OptionRows::AddQuickSetRow(wxSizer& sizer, int labelWidth)
{
    if (!QuickSetsOffered(m_session, m_isIPDS))
        return;
    m_quickSetSupported = true;
    m_quickSetCheck = new AUTLCheckBox(&m_dialog, OptionId::QuickSetCheck, QuickSetLabel(), wxDefaultPosition,
                                       wxDefaultSize, 0);
    m_quickSetChoice = new CustomChoiceBox;
    m_quickSetChoice->CreateControl(&m_dialog, OptionId::QuickSetChoice);
    m_quickSetChoice->SetName("Quick set");
    m_quickSetChoice->Disable();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_labelCells.emplace_back(LabelCell(m_quickSetCheck, labelWidth)), wxSizerFlags().Centre().Border(wxALL, m_dialog.FromDIP(Border)));
    row->Add(m_quickSetChoice, wxSizerFlags(1).Centre().Border(wxALL, m_dialog.FromDIP(Border)));
    sizer.Add(row, wxSizerFlags().Expand().Border(wxALL, m_dialog.FromDIP(Border)));
    m_quickSetCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnQuickSetCheckBoxClicked(); });
    // A change of the quick set alone is a change that OK may keep.
    m_quickSetChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_changed(); });
}

void OptionRows::AddPrelynRow(wxSizer& sizer, int labelWidth)
{
    if (!m_prelynSupported)
        return;
    m_prelynCheck = new AUTLCheckBox(&m_dialog, OptionId::PrelynCheck, "Prelyn", wxDefaultPosition,
                                     wxDefaultSize, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_labelCells.emplace_back(LabelCell(m_prelynCheck, labelWidth)), wxSizerFlags().Centre().Border(wxALL, m_dialog.FromDIP(Border)));
    if (m_prelynRuleEnabled)
    {
        m_prelynRuleChoice = new CustomChoiceBox;
        m_prelynRuleChoice->CreateControl(&m_dialog, OptionId::PrelynRuleChoice);
        m_prelynRuleChoice->SetName("Prelyn rule");
        m_prelynRuleChoice->Disable();
        wxBitmapButton* help = InfoButton(
            m_dialog, OptionId::PrelynHelp,
            _("Prelyn analyzes the PDF file and defines the best job settings to achieve the highest output "
              "quality."));
        help->SetBackgroundColour(m_dialog.GetBackgroundColour());
        row->Add(m_prelynRuleChoice, wxSizerFlags(1).Centre().Border(wxALL, m_dialog.FromDIP(Border)));
        row->Add(help, wxSizerFlags().CentreVertical().Border(wxRIGHT, m_dialog.FromDIP(Border)));
        m_prelynRuleChoice->Bind(wxEVT_CHOICE, &OptionRows::OnSelectChoicePrelynRule, this);
        help->Bind(wxEVT_BUTTON, &OptionRows::OnHelpPrelyn);
    }
    sizer.Add(row, wxSizerFlags().Expand().Border(wxALL, m_dialog.FromDIP(Border)));
    m_prelynCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPrelynCheckBoxClicked(); });
}

void OptionRows::AddRoutaRow(wxSizer& sizer, int labelWidth)
{
    if (!RoutaOffered(m_session, m_isIPDS))
        return;
    m_routaCheck = new AUTLCheckBox(&m_dialog, OptionId::RoutaCheck, _("Routa"), wxDefaultPosition,
                                    wxDefaultSize, 0);
    m_routaWorkflowText = new wxStaticText(&m_dialog, OptionId::RoutaWorkflow, {}, wxDefaultPosition,
                                           wxSize(labelWidth, wxDefaultCoord), wxST_ELLIPSIZE_MIDDLE);
    m_routaWorkflowText->SetName("Routa workflow");
    m_routaWorkflowText->Disable();
    m_routaSelectButton = new wxButton(&m_dialog, OptionId::RoutaSelect, _("Select..."));
    m_routaSelectButton->Disable();
    wxBitmapButton* help = InfoButton(m_dialog, OptionId::RoutaHelp,
                                      _("Halvo Routa automates workflows with advanced job processing options."));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_labelCells.emplace_back(LabelCell(m_routaCheck, labelWidth)), wxSizerFlags().Centre().Border(wxALL, m_dialog.FromDIP(Border)));
    row->Add(m_routaWorkflowText, wxSizerFlags(1).Centre().Border(wxALL, m_dialog.FromDIP(Border)));
    row->Add(m_routaSelectButton, wxSizerFlags().CentreVertical().Border(wxRIGHT, m_dialog.FromDIP(Border)));
    row->Add(help, wxSizerFlags().CentreVertical().Border(wxRIGHT, m_dialog.FromDIP(Border)));
    sizer.Add(row, wxSizerFlags().Expand().Border(wxALL, m_dialog.FromDIP(Border)));
    m_routaCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnRoutaCheckBoxClicked(); });
    m_routaSelectButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditRouta(); });
    help->Bind(wxEVT_BUTTON, &OptionRows::OnHelpRouta);
}

int OptionRows::WidestLabel() const
{
    int widest = 0;
    for (const wxWindow* check : {static_cast<wxWindow*>(m_quickSetCheck), static_cast<wxWindow*>(m_prelynCheck),
                                  static_cast<wxWindow*>(m_routaCheck)})
    {
        if (check)
            widest = std::max(widest, check->GetBestSize().x);
    }
    return widest;
}

void OptionRows::SetLabelWidth(int width)
{
    for (wxSizer* cell : m_labelCells)
        cell->SetMinSize(wxSize(width, wxDefaultCoord));
}

void OptionRows::InitializeQuickSetControl()
{
    if (!m_quickSetSupported || !m_manager)
        return;
    wxArrayString names;
    m_manager->GetQuickSets(names);
    if (names.empty())
    {
        m_quickSetCheck->SetValue(false);
        m_quickSetCheck->Disable();
        m_quickSetChoice->Disable();
        return;
    }
    int selection = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        m_quickSetChoice->Append(names[i]);
        if (names[i].IsSameAs(quickSet, false))
            selection = static_cast<int>(i);
    }
    m_quickSetChoice->SetSelection(selection);
    m_quickSetCheck->SetValue(!quickSet.empty());
    m_quickSetChoice->Enable(!quickSet.empty());
}

void OptionRows::InitializePrelynRuleControl()
{
    if (!m_prelynRuleChoice || !m_manager)
        return;
    wxArrayString rules;
    m_manager->GetPrelynRuleDisplayValues(rules);
    if (rules.empty())
        return;
    for (const wxString& rule : rules)
        m_prelynRuleChoice->Append(rule);
    m_prelynRuleChoice->Enable(m_prelynCheck->GetValue());
    int selection = 0;
    if (!prelynRule.empty())
    {
        const int found = rules.Index(m_manager->GetPrelynRuleDisplayValue(prelynRule), true);
        selection = found == wxNOT_FOUND ? 0 : found;
    }
    m_prelynRuleChoice->SetSelection(selection);
}

void OptionRows::SetPrelynStatus(bool on)
{
    if (m_prelynCheck)
        m_prelynCheck->SetValue(on);
}

bool OptionRows::GetPrelynStatus() const
{
    return m_prelynCheck && m_prelynCheck->GetValue();
}

void OptionRows::ShowRouta(bool on, const wxString& workflowName)
{
    if (!on || workflowName.empty() || !m_routaCheck)
        return;
    m_routaCheck->SetValue(true);
    m_routaWorkflowText->SetLabelText(workflowName);
    m_routaWorkflowText->Enable();
    m_routaSelectButton->Enable();
}

void OptionRows::GetRoutaInfo(bool& ticked, wxString& workflowId, wxString& workflowName) const
{
    ticked = false;
    workflowId.clear();
    workflowName.clear();
    if (m_isIPDS || !m_routaCheck)
        return;
    ticked = m_routaCheck->GetValue();
    workflowId = routaWorkflowId;
    workflowName = routaWorkflowName;
}

void OptionRows::Store()
{
    if (m_quickSetSupported)
        quickSet = m_quickSetCheck->GetValue() ? m_quickSetChoice->GetStringSelection() : wxString();
    prelynRule.clear();
    if (m_prelynRuleEnabled && m_prelynCheck && m_prelynCheck->GetValue() && m_prelynRuleChoice && m_manager)
        prelynRule = m_manager->GetPrelynRuleKey(m_prelynRuleChoice->GetStringSelection());
    if (m_routaCheck && !m_routaCheck->GetValue())
    {
        routaWorkflowName.clear();
        routaWorkflowId.clear();
    }
}

void OptionRows::OnPrelynCheckBoxClicked()
{
    if (m_prelynRuleEnabled && m_prelynRuleChoice)
        m_prelynRuleChoice->Enable(m_prelynCheck->GetValue());
    m_changed();
}

void OptionRows::OnSelectChoicePrelynRule(wxCommandEvent&)
{
    m_changed();
}

void OptionRows::OnHelpPrelyn(wxCommandEvent&)
{
    OpenHelp(Settings::Get().prelynHelpUrl);
}

void OptionRows::OnHelpRouta(wxCommandEvent&)
{
    OpenHelp(Settings::Get().routaHelpUrl);
}

void OptionRows::OnQuickSetCheckBoxClicked()
{
    m_quickSetChoice->Enable(m_quickSetCheck->GetValue());
    m_changed();
}

void OptionRows::OnRoutaCheckBoxClicked()
{
    m_routaWorkflowText->Enable(m_routaCheck->GetValue());
    m_routaSelectButton->Enable(m_routaCheck->GetValue());
    m_changed();
}

void OptionRows::OnEditRouta()
{
    const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
    wxString id, name;
    const ModalScope modal;
    if (!Routa::LaunchSubmitToRoutaUI(source ? source->getIPstr() : wxString(), CurrentLocaleName(), id, name))
        return;
    if (!id.empty() && !name.empty())
    {
        routaWorkflowName = name;
        routaWorkflowId = id;
        // A workflow's name is shown as it is, "&" and all.
        m_routaWorkflowText->SetLabelText(name);
        m_dialog.Layout();
        m_dialog.Refresh();
    }
    m_changed();
}

void OptionRows::OpenHelp(const wxString& address)
{
    LaunchURL(address + HelpLocaleTag(CurrentLocaleName()) + "/");
}
