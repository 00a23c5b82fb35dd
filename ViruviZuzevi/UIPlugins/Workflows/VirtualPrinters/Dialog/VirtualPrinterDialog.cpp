/*
 * Builds and runs the dialog that creates, edits or copies a virtual printer. The caller puts the
 * values in through setters. When the dialog opens, OnInitDialog() copies them into the controls,
 * and while it runs, event handlers check the input and switch the OK button. OnOK() copies the
 * controls back into the members, where the caller reads them, and closes the dialog if no check
 * refuses. Optional rows and preflight live in two helper objects, and the job settings in
 * m_settings. The job-preset choice shows a label worked out from m_settings, so a change there
 * has to be followed by UpdatePresetLabel().
 */
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobActions.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/NameRules.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/OptionRows.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/PreflightSection.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDS_TestEnv.h"
#include "controls/CustomChoiceBox.h"
#include "main/FrameEvents.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/BrandingManager.h>
#include <orvane/managers/JobPresetsManager.h>
#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

namespace
{

// Posted by the dialog to itself when "Define..." is chosen, so that the job-properties window
// opens after the choice's own handler has returned.
wxDEFINE_EVENT(cnEVENT_LAUNCHJP, wxCommandEvent);

// The constructor binds handlers by these ids, so each must stay distinct within the dialog.
// JobPresetChoice is also given to the control that AddPresetChoicePanel() makes, which is how
// that control reaches the same handler.
enum DialogId
{
    JobActionChoice = 1000,
    PrinterName = 1001,
    Description = 1003,
    JobPresetChoice = 1011
};

// This and the sizes below are device-independent. They go through FromDIP() before use, so a
// border of 5 becomes 10 pixels where the display scale is 2.
constexpr int Border = 5;
constexpr int LabelPadding = 15;
constexpr int CheckBoxPadding = 5;
constexpr int DescriptionHeight = 60;
constexpr int SpacerWidth = 240;
constexpr int SpacerHeight = 20;

// A strict "less than" that ignores case, as the sort needs. "draft" and "Draft" compare as equal,
// and the stable sort then leaves them in the order in which they came.
bool SortWxString(const wxString& a, const wxString& b)
{
    return a.CmpNoCase(b) < 0;
}

} // namespace

// The helpers are made before CreateControls(), which asks them for rows and label widths. The
// handlers are bound last, so events raised while the controls are being built do not reach them.
VirtualPrinterDialog::VirtualPrinterDialog(wxWindow* parent, int id, const wxString& title,
                                           VirtualPrinterManager* vpManager, JobPresetsManager* jobPresetsManager,
                                           bool showJobPresetRow, Session* session, const bool& preflightEnabled,
                                           bool isIPDS)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, WindowName),
      m_vpManager(vpManager), m_jobPresetsManager(jobPresetsManager), m_session(session),
      m_showJobPresetRow(showJobPresetRow), m_isIPDS(isIPDS), m_preflightEnabled(preflightEnabled),
      m_settings(vpManager, session)
{
    // Lets the helpers report a change without knowing the dialog's controls. They may call it
    // before the OK button exists, and EnableOkButton() allows for that.
    const auto changed = [this] { EnableOkButton(); };
    m_options = std::make_unique<OptionRows>(*this, vpManager, session, isIPDS, changed);
    m_preflight = std::make_unique<PreflightSection>(*this, vpManager, session, changed);
    CreateControls(preflightEnabled);
    m_nameValidatorValue.clear();
    // A rule file that an earlier dialog left is no file of this printer's.
    if (wxFileName::FileExists(GetPreflightRulePath()))
        wxRemoveFile(GetPreflightRulePath());
    Centre(wxBOTH);

    Bind(wxEVT_INIT_DIALOG, &VirtualPrinterDialog::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &VirtualPrinterDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_CHOICE, &VirtualPrinterDialog::OnSelectChoiceJobAction, this, JobActionChoice);
    Bind(wxEVT_CHOICE, &VirtualPrinterDialog::OnSelectChoiceJobPreset, this, JobPresetChoice);
    Bind(wxEVT_TEXT, &VirtualPrinterDialog::OnPrinterNameChanged, this, PrinterName);
    Bind(wxEVT_TEXT, &VirtualPrinterDialog::OnPrinterDescriptChanged, this, Description);
    // Bound without an id, so the id that the queued event carries plays no part in finding the
    // handler.
    Bind(cnEVENT_LAUNCHJP, &VirtualPrinterDialog::OnJobSettingsClicked, this);
    Bind(wxEVT_PREFLIGHT_APP_CLOSED, &VirtualPrinterDialog::OnPreflightAppClosed, this);
}

