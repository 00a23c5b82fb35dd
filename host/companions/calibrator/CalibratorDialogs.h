#pragma once

#include <json/value.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

/// The way to one server: the program's through the server port, the bundle's through its manager. It answers
/// as CalibratorManager::AnswerCalibrator() does.
struct CalibratorLink
{
    wxString serverName;
    std::function<Json::Value(Json::Value request)> ask;
};

/// What the calibrator's dialogs share: the server's state, a form, a line for failures and the buttons.
class CalibratorDialog : public wxDialog
{
protected:
    CalibratorDialog(wxWindow* parent, const wxString& title, CalibratorLink link);

    /// Sends a request and takes over the new state. When the server refuses, the dialog shows `failure`.
    bool Ask(const char* action, Json::Value request, const wxString& failure);
    const Json::Value& State() const { return m_state; }
    /// When a set was calibrated, and whether that has expired.
    wxString StatusOf(const wxString& set) const;

    void AddRow(const wxString& caption, wxWindow* control);
    wxChoice* AddChoice(const wxString& caption, const Json::Value& entries);
    /// The measuring methods, with the preferred one chosen.
    wxChoice* AddMethodChoice();
    /// Lays the dialog out, with `list` below the form if there is one.
    void Finish(std::initializer_list<wxWindow*> buttons, wxWindow* list = nullptr);

private:
    const CalibratorLink m_link;
    Json::Value m_state;
    /// The dialog's until Finish() lays it out: a dialog whose making the server cut off takes it along.
    std::unique_ptr<wxFlexGridSizer> m_unplacedForm;
    wxFlexGridSizer* m_form;
    wxStaticText* m_failure;
};

/// Calibrates one set, for a job if `jobId` is not empty.
class CalibrateDialog : public CalibratorDialog
{
public:
    CalibrateDialog(wxWindow* parent, const wxString& title, CalibratorLink link, const wxString& jobId = {});
    bool TransferDataFromWindow() override;

private:
    const wxString m_jobId;
    wxChoice* m_set;
    wxChoice* m_method;
};

/// Lists the sets with their last calibrations, and resets them.
class CalibrationManagementDialog : public CalibratorDialog
{
public:
    CalibrationManagementDialog(wxWindow* parent, CalibratorLink link);

private:
    void Refill();
    /// Empty without a selection.
    std::string SelectedSet() const;
    void OnReset(wxCommandEvent& event);

    wxDataViewListCtrl* m_list;
    wxWindow* m_reset;
};

/// The usual measuring method, and how long a calibration holds.
class CalibratorPreferencesDialog : public CalibratorDialog
{
public:
    CalibratorPreferencesDialog(wxWindow* parent, CalibratorLink link);
    bool TransferDataFromWindow() override;

private:
    wxChoice* m_method;
    wxSpinCtrl* m_validDays;
};
