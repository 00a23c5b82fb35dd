/*
 * Builds the calibrator's dialogs on a common base that talks to the server and keeps its last
 * good answer as the state. The base constructor reads that state first, so the derived
 * constructors can fill their controls from State(), add their rows and call Finish() last. Later
 * requests go through Ask(), which either replaces the state or shows why it could not. Two of the
 * dialogs send theirs from TransferDataFromWindow(), which wxDialog calls on OK, and a false
 * result keeps the dialog open; the management dialog sends its own from the Reset button.
 */
#include "CalibratorDialogs.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/JsonTexts.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/CalibratorManager.h>

#include <wx/button.h>

namespace
{

/// The id by which the device center finds a dialog, to end it when the server goes.
constexpr int DialogId = 4038;
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 260;
// The columns of the management dialog add up to 130 + 200 + 150 + 80 = 560, which leaves 20 to
// spare.
const wxSize ListSize(580, 170);
constexpr int LongestValidity = 365;

wxButton* NewDefaultButton(wxWindow* dialog, const wxString& label)
{
    // wxID_OK makes wxDialog validate, call TransferDataFromWindow() and close only if that gives
    // true.
    auto* button = new wxButton(dialog, wxID_OK, label);
    button->SetDefault();
    button->SetFocus();
    return button;
}

wxStaticText* NewValue(wxWindow* dialog, const wxString& text)
{
    // Doubles each ampersand, so that a set or server called "A&B" is shown as such and not with a
    // mnemonic.
    return new wxStaticText(dialog, wxID_ANY, wxControl::EscapeMnemonics(text));
}

} // namespace

CalibratorDialog::CalibratorDialog(wxWindow* parent, const wxString& title, CalibratorLink link)
    : wxDialog(parent, DialogId, title), m_link(std::move(link)),
      m_unplacedForm(std::make_unique<wxFlexGridSizer>(2, FromDIP(wxSize(Margin, Gap)))), m_form(m_unplacedForm.get()),
      m_failure(NewValue(this, {}))
{
    SetBackgroundColour(GetTheme("Dialog").background);
    m_failure->SetForegroundColour(GetTheme("Dialog").alertText);
    m_form->AddGrowableCol(1);

    wxStaticText* server = NewValue(this, m_link.serverName);
    server->SetFont(GetTheme("Dialog").headingFont);
    server->SetMinSize({FromDIP(FieldWidth), wxDefaultCoord});
    AddRow(_("Server:"), server);
    // Needs m_failure, which the initialisers have made. If the read fails, the state stays null
    // and the dialog still opens, with empty choices and the failure line.
    Ask(CalibrationAction::Read, {}, _("The server cannot be reached, or refuses the login."));
}

bool CalibratorDialog::Ask(const char* action, Json::Value request, const wxString& failure)
{
    request["Action"] = action;
    const Json::Value answer = m_link.ask(std::move(request));
    // A server that says why it refused is reachable: the operator reads the reason, not a failed login.
    const wxString reason = answer.isObject() ? TextOf(answer[CalibrationAction::Refused]) : wxString();
    // False for a null answer and for one that gives a reason; the earlier state then stays in
    // place.
    const bool taken = answer && reason.empty();
    wxString told;
    // Replaces the whole state, so a reference taken from State() before a request must not be
    // used after it.
    if (taken)
        m_state = answer;
    else if (reason.empty())
        told = failure;
    else
        told = action == std::string_view(CalibrationAction::Read) ? reason : failure + ' ' + reason;
    // After a success the text is empty, which clears the failure of an earlier try.
    m_failure->SetLabelText(told);
    Layout();
    return taken;
}

wxString CalibratorDialog::StatusOf(const wxString& set) const
{
    // The lookup is on a const value, so a set without a record gives null and adds nothing to the
    // state.
    const Json::Value& record = m_state["Records"][set.utf8_string()];
    if (!record)
        return _("Never");

    const wxDateTime time(static_cast<time_t>(record["Time"].asInt64()));
    const wxString date = AppsUtils::FormatDateTime(time);
    // Counts calendar days: with 30 valid days, a calibration of 1 March at 10:00 counts as
    // expired once 31 March, 10:00 has passed.
    const bool expired =
        time + wxDateSpan::Days(m_state["Preferences"]["ValidDays"].asInt()) < wxDateTime::Now();
    return expired ? wxString::Format(_("%s (expired)"), date) : date;
}

void CalibratorDialog::AddRow(const wxString& caption, wxWindow* control)
{
    wxStaticText* label = NewValue(this, caption);
    label->SetForegroundColour(GetTheme("Dialog").secondaryText);
    // The control was made before its caption, so the caption has to be moved ahead of it in the
    // tab order.
    label->MoveBeforeInTabOrder(control);
    m_form->Add(label, wxSizerFlags().CentreVertical());
    m_form->Add(control, wxSizerFlags().Expand());
}

wxChoice* CalibratorDialog::AddChoice(const wxString& caption, const Json::Value& entries)
{
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, TextsOf(entries));
    if (!choice->IsEmpty())
        choice->SetSelection(0);
    AddRow(caption, choice);
    return choice;
}

wxChoice* CalibratorDialog::AddMethodChoice()
{
    wxChoice* choice = AddChoice(_("Measure with:"), State()["Methods"]);
    // A preferred method that is not among the entries changes nothing, and the first entry stays
    // selected.
    choice->SetStringSelection(TextOf(State()["Preferences"]["Method"]));
    return choice;
}