// The rule file goes away with the dialog. A caller that takes its path from
// GetPreflightRuleFile() has to use the file while the dialog still exists.
VirtualPrinterDialog::~VirtualPrinterDialog()
{
    if (!m_preflight->ruleFile.empty() && wxFileName::FileExists(m_preflight->ruleFile))
        wxRemoveFile(m_preflight->ruleFile);
}

// Gives the first estimate of the label column, which AlignValueColumn() may widen. The quick-set
// label gets extra room for its check box: with the widest plain label at 80 pixels, a quick-set
// label of 90 and no display scaling, the result is max(80 + 15, 90 + 15 + 5) = 110.
int VirtualPrinterDialog::LabelColumnWidth() const
{
    int widest = 0;
    // A new row's caption belongs in this list too. Otherwise it has no say in the width and can
    // be cut off when it is the longest.
    for (const wxString& label : {_("Printer name: "), _("Description: "), _("Server name: "), _("Job action: "),
                                  _("Job Properties: "), _("Job Preset: ")})
        widest = std::max(widest, VyrHelper::GetWidth(this, label) + FromDIP(LabelPadding));
    return std::max(widest, VyrHelper::GetWidth(this, QuickSetLabel()) + FromDIP(LabelPadding + CheckBoxPadding));
}

wxSizer* VirtualPrinterDialog::LabelledRow(const wxString& label, int width, wxWindow* control, bool centred)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Kept in m_captions so that AlignValueColumn() can resize the label once the widths of the
    // helpers' rows are known.
    auto* caption = m_captions.emplace_back(
        new wxStaticText(this, wxID_ANY, label, wxDefaultPosition, wxSize(width, wxDefaultCoord)));
    // A tall control, such as the description field, passes false for `centred` so that its label
    // stays at the top of the row.
    row->Add(caption, centred ? wxSizerFlags().Centre().Border(wxALL, FromDIP(Border))
                              : wxSizerFlags().Border(wxALL, FromDIP(Border)));
    row->Add(control, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Border)));
    return row;
}

void VirtualPrinterDialog::AddPresetChoicePanel(wxWindow* parent, wxSizer* sizer, wxString& label, int& labelWidth)
{
    // The test on m_jobPresetChoice keeps a second call, or a call on a dialog whose own layout
    // has the row, from replacing the pointer that the handlers use.
    if (m_jobPresetChoice || !parent || !sizer)
        return;
    const int border = FromDIP(Border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // This label is not entered in m_captions, so it keeps the width given here when the other
    // rows are aligned.
    row->Add(new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(labelWidth, wxDefaultCoord)), 0,
             wxALL | wxALIGN_CENTER, border);
    m_jobPresetChoice = new CustomChoiceBox;
    m_jobPresetChoice->CreateControl(parent, JobPresetChoice);
    m_jobPresetChoice->SetName("Job properties");
    row->Add(m_jobPresetChoice, 0, wxALL | wxALIGN_CENTER, border);
    // A column of rows has no vertical alignment to give; the toolkit would object to one.
    const auto* box = dynamic_cast<const wxBoxSizer*>(sizer);
    // A sizer that is not a wxBoxSizer counts as no column and gets the vertical alignment flag.
    const bool column = box && box->GetOrientation() == wxVERTICAL;
    sizer->Add(row, 0, wxALL | (column ? 0 : wxALIGN_CENTER_VERTICAL), border);
}

// Works out one left edge from the widest label and, if shown, the preflight section's own
// minimum. Without scaling, the row borders are 4 * 5 = 20. With labelWidth 110, a widest option
// label of 130 and a preflight minimum of 170, start goes from 150 to 170 and each label becomes
// 150 wide. Call it after the rows exist, since it resizes what was built.
void VirtualPrinterDialog::AlignValueColumn(int labelWidth, bool withPreflight)
{
    // A row's control starts past its label and the borders of the row, the label and the control.
    const int rowBorders = 4 * FromDIP(Border);
    int start = std::max(labelWidth, m_options->WidestLabel()) + rowBorders;
    if (withPreflight)
        start = std::max(start, m_preflight->ValuesStartAtLeast());
    for (wxStaticText* caption : m_captions)
        caption->SetMinSize(wxSize(start - rowBorders, wxDefaultCoord));
    m_options->SetLabelWidth(start - rowBorders);
    if (withPreflight)
        m_preflight->StartValuesAt(start);
}

