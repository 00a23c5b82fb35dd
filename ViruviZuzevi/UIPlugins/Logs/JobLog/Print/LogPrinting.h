#pragma once

#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"
#include "util/Modal.h"

#include <wx/arrstr.h>

#include <string>
#include <vector>

class AccountDataManager;
class Session;
class wxWindow;

/// What heads a print-data document of the job log.
struct PrintHeader
{
    wxString serverName;
    wxString deviceName;
    wxString title; ///< also the name of the header
};

/// The text of the print-data file of a table of the job log, for the local print program: "JoblogTotalRows",
/// the header's texts, "ColumnTitles" and a "JoblogText<number>" array of texts for each row.
std::string JobLogPrintData(const ViewTexts& table, const PrintHeader& header);

/// Prints a table of the job log, on the server or on the operator's own printer. The whole view and the
/// details of one entry print this way; they differ in what they ask and in their title.
class LogPrinting
{
public:
    /// What is printed.
    enum class Subject
    {
        View,  ///< may print on a device group, and prints locally at once where the installation wants it
        Entry  ///< one entry's details: always asks, never offers device groups
    };

    LogPrinting(wxWindow& parent, Session& session, AccountDataManager& manager, Subject subject);

    /// Decides where to print, asking the operator where there is a choice, and prints. Aborted when the
    /// server went away meanwhile.
    Answer Print(const ViewTexts& table);

    /// The text of the print-data file for the local print program.
    std::string PrintData(const ViewTexts& table) const;

private:
    bool PrintsLocallyAtOnce() const;
    void DoServerPrinting(const ViewTexts& table, const wxString& deviceGroup);
    void DoLocalPrinting(const ViewTexts& table);
    wxString Title() const;

    wxWindow& m_parent;
    Session& m_session;
    AccountDataManager& m_manager;
    const Subject m_subject;
};
