/*
 * Edits the alignment values of one tray and sends them to the server. Initialize has to run at
 * each showing: it copies the tray into m_tray, which serves as the last known state that the
 * fields are compared with. ApplyValues checks the fields, sends them and moves m_tray forward on
 * success. Printing the verification page and closing both pass through VerifyApplyChanges first,
 * so pending edits are offered for saving before either goes on.
 */
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentSettingDlg.h"

#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentCustomPanel.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayPageLayout.h"
#include "UIPlugins/General/ToolsAndUtilities/TrayRules.h"
#include "controls/DialogLayout.h"
#include "main/ViruviZuzeviView.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNTextCtrl.h>

#include <wx/stattext.h>
#include <wx/valtext.h>

#include <algorithm>
#include <ranges>

namespace
{

constexpr int ResetId = 3507;
constexpr int ApplyId = 3508;

constexpr int FieldWidth = 30;
constexpr int LabelGap = 4;
constexpr int SideGap = 32;

using DialogSpacing::Gap;
using DialogSpacing::Margin;

wxString Caption()
{
    return _("Tray Alignment");
}

/// Lets only digits be typed.
wxTextValidator GetNumericValidator()
{
    // The numeric filter also admits signs, exponents and decimal separators, so these are
    // excluded by character.
    wxTextValidator validator(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes("+-eE.,");
    return validator;
}

} // namespace

// Reset puts every field at half the maximum, rounded down: a maximum of 31 would give "15".
TrayAlignmentSettingPanel::TrayAlignmentSettingPanel(wxDialog* parent, Session* session)
    : wxPanel(parent), m_dialog(*parent), m_tools(session->Get<ToolsnUtilitiesManager>()),
      m_maximum(LargestAlignmentValue(session->GetServerFeatureList()->IsFinerTrayAlignmentSupported())),
      m_resetText(std::to_string(m_maximum / 2))
{
    BuildDialog();
    m_apply->Disable();
    m_reset->Disable();

    // Text events of the fields travel up to this panel, so one handler serves them all.
    Bind(wxEVT_TEXT, &TrayAlignmentSettingPanel::OnAdjust, this);
    Bind(wxEVT_BUTTON, &TrayAlignmentSettingPanel::OnReset, this, ResetId);
    Bind(wxEVT_BUTTON, &TrayAlignmentSettingPanel::OnPrintPage, this, wxID_OK);
    m_apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyValues(); });
    // Calls this class's own Close. The click is not skipped; if it went on to the dialog, its
    // Cancel handler would call Close a second time.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CANCEL);
}

void TrayAlignmentSettingPanel::BuildDialog()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 _("Follow instructions on the test page and enter the values below:")),
                wxSizerFlags().Border(wxBOTTOM, FromDIP(Margin)));
    const TitledBox box = AddTitledBox(this, *column, _("Adjustment settings"));

    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    sides->Add(CreateSideGroup(box.panel, _("Side1"), 0));
    sides->Add(FromDIP(SideGap), 0, 1);
    // The second side's fields start at ValuesPerSide, so that a field and its entry in
    // stTrayInfo::values share one index.
    m_secondSide = CreateSideGroup(box.panel, _("Side2"), stTrayInfo::ValuesPerSide);
    sides->Add(m_secondSide);
    box.content->Add(sides, wxSizerFlags(1).Expand());

    m_reset = new wxButton(box.panel, ResetId, _("Reset"));
    m_apply = new wxButton(box.panel, ApplyId, _("Apply"));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_reset, wxSizerFlags().Border(wxRIGHT, FromDIP(Gap)));
    buttons->Add(m_apply);
    box.content->Add(buttons, wxSizerFlags().Right().Border(wxTOP, FromDIP(Margin)));

    LayOutTrayPage(*this, column, CreateBottomPanel());
}