void VirtualPrinterDialog::CreateControls(const bool& preflightEnabled)
{
    SetBackgroundColour(GetTheme("Dialog").background);
    const int width = LabelColumnWidth();
    const int border = FromDIP(Border);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The dialog owns its rows from the first: what the rows read of the server may be refused, and a build that
    // ends there leaves nothing behind.
    SetSizer(column);

    // The validator filters nothing. It serves to copy the field into m_nameValidatorValue when
    // OnPrinterNameChanged() calls TransferDataFromWindow().
    m_printerNameCtrl = new wxTextCtrl(this, PrinterName, {}, wxDefaultPosition, wxDefaultSize, 0,
                                       wxTextValidator(wxFILTER_NONE, &m_nameValidatorValue));
    m_printerNameCtrl->SetMaxLength(MaximumPrinterNameLength);
    m_printerNameCtrl->SetName("Printer name");
    column->Add(LabelledRow(_("Printer name: "), width, m_printerNameCtrl), wxSizerFlags().Expand().Border(wxALL, border));

    m_descriptionCtrl = new wxTextCtrl(this, Description, {}, wxDefaultPosition,
                                       wxSize(wxDefaultCoord, FromDIP(DescriptionHeight)), wxTE_MULTILINE);
    // GTK knows no length limit for a multi-line field; its handler cuts the text.
    m_descriptionCtrl->SetName("Description");
    column->Add(LabelledRow(_("Description: "), width, m_descriptionCtrl, false),
                wxSizerFlags().Expand().Border(wxALL, border));

    m_serverNameText = new wxStaticText(this, wxID_ANY, {});
    m_serverNameText->SetName("Server name");
    column->Add(LabelledRow(_("Server name: "), width, m_serverNameText), wxSizerFlags().Border(wxALL, border));

    m_jobActionChoice = new CustomChoiceBox;
    m_jobActionChoice->CreateControl(this, JobActionChoice);
    m_jobActionChoice->SetName("Job action");
    column->Add(LabelledRow(_("Job action: "), width, m_jobActionChoice), wxSizerFlags().Expand().Border(wxALL, border));

    if (m_showJobPresetRow)
    {
        m_jobPresetChoice = new CustomChoiceBox;
        m_jobPresetChoice->CreateControl(this, JobPresetChoice);
        m_jobPresetChoice->SetName("Job properties");
        column->Add(LabelledRow(_("Job Properties: "), width, m_jobPresetChoice),
                    wxSizerFlags().Expand().Border(wxALL, border));
    }
    m_options->AddQuickSetRow(*column, width);
    m_options->AddPrelynRow(*column, width);
    if (preflightEnabled && !m_isIPDS)
    {
        // Without a session or data source both capabilities count as missing: the panel is then
        // told that there is no PDF preflight, and its last argument is true.
        const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
        const bool brandedOrLogical = source && (source->HasCapability(Capability::BrandedJobActions) ||
                                                 source->HasCapability(Capability::LogicalPrinters));
        column->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxBOTTOM, border));
        m_preflight->CreatePreflightPanel(*column, source && source->HasCapability(Capability::PdfPreflight),
                                          !brandedOrLogical);
    }
    if (OptionRows::RoutaOffered(m_session, m_isIPDS))
    {
        column->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, border));
        m_options->AddRoutaRow(*column, width);
    }

    // Has to follow the last row and precede SetSizeHints(), which takes the dialog's minimum size
    // from the final label widths.
    AlignValueColumn(width, preflightEnabled && !m_isIPDS);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The fixed spacer keeps the button row, and with it the dialog, from getting too narrow. The
    // stretching one after it pushes the buttons to the right edge.
    buttons->Add(FromDIP(SpacerWidth), FromDIP(SpacerHeight));
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, m_isIPDS ? _("Next") : _("OK"));
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Centre().Border(wxALL, border));
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), wxSizerFlags().Centre().Border(wxALL, border));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, border));
    column->SetSizeHints(this);
    FitToScreen(*this, *buttons);
}