// Call it once, after the last AddRow(): it gives the form away and fits the dialog to what is
// there.
void CalibratorDialog::Finish(std::initializer_list<wxWindow*> buttons, wxWindow* list)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* button : buttons)
        row->Add(button, wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // From here the sizer owns the form; m_form still points to it.
    column->Add(m_unplacedForm.release(), wxSizerFlags().Expand());
    if (list)
        column->Add(list, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(Gap)));
    column->Add(m_failure, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(Gap / 2)));
    column->Add(row, wxSizerFlags().Right());

    auto* padded = new wxBoxSizer(wxVERTICAL);
    padded->Add(column, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Margin)));
    SetSizerAndFit(padded);
    CentreOnParent();
}

CalibrateDialog::CalibrateDialog(wxWindow* parent, const wxString& title, CalibratorLink link,
                                 const wxString& jobId)
    : CalibratorDialog(parent, title, std::move(link)), m_jobId(jobId)
{
    if (!jobId.empty())
        AddRow(_("Job:"), NewValue(this, jobId));
    m_set = AddChoice(_("Calibration set:"), State()["Sets"]);
    m_method = AddMethodChoice();

    wxStaticText* status = NewValue(this, StatusOf(m_set->GetStringSelection()));
    AddRow(_("Last calibration:"), status);
    m_set->Bind(wxEVT_CHOICE,
                [this, status](wxCommandEvent& event) { status->SetLabelText(StatusOf(event.GetString())); });

    wxButton* calibrate = NewDefaultButton(this, _("Calibrate"));
    // Without sets, as after a failed read, there is nothing to calibrate and only Cancel is left.
    calibrate->Enable(!m_set->IsEmpty());
    Finish({calibrate, new wxButton(this, wxID_CANCEL, _("Cancel"))});
}

bool CalibrateDialog::TransferDataFromWindow()
{
    Json::Value request;
    request["Set"] = JsonOf(m_set->GetStringSelection());
    request["Method"] = JsonOf(m_method->GetStringSelection());
    request["Job"] = JsonOf(m_jobId);
    return Ask(CalibrationAction::Record, request, _("The calibration could not be saved."));
}

CalibrationManagementDialog::CalibrationManagementDialog(wxWindow* parent, CalibratorLink link)
    : CalibratorDialog(parent, _("Manage Calibrations"), std::move(link))
{
    const std::pair<wxString, int> columns[] = {
        {_("Calibration set"), 130}, {_("Last calibration"), 200}, {_("Measured with"), 150}, {_("By"), 80}};
    m_list = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(ListSize),
                                    wxDV_SINGLE | wxBORDER_THEME);
    for (const auto& [title, width] : columns)
        m_list->AppendTextColumn(title, wxDATAVIEW_CELL_INERT, FromDIP(width));

    m_reset = new wxButton(this, wxID_ANY, _("Reset"));
    m_reset->Bind(wxEVT_BUTTON, &CalibrationManagementDialog::OnReset, this);
    // Asked again whenever the toolkit updates its controls, so the button follows both the
    // selection and a new state without further calls.
    m_reset->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(State()["Records"].isMember(SelectedSet()));
    });
    Refill();
    Finish({m_reset, new wxButton(this, wxID_CANCEL, _("Close"))}, m_list);
}

void CalibrationManagementDialog::Refill()
{
    m_list->DeleteAllItems();
    for (const wxString& set : TextsOf(State()["Sets"]))
    {
        const Json::Value& record = State()["Records"][set.utf8_string()];
        wxVector<wxVariant> row;
        // The order must match the columns that the constructor adds, and SelectedSet() reads the
        // set from the first one.
        for (const wxString& text : {set, StatusOf(set), TextOf(record["Method"]), TextOf(record["User"])})
            row.push_back(text);
        m_list->AppendItem(row);
    }
}

std::string CalibrationManagementDialog::SelectedSet() const
{
    const int row = m_list->GetSelectedRow();
    return row == wxNOT_FOUND ? std::string() : m_list->GetTextValue(row, 0).utf8_string();
}

void CalibrationManagementDialog::OnReset(wxCommandEvent&)
{
    Json::Value request;
    request["Set"] = SelectedSet();
    // A refusal leaves the state as it was, so the list needs no refill.
    if (Ask(CalibrationAction::Reset, request, _("The calibration could not be reset.")))
        Refill();
}

CalibratorPreferencesDialog::CalibratorPreferencesDialog(wxWindow* parent, CalibratorLink link)
    : CalibratorDialog(parent, _("Calibrator Preferences"), std::move(link)), m_method(AddMethodChoice()),
      m_validDays(new wxSpinCtrl(this))
{
    // The range comes before the value: a wxSpinCtrl starts out with 0 to 100, which would hold a
    // stored 180 down to 100.
    m_validDays->SetRange(1, LongestValidity);
    m_validDays->SetValue(State()["Preferences"]["ValidDays"].asInt());
    AddRow(_("Days until expiry:"), m_validDays);
    Finish({NewDefaultButton(this, _("OK")), new wxButton(this, wxID_CANCEL, _("Cancel"))});
}

bool CalibratorPreferencesDialog::TransferDataFromWindow()
{
    Json::Value request;
    request["Method"] = JsonOf(m_method->GetStringSelection());
    request["ValidDays"] = m_validDays->GetValue();
    return Ask(CalibrationAction::Prefer, request, _("The preferences could not be saved."));
}