wxPanel* TrayAlignmentSettingPanel::CreateSideGroup(wxWindow* parent, const wxString& name, size_t firstField)
{
    auto* group = new wxPanel(parent);
    group->SetBackgroundColour(parent->GetBackgroundColour());
    // The controls are created in the order A, B, C, which is also the order in which the Tab key
    // visits them.
    wxSizer* left = CreateLabeledTextControl(group, firstField, "A", wxVERTICAL);
    wxSizer* bottom = CreateLabeledTextControl(group, firstField + 1, "B", wxHORIZONTAL);
    wxSizer* right = CreateLabeledTextControl(group, firstField + 2, "C", wxVERTICAL);
    auto* sheet = new TrayAlignmentCustomPanel(name, GetBitmapResource("sheet_alignment.png"),
                                               GetBitmapResource("sheet_alignment_disabled.png"), group);

    // Each field stands beside the scale that it is read from.
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(Gap, Gap)));
    const wxSizerFlags centred = wxSizerFlags().Centre();
    grid->Add(left, centred);
    grid->Add(sheet, centred);
    grid->Add(right, centred);
    // Fills the cell under the left field, so that the bottom field lands under the sheet.
    grid->AddSpacer(0);
    grid->Add(bottom, centred);
    group->SetSizer(grid);
    return group;
}

wxSizer* TrayAlignmentSettingPanel::CreateLabeledTextControl(wxWindow* parent, size_t field,
                                                             const wxString& label, wxOrientation orientation)
{
    auto* caption = new wxStaticText(parent, wxID_ANY, label);
    caption->SetFont(GetTheme("Dialog").labelFont);
    auto* control = new CNTextCtrl(parent, FirstFieldId + static_cast<int>(field), {}, wxDefaultPosition,
                                   {FromDIP(FieldWidth), wxDefaultCoord}, wxTE_CENTRE, GetNumericValidator());
    // The length is the number of digits of the maximum, such as 2 for 31. A value of 45 could
    // still be typed then, so the range is checked before applying.
    control->SetMaxLength(std::to_string(m_maximum).size());
    m_fields.at(field) = control;

    auto* sizer = new wxBoxSizer(orientation);
    sizer->Add(caption, wxSizerFlags().Centre());
    sizer->AddSpacer(FromDIP(LabelGap));
    sizer->Add(control, wxSizerFlags().Centre());
    // As much room after the field as the label takes before it keeps the field in line with the sheet.
    sizer->AddSpacer(FromDIP(LabelGap));
    sizer->Add(caption->GetBestSize().x, caption->GetBestSize().y);
    return sizer;
}

wxPanel* TrayAlignmentSettingPanel::CreateBottomPanel()
{
    wxPanel* footer = NewFooter(this);
    AddFooterButton(footer, PreviousId, _("Previous"));
    m_verify = AddFooterButton(footer, wxID_OK, _("Print Verification Page"));
    AddFooterButton(footer, wxID_CANCEL, _("Close"));
    return footer;
}

void TrayAlignmentSettingPanel::Initialize(const wxString& trayName, const wxString& paperName,
                                           bool alignForDuplex)
{
    // When the tray is not found, m_tray is empty and Apply, Reset and the verification page are
    // disabled.
    m_tray = FindTray(m_tools, trayName);
    if (m_tray)
    {
        // The choice from the first page is kept in the copy, from where applying and printing
        // take it.
        m_tray->duplex = alignForDuplex;
        m_paperKey = PaperKey(*m_tray, paperName);
        // ChangeValue sends no text event, so the buttons are not updated from half-filled fields
        // but once, below.
        for (size_t field = 0; field < m_fields.size(); ++field)
            m_fields[field]->ChangeValue(std::to_string(m_tray->values[field]));
        m_secondSide->Enable(alignForDuplex);
        m_canVerify = m_canVerify && m_tools->IsCheckAlignmentEnabled();
    }
    UpdateButtons();
    m_verify->Enable(m_tray && m_canVerify);
    m_verify->SetDefault();
    m_verify->SetFocus();
    Refresh();
}

bool TrayAlignmentSettingPanel::CheckAlignmentValues()
{
    const auto isInvalid = [this](const CNTextCtrl* field) {
        return !IsValidAlignment(field->GetValue(), m_maximum);
    };
    if (std::ranges::none_of(m_fields, isInvalid))
        return true;

    ShowError(this, wxString::Format(_("The value must be between %d and %d."), 0, m_maximum), Caption());
    if (ServerHasGone())
        return false;

    // Invalid fields get the reset value, and the valid ones keep what was typed. SetValue sends a
    // text event, which updates the buttons. With several invalid fields, the focus ends on the
    // last.
    for (CNTextCtrl* field : m_fields | std::views::filter(isInvalid))
    {
        field->SetValue(m_resetText);
        field->SetFocus();
        field->SelectAll();
    }
    return false;
}