// The event is not skipped, so the toolkit's default handler, which would copy validator values
// into the controls, does not run.
void VirtualPrinterDialog::OnInitDialog(wxInitDialogEvent&)
{
    // Comes before the fields are filled for two reasons: the job action can be selected only once
    // its entries exist, and this call sets whether the choice is enabled, which the name handler
    // may then turn off for a locked printer.
    RefreshQueueTypes();
    if (m_vpManager)
        m_serverNameText->SetLabelText(m_vpManager->GetServerName());
    const OperationMode mode = m_settings.mode;
    if (mode != OperationMode::New)
    {
        // SetValue() raises a text event, so OnPrinterNameChanged() runs here with the field
        // marked as unmodified.
        m_printerNameCtrl->SetValue(m_printerName);
        m_descriptionCtrl->SetValue(m_description);
        // The choice shows strict printing under the name "Sequential Print".
        // StoreSettingsFromWindow() turns it back when the server has strict printing enabled.
        if (m_queueType == _("Strict Print"))
            m_queueType = _("Sequential Print");
        m_jobActionChoice->SetStringSelection(m_queueType);
        if (mode == OperationMode::Edit)
            m_printerNameCtrl->Disable();
    }
    // Stands after the SetValue() calls because their events may have enabled OK. A new printer
    // starts with OK disabled, and so does an edited one unless it is IPDS; a change by the
    // operator then enables it. A copy keeps the state that the handlers left.
    if (mode != OperationMode::Duplicate)
        FindWindow(wxID_OK)->Enable(mode == OperationMode::Edit && m_isIPDS);
    if (m_preflightEnabled && !m_isIPDS)
    {
        m_preflight->InitializePreflightSettings(mode, m_printerName, m_prnDupFrom);
        if (m_jobActionChoice->GetStringSelection() == _("Sequential Print"))
            m_preflight->ShowPreflightPanel(false);
    }
    InitializePresetCombo();
    if (!m_isIPDS)
        m_options->InitializeQuickSetControl();
    if (m_options->PrelynRuleEnabled())
        m_options->InitializePrelynRuleControl();
    Fit();
}

// Gathers what the server, its data source and the branding allow, and leaves the choice of
// entries to JobActionList(). A missing manager, session or source leaves its flags at their
// defaults. The first entry is selected until the caller picks another, and the result is false
// when there is no entry to offer.
bool VirtualPrinterDialog::RefreshQueueTypes()
{
    JobActionServer server;
    server.ipds = m_isIPDS;
    server.ipdsTestSwitch = IPDS_TestEnv::Enabled();
    if (m_vpManager)
    {
        server.printAndDelete = m_vpManager->IsServerPrintAndDeleteEnable();
        server.sequentialOrStrict = m_vpManager->IsSequentialPrintEnabled() || m_vpManager->IsStrictPrintEnabled();
        server.logicalPrint = m_vpManager->IsPrintLogicalPrinterEnabled();
    }
    if (const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr)
    {
        server.brandedActions = source->HasCapability(Capability::BrandedJobActions);
        server.logicalPrinters = source->HasCapability(Capability::LogicalPrinters);
        server.noLogicalPrint = source->HasCapability(Capability::NoLogicalPrint);
        server.productionQueues = source->HasCapability(Capability::ProductionQueues);
    }
    if (const auto* branding = m_session ? m_session->Get<BrandingManager>() : nullptr)
    {
        server.hasBranding = true;
        server.brandedReadyToPrint = branding->GetBrandTextValue("VYR_MOVE_READYTOPRINT");
        server.brandedSendPrint = branding->GetBrandTextValue("VYR_SEND_PRINT");
    }
    bool enabled = true;
    const std::vector<wxString> actions = JobActionList(server, enabled);
    m_jobActionChoice->Clear();
    for (const wxString& action : actions)
        m_jobActionChoice->Append(action);
    if (!actions.empty())
        m_jobActionChoice->SetSelection(0);
    m_jobActionChoice->Enable(enabled);
    return !actions.empty();
}

// An empty name is the one thing that keeps OK disabled here; the other checks wait until OK is
// pressed. The button is looked up by id because this can run before CreateControls() has made it.
void VirtualPrinterDialog::EnableOkButton()
{
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(!m_printerNameCtrl->GetValue().empty());
}

bool VirtualPrinterDialog::IsDuplicate(const wxString& name) const
{
    return m_vpManager && m_vpManager->GetVirtualPrinter(name) != nullptr;
}

