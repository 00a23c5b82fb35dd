#pragma once

#include "controls/DCToolBar.h"
#include "controls/ReportToolBar/ExportFileTypes.h"

class Session;

/// The bar asks its parent to export into a file: the integer is the ExportFileType, the extra long the
/// ExportScope and the string the full path. The parent writes the file before ProcessEvent() returns and
/// vetoes the event when it could not, after it has told the operator why.
wxDECLARE_EVENT(wxEVT_EXPORT_FILE_CLICKED, wxNotifyEvent);
/// Print the report, clear it on the server, show the selected entry's details.
wxDECLARE_EVENT(wxEVT_PRINT_LOGS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DELETE_LOGS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SHOW_LOGDETAILS, wxCommandEvent);

/// The tool bar of a report page: Export (of the current view or of the whole report, into a file the
/// operator names), Export and Clear, Clear, Print and Details. It talks to no server: each command reaches
/// the parent as one of the events above.
class ReportToolBar : public DCToolBar
{
public:
    enum Ids
    {
        PrintId = 20,
        ExportId = 21,
        ExportAndClearId = 22,
        ClearId = 23,
        DetailsId = 24,
        CurrentViewId = static_cast<int>(ExportScope::CurrentView),
        CompleteLogId = static_cast<int>(ExportScope::CompleteLog)
    };

    /// The session's server decides which kinds of file are offered.
    ReportToolBar(wxWindow* parent, Session* session, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void UpdateButtons(bool exportOn, bool exportAndClearOn, bool clearOn, bool printOn, bool detailsOn);
    void UpdateDetailsButton(bool enable);
    /// Disables or enables the bar and all its buttons alike.
    bool Enable(bool enable = true) override;
    /// Whether the export menu offers "Current View...".
    void SetCurrentView(bool offered) { m_currentViewOffered = offered; }

    /// Asks for the file and has the parent export into it. True when the parent wrote it.
    bool OnExportMenu(ExportScope scope);
    /// The kinds of file that the session's server offers.
    std::vector<ExportChoice> Choices() const;

private:
    DCToolButton* AddReportButton(int id, const wxString& label, const wxString& name, enumButtonType picture);
    void Send(const wxEventType& type);

    void PrintLogs(wxCommandEvent& event);
    void ExportLog(wxCommandEvent& event);
    void OnExportMenuClicked(wxCommandEvent& event);
    void OnExportandDelete(wxCommandEvent& event);
    void DeleteLog(wxCommandEvent& event);
    void ShowLogDetails(wxCommandEvent& event);

    DCToolButton* m_printButton = nullptr;
    DCToolButton* m_exportButton = nullptr;
    DCToolButton* m_exportAndClearButton = nullptr;
    DCToolButton* m_clearButton = nullptr;
    DCToolButton* m_detailsButton = nullptr;
    bool m_currentViewOffered = true;
    Session* const m_session;
};