bool TrayAlignmentSettingPanel::ApplyValues()
{
    if (!m_tray || !CheckAlignmentValues())
        return false;

    // The edits go into a copy, so after a refusal m_tray still holds the old values and the
    // fields still count as modified. The values of a disabled second side are sent along too.
    stTrayInfo adjusted = *m_tray;
    for (size_t field = 0; field < m_fields.size(); ++field)
        adjusted.values[field] = static_cast<int>(AlignmentNumber(m_fields[field]->GetValue()));
    if (!m_tools->SetAlignmentValues(adjusted, m_paperKey))
    {
        ShowError(this, _("The server did not accept the adjusted values."), Caption());
        return false;
    }

    m_tray = adjusted;
    UpdateButtons();
    return true;
}

// Declining counts as NothingApplied, so the caller goes on with the server's values unchanged.
// Failed means that the user wanted to save but could not, and the callers stop there.
TrayAlignmentSettingPanel::Outcome TrayAlignmentSettingPanel::VerifyApplyChanges()
{
    // IsThisEnabled looks at the button's own state and ignores that of its parents.
    if (!m_apply->IsThisEnabled() ||
        !Confirm(this, _("Do you want to apply changes to the adjusted values?"), Caption(), wxICON_WARNING))
        return Outcome::NothingApplied;
    return ApplyValues() ? Outcome::Applied : Outcome::Failed;
}

// Needs a tray in m_tray. An empty field counts as modified, so Apply is available and the check
// can then report it.
bool TrayAlignmentSettingPanel::IsModified(size_t field) const
{
    const wxString text = m_fields[field]->GetValue();
    return text.empty() || AlignmentNumber(text) != m_tray->values[field];
}

bool TrayAlignmentSettingPanel::CheckApplyStatus() const
{
    // The tray is tested first because IsModified reads from it.
    return m_tray && std::ranges::any_of(std::views::iota(size_t{0}, m_fields.size()),
                                         [this](size_t field) { return IsModified(field); });
}

bool TrayAlignmentSettingPanel::CheckResetStatus() const
{
    return m_tray && std::ranges::any_of(m_fields, [this](const CNTextCtrl* field) {
               return field->GetValue() != m_resetText;
           });
}

void TrayAlignmentSettingPanel::UpdateButtons()
{
    m_apply->Enable(CheckApplyStatus());
    m_reset->Enable(CheckResetStatus());
}

void TrayAlignmentSettingPanel::OnAdjust(wxCommandEvent& event)
{
    UpdateButtons();
    event.Skip();
}

void TrayAlignmentSettingPanel::OnReset(wxCommandEvent&)
{
    // No text events are sent here, so both buttons are set by hand. Apply is enabled even if the
    // reset values equal those of the tray.
    for (CNTextCtrl* field : m_fields)
        field->ChangeValue(m_resetText);
    m_apply->Enable();
    m_reset->Disable();
}

void TrayAlignmentSettingPanel::OnPrintPage(wxCommandEvent&)
{
    // Pending changes are dealt with before printing, so that the page can show them. The server
    // is asked about last, since it may go away while a message is open.
    if (!m_tray || VerifyApplyChanges() == Outcome::Failed || ServerHasGone())
        return;

    const bool printed = m_tools->PrintAlignmentConfirmationPage(m_tray->key, m_tray->duplex, m_paperKey);
    if (ViruviZuzeviView* window = ViruviZuzeviView::Current())
    {
        window->ShowPrintPageMsgBox(printed ? _("Tray Alignment confirmation page was sent to printer.")
                                            : _("Failed to print Tray Alignment confirmation page!"),
                                    ViruviZuzeviView::PrintMessageMilliseconds, this);
    }
}

// A failed save keeps the page open for correction. After a successful one the user is told about
// held jobs before the dialog ends.
void TrayAlignmentSettingPanel::Close()
{
    const Outcome outcome = VerifyApplyChanges();
    if (outcome == Outcome::Failed)
        return;

    if (outcome == Outcome::Applied)
    {
        ShowMessage(
            this,
            _("Jobs already processed and held must be re-processed to reflect your latest adjustments."),
            Caption(), wxOK | wxICON_NONE);
        if (ServerHasGone())
            return;
    }
    // EndModal is valid only for a dialog that is running modally.
    if (m_dialog.IsModal())
        m_dialog.EndModal(wxID_CANCEL);
}