void VirtualPrinterDialog::OnPrinterNameChanged(wxCommandEvent&)
{
    // Read before the transfer below overwrites it: this is the last text that passed, and the one
    // to go back to if the new text is refused.
    const wxString accepted = m_nameValidatorValue;
    TransferDataFromWindow();
    const wxString value = m_printerNameCtrl->GetValue();
    // An unmodified field holds text set by the program, as when the dialog opens on an existing
    // printer. That name is taken as it is, without the name rules and without touching OK. A
    // printer that is locked but has an editable queue gets its job action disabled.
    if (!m_printerNameCtrl->IsModified() && m_vpManager)
    {
        if (const auto printer = m_vpManager->GetVirtualPrinter(value))
        {
            if (printer->IsLocked() && printer->IsQueueEditable())
                m_jobActionChoice->Disable();
            return;
        }
    }
    if (!value.empty() && !ValidateVPName(m_nameValidatorValue))
    {
        // Restores the whole accepted text, so a refused paste leaves nothing behind. If a refused
        // character is typed at the end of "Lab", the caret is at 4 and goes back to 3; max()
        // keeps it from falling below 0.
        const long caret = m_printerNameCtrl->GetInsertionPoint();
        // ChangeValue() sends no text event, unlike SetValue(), so this handler does not call
        // itself.
        m_printerNameCtrl->ChangeValue(accepted);
        m_nameValidatorValue = accepted;
        m_printerNameCtrl->SetInsertionPoint(std::max(0L, caret - 1));
    }
    else if (value.length() > MaximumPrinterNameLength)
    {
        m_printerNameCtrl->ChangeValue(value.Left(MaximumPrinterNameLength));
        m_printerNameCtrl->SetInsertionPointEnd();
    }
    EnableOkButton();
}

void VirtualPrinterDialog::OnPrinterDescriptChanged(wxCommandEvent&)
{
    const wxString value = m_descriptionCtrl->GetValue();
    if (value.length() > MaximumDescriptionLength)
    {
        // Cuts from the end, wherever the operator typed, and puts the caret there. No text event
        // follows, so the handler is not entered again.
        m_descriptionCtrl->ChangeValue(value.Left(MaximumDescriptionLength));
        m_descriptionCtrl->SetInsertionPointEnd();
    }
    EnableOkButton();
}

void VirtualPrinterDialog::OnSelectChoiceJobAction(wxCommandEvent& event)
{
    // Done before the return below, because a new job action counts as a change also where there
    // is no preflight section.
    EnableOkButton();
    if (!m_preflightEnabled || m_isIPDS)
        return;
    const bool sequential = event.GetString() == _("Sequential Print");
    // Sequential printing goes without preflight, so the section is unticked as well as hidden.
    // Hiding alone would leave a tick that the operator cannot see.
    if (sequential)
        m_preflight->UntickForSequentialPrint();
    m_preflight->ShowPreflightPanel(!sequential);
}

void VirtualPrinterDialog::ShowRefusal(const wxString& text)
{
    ShowMessage(this, text, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR);
}

// Stops at the first refusal, but members are written along the way. After a false result
// m_queueType and m_printerName may already hold the refused input, so use them only after true.
bool VirtualPrinterDialog::StoreSettingsFromWindow()
{
    m_queueType = m_jobActionChoice->GetStringSelection();
    if (m_queueType.empty())
    {
        ShowRefusal(_("Please Queue type"));
        return false;
    }
    if (m_queueType == _("Sequential Print") && m_vpManager && m_vpManager->IsStrictPrintEnabled())
        m_queueType = _("Strict Print");
    m_printerName = m_printerNameCtrl->GetValue();
    if (m_printerName.empty())
    {
        ShowRefusal(_("Please enter Virtual Printer name"));
        return false;
    }
    if (m_printerName.length() > MaximumPrinterNameLength)
    {
        ShowRefusal(_("Virtual Printer name exceeds allowed length. Please enter a different name."));
        m_printerNameCtrl->SetFocus();
        m_printerNameCtrl->SetInsertionPointEnd();
        return false;
    }
    // Skipped for an edit: the printer already exists under this name, so the duplicate test would
    // refuse every edit.
    if (m_settings.mode != OperationMode::Edit)
    {
        if (IsSystemAttribute(m_printerName))
        {
            ShowRefusal(_("The names Hold, Print, Direct and Sequential cannot be used for Virtual Printers. "
                          "Choose a different name."));
            return false;
        }
        if (IsDuplicate(m_printerName))
        {
            ShowRefusal(_("Virtual Printer name exists. Please choose different name."));
            return false;
        }
    }
    m_description = m_descriptionCtrl->GetValue();
    m_options->Store();
    if (!m_isIPDS)
        m_preflight->UpdatePreflightData();
    // Has to come before WriteAnalyticsData(), which takes a job-preset name that is still set to
    // mean a server preset.
    UpdateJobPresetData();
    return true;
}

void VirtualPrinterDialog::OnOK(wxCommandEvent&)
{
    // The event is not skipped, so the toolkit does not close the dialog by itself. After a
    // refusal it stays open with the input in place.
    if (!StoreSettingsFromWindow())
        return;
    WriteAnalyticsData();
    AcceptModal(*this);
}

// Reports an option only if it is supported, enabled or shown, so a missing property differs from
// "No". For an IPDS printer just the first two properties are sent. A copied printer is reported
// as created.
void VirtualPrinterDialog::WriteAnalyticsData() const
{
    const auto yesNo = [](bool yes) { return wxString(yes ? "Yes" : "No"); };
    std::map<wxString, wxString> properties{{"isIPDS", yesNo(m_isIPDS)}, {"serverPreset", yesNo(!m_jobPresetName.empty())}};
    if (!m_isIPDS)
    {
        if (m_options->QuickSetSupported())
            properties["norvoQuickSet"] = yesNo(m_options->quickSet.empty());
        if (m_options->PrelynSupported())
            properties["prelyn"] = yesNo(m_options->GetPrelynStatus());
        if (m_vpManager && m_vpManager->IsServerHFVPPreflightEnable())
            properties["preflight"] = yesNo(m_preflight->status.IsSameAs("true", false));
        if (m_options->RoutaShown())
        {
            bool ticked = false;
            wxString id, name;
            GetRoutaInfo(ticked, id, name);
            // A ticked box without a complete workflow counts as "No": both the id and the name
            // must be there.
            properties["routa"] = yesNo(ticked && !id.empty() && !name.empty());
        }
    }
    VyrAnalytics::SendAnalyticsData(
        m_settings.mode == OperationMode::Edit ? "Edit Virtual Printer" : "Create Virtual Printer", properties,
        {"Virtual Printers"});
}

// Job settings

void VirtualPrinterDialog::SetJobProperties(const Texts& keys, const Texts& values, const Texts& lockedKeys)
{
    m_settings.keys = keys;
    m_settings.values = values;
    m_settings.lockedKeys = lockedKeys;
}

void VirtualPrinterDialog::SetImposeProperties(const Texts& keys, const Texts& values)
{
    m_settings.imposeKeys = keys;
    m_settings.imposeValues = values;
}

// Puts "Define..." at index 0 and "Factory Default" at 1, with the sorted server presets after
// them. EnsureCustomEntry() relies on these two places.
void VirtualPrinterDialog::InitializePresetCombo()
{
    if (!m_jobPresetChoice)
        return;
    m_jobPresetChoice->Clear();
    m_jobPresetChoice->Append(_("Define..."));
    m_jobPresetChoice->Append(_("Factory Default"));
    m_jobPresetChoice->SetSelection(1);
    if (m_vpManager && m_vpManager->IsServerKeyEnabled("JOB_PRESET") && m_jobPresetsManager)
    {
        std::vector<wxString> names;
        m_jobPresetsManager->GetPresetNamesList(names, false, {}, true);
        std::ranges::stable_sort(names, SortWxString);
        for (const wxString& name : names)
            m_jobPresetChoice->Append(name);
        if (!m_jobPresetName.empty())
        {
            // Replaces the untranslated text with the translated one, which is how the entry reads
            // in the list.
            if (m_jobPresetName.IsSameAs("Define...", false))
                m_jobPresetName = _("Define...");
            m_jobPresetChoice->SetStringSelection(m_jobPresetName);
        }
    }
    // A new printer with factory settings keeps the selection made above. m_lastJobPresetName then
    // stays as it was, and ChooseLastJobPresetAgain() falls back to "Factory Default" if it is
    // empty.
    if (m_settings.mode != OperationMode::New || !m_factory)
        UpdatePresetLabel();
}

// Index 2 is the place right after the two fixed entries, so they must be in the list already. The
// search ignores case, and repeated calls add no second entry.
void VirtualPrinterDialog::EnsureCustomEntry()
{
    if (m_jobPresetChoice->FindString(_("Custom"), false) == wxNOT_FOUND)
        m_jobPresetChoice->Insert(_("Custom"), 2);
}

// Derives the shown label from m_settings: a server preset by its name, untouched defaults as
// "Factory Default", and the rest as "Custom". It also records the label as the one to return to
// after a cancelled "Define...".
void VirtualPrinterDialog::UpdatePresetLabel()
{
    if (!m_jobPresetChoice)
        return;
    // Imposition settings of its own make a printer custom as much as job properties do.
    const bool noImposition = m_settings.imposeKeys.empty();
    if (m_settings.IsServerPreset())
    {
        if (const int custom = m_jobPresetChoice->FindString(_("Custom"), false); custom != wxNOT_FOUND)
            m_jobPresetChoice->Delete(custom);
        // The name is trimmed before it is compared and selected. One made of blanks becomes empty
        // and ends as "Custom" below, provided there are settings at all.
        m_jobPresetName = m_settings.GetServerPresetName().Strip(wxString::both);
        // A server preset may itself be called "Custom". The entry deleted just above is then
        // needed again, or the selection would find nothing.
        if (m_jobPresetName.IsSameAs(_("Custom"), false))
            EnsureCustomEntry();
    }
    else if (m_settings.IsFactoryDefault() && noImposition)
        m_jobPresetName = _("Factory Default");
    else
    {
        EnsureCustomEntry();
        m_jobPresetName = _("Custom");
    }
    // Overrides the cases above: with neither job properties nor imposition settings there is
    // nothing to name, even if m_settings reports a server preset.
    if (m_settings.keys.empty() && noImposition)
        m_jobPresetName = _("Factory Default");
    else if (m_jobPresetName.empty())
    {
        EnsureCustomEntry();
        m_jobPresetName = _("Custom");
    }
    m_lastJobPresetName = m_jobPresetName;
    m_jobPresetChoice->SetStringSelection(m_jobPresetName);
}

void VirtualPrinterDialog::OnSelectChoiceJobPreset(wxCommandEvent&)
{
    // Any new choice, "Define..." included, first drops the settings that came from the
    // job-properties window.
    m_settings.ForgetJobProperties();
    m_jobPresetName = m_jobPresetChoice->GetStringSelection();
    if (m_jobPresetName.IsSameAs(_("Define..."), false))
    {
        // Keeps the operator from choosing again before the queued event is served.
        // LaunchJPHelper() enables the choice once more after OK, a cancel or an exception.
        // m_lastJobPresetName is left alone here, so the earlier choice can come back.
        m_jobPresetChoice->Disable();
        QueueEvent(new wxCommandEvent(cnEVENT_LAUNCHJP, GetId()));
    }
    else
        m_lastJobPresetName = m_jobPresetName;
    EnableOkButton();
}

void VirtualPrinterDialog::OnJobSettingsClicked(wxCommandEvent&)
{
    LaunchJPHelper(0);
}

// Needs the preset choice to exist, since each outcome except wxID_ABORT works on it. After
// wxID_ABORT the dialog's controls are left untouched.
int VirtualPrinterDialog::LaunchJPHelper(long defaultTab)
{
    m_settings.printerName = m_printerNameCtrl->GetValue();
    m_settings.printerName.Trim(true);
    int result = wxID_CANCEL;
    try
    {
        result = m_settings.Launch(defaultTab, IsModal() ? this : nullptr);
    }
    catch (...)
    {
        // The window did not open, as when the server refused what it reads while another operator held its
        // file: the choice is given back as after a cancel, and the refusal goes on to be told.
        ChooseLastJobPresetAgain();
        throw;
    }
    if (result == wxID_ABORT)
        return result;
    if (result == wxID_OK)
    {
        EnableOkButton();
        // The edited settings may now amount to another entry, for example "Custom" where "Draft"
        // was shown, so the label is worked out anew.
        UpdatePresetLabel();
        m_jobPresetChoice->Enable();
    }
    else
    {
        ChooseLastJobPresetAgain();
    }
    return result;
}

// "Define..." is an action and no setting, so it is never restored; it and an empty name both give
// "Factory Default".
void VirtualPrinterDialog::ChooseLastJobPresetAgain()
{
    if (m_lastJobPresetName.empty() || m_lastJobPresetName.IsSameAs(_("Define..."), false))
        m_lastJobPresetName = _("Factory Default");
    m_jobPresetChoice->SetStringSelection(m_lastJobPresetName);
    m_jobPresetName = m_lastJobPresetName;
    m_jobPresetChoice->Enable();
}

void VirtualPrinterDialog::UpdateJobPresetData()
{
    if (!m_vpManager || !m_vpManager->IsServerKeyEnabled("JOB_PRESET"))
        return;
    // Kept because the name may be cleared next, while the factory reset below still has to know
    // what was chosen.
    const wxString chosen = m_jobPresetName;
    // After this a name remains only for a server preset taken as it is. "Draft" stays, but is
    // cleared if its settings came from the job-properties window; "Custom" and "Factory Default"
    // are always cleared.
    if (m_jobPresetName.IsSameAs(_("Custom"), false) || m_jobPresetName.IsSameAs(_("Define..."), false) ||
        m_jobPresetName.IsSameAs(_("Factory Default"), false) || m_settings.FromJobProperties())
        m_jobPresetName.clear();
    if (chosen.IsSameAs(_("Factory Default"), false))
    {
        // The reset compares with the printer the name field names, also when no "Define..." round trip
        // has named it yet.
        m_settings.printerName = m_printerNameCtrl->GetValue();
        m_settings.printerName.Trim(true);
        m_settings.ResetJPToDefault();
    }
}

// Options and preflight

void VirtualPrinterDialog::SetQuickSet(const wxString& quickSet)
{
    m_options->quickSet = quickSet;
}

wxString VirtualPrinterDialog::GetQuickSet() const
{
    return m_options->quickSet;
}

void VirtualPrinterDialog::SetPrelynRule(const wxString& key)
{
    m_options->prelynRule = key;
}

wxString VirtualPrinterDialog::GetPrelynRule() const
{
    return m_options->prelynRule;
}

void VirtualPrinterDialog::SetPrelynStatus(const bool& on)
{
    m_options->SetPrelynStatus(on);
}

bool VirtualPrinterDialog::GetPrelynStatus() const
{
    return m_options->GetPrelynStatus();
}

void VirtualPrinterDialog::GetRoutaInfo(bool& ticked, wxString& workflowId, wxString& workflowName) const
{
    m_options->GetRoutaInfo(ticked, workflowId, workflowName);
}

wxString VirtualPrinterDialog::GetPreflightStatus() const
{
    return m_preflight->status;
}

void VirtualPrinterDialog::SetPreflightStatus(const wxString& status)
{
    m_preflight->status = status;
}

wxString VirtualPrinterDialog::GetPreflightRuleFile() const
{
    return m_preflight->ruleFile;
}

void VirtualPrinterDialog::SetPreflightRuleFile(const wxString& path)
{
    m_preflight->ruleFile = path;
}

wxString VirtualPrinterDialog::GetPreflightActionOnError() const
{
    return m_preflight->actionOnError;
}

void VirtualPrinterDialog::SetPreflightActionOnError(const wxString& action)
{
    m_preflight->actionOnError = action;
}

wxString VirtualPrinterDialog::GetPdfPreflightProfile() const
{
    return m_preflight->pdfProfile;
}

void VirtualPrinterDialog::SetPdfPreflightProfile(const wxString& profile)
{
    m_preflight->pdfProfile = profile;
}

// Prelyn values are taken from the record only as far as the server supports them; otherwise the
// dialog keeps what it has. The Routa name is stored first because ShowRouta() is given it.
void VirtualPrinterDialog::InitializeSettings(const VirtualPrinterData& record)
{
    if (m_options->PrelynSupported())
    {
        m_options->SetPrelynStatus(record.GetPrelynStatus());
        if (m_options->PrelynRuleEnabled())
            m_options->prelynRule = record.GetPrelynRule();
    }
    m_preflight->SelectPdfProfile();
    m_options->routaWorkflowName = record.GetValue("routaWorkflowName");
    m_options->routaWorkflowId = record.GetValue("ZqRoutaWorkFlowID");
    // The record holds the flag as text. "true" in upper or lower case shows Routa as ticked,
    // while an empty or different text does not.
    m_options->ShowRouta(record.GetValue("routa").IsSameAs("true", false), m_options->routaWorkflowName);
}

// Writes nothing when Prelyn is unsupported, so the record keeps its earlier values. The other
// options are not written here; the caller reads them through the getters.
void VirtualPrinterDialog::FillSettings(VirtualPrinterData& record) const
{
    if (!m_options->PrelynSupported())
        return;
    record.SetPrelynStatus(m_options->GetPrelynStatus());
    if (m_options->PrelynRuleEnabled())
        record.SetPrelynRule(m_options->prelynRule);
}

void VirtualPrinterDialog::OnPreflightAppClosed(wxCommandEvent&)
{
    m_preflight->OnPreflightAppClosed();
}
