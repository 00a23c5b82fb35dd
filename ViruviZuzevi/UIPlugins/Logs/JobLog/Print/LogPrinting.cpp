/*
 * Sends a table of texts either to the server's printer as a PDF or to the local print program as
 * JSON. Print() makes that choice, from the installation and the data source or else from the
 * operator's answer in a dialog. The subject decides the title, the dialog's level, the offer of
 * device groups and which PDF the manager makes. Since dialogs and server calls take time, the
 * server's presence is tested again after them.
 */
#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"

#include "UIPlugins/Logs/JobLog/Print/PrintLogDialog.h"
#include "util/LocalPrint.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/AccountDataManager.h>

#include <wx/app.h>

namespace
{

constexpr auto PrintDataPrefix = "Joblog";
constexpr auto FeatureWord = "Joblog";
constexpr auto EntryWord = "true"; ///< tells the print program that it prints one entry's details
constexpr int ServerKindWithDeviceGroups = 0;

constexpr auto RowKeyPrefix = "JoblogText";

/// A row of texts as the print program reads it into `array`, whose values are kept for the next row, as is
/// the room in `utf8`.
void SetTexts(Json::Value& array, const wxArrayString& texts, std::string& utf8)
{
    // Resizing keeps the values already there, so rows of equal length reuse them instead of
    // building a new array each time.
    array.resize(static_cast<Json::ArrayIndex>(texts.size()));
    auto value = array.begin();
    for (const wxString& text : texts)
        *value++ = PrintDataValue(text, utf8);
}

} // namespace

LogPrinting::LogPrinting(wxWindow& parent, Session& session, AccountDataManager& manager, Subject subject)
    : m_parent(parent), m_session(session), m_manager(manager), m_subject(subject)
{
}

// The installation test holds for the whole view only; the data source's LocalPrinting capability
// skips the dialog for either subject.
bool LogPrinting::PrintsLocallyAtOnce() const
{
    if (m_subject == Subject::View && AppsUtils::GetInstance()->IsZentracInstall())
        return true;
    const ZAZE_DataSource* source = m_session.GetApfDataSource();
    return source && source->HasCapability(Capability::LocalPrinting);
}

Answer LogPrinting::Print(const ViewTexts& table)
{
    if (PrintsLocallyAtOnce())
    {
        DoLocalPrinting(table);
        return Answer::Accepted;
    }

    const ZAZE_DataSource* source = m_session.GetApfDataSource();
    // Includes the test that `source` is not null, so the dialog's arguments below may read it
    // whenever this is true.
    const bool withDeviceGroups = m_subject == Subject::View && source &&
                                  source->getServerKind() == ServerKindWithDeviceGroups;
    PrintLogDialog dialog(&m_parent, m_subject == Subject::View ? DialogId::Level2 : DialogId::Level3,
                          _("Print Job Log"), withDeviceGroups,
                          withDeviceGroups ? source->getDeviceGroupNames() : wxArrayString());
    const Answer answer = AnswerOf(RunModal(dialog));
    if (answer != Answer::Accepted)
        return answer;

    if (dialog.IsLocalPrinter())
        DoLocalPrinting(table);
    else
        DoServerPrinting(table, dialog.GetDeviceGroup());
    // Accepted means that the server is still there, not that the job was printed;
    // DoServerPrinting() shows its own failures to the operator.
    return ServerHasGone() ? Answer::Aborted : Answer::Accepted;
}

void LogPrinting::DoServerPrinting(const ViewTexts& table, const wxString& deviceGroup)
{
    // An entry's details are a single row, so only the first is passed on; a table without rows
    // gives an empty array instead of calling front() on nothing.
    const wxString pdf = m_subject == Subject::View
                             ? m_manager.GetPDFToPrint(table.titles, table.rows)
                             : m_manager.GetPDFForJobDetails(table.titles, table.rows.empty() ? wxArrayString()
                                                                                              : table.rows.front());
    if (pdf.empty())
        return ShowError(&m_parent, _("The job log could not be made ready for printing."), _("Print"));
    // The server may have gone while the PDF was made. No message is shown here, as Print() tests
    // again and answers Aborted.
    if (ServerHasGone())
        return;
    if (m_manager.PrintFileonServer(pdf, deviceGroup) != AccountDataManager::Done)
        return ShowError(&m_parent, _("The job log could not be sent to the printer."), _("Print"));
    ShowInfo(&m_parent, _("Job Log was sent to the printer"), _("Print"));
}

wxString LogPrinting::Title() const
{
    return m_subject == Subject::View ? _("Job Log") : _("Job Log Entry Details");
}

// The names written here are what the print program looks up, so they must change on both sides
// together.
std::string JobLogPrintData(const ViewTexts& table, const PrintHeader& header)
{
    Json::Value fixed(Json::objectValue);
    WriteData(fixed, "JoblogTotalRows", static_cast<long long>(table.rows.size()));
    WriteData(fixed, "ServerName", header.serverName);
    WriteData(fixed, "HeaderName", header.title);
    WriteData(fixed, "DeviceName", header.deviceName);
    WriteData(fixed, "TitleName", header.title);
    WriteData(fixed, "ColumnTitles", table.titles);

    // `row` and `utf8` are shared by all rows. The callback returns a reference to `row`, which
    // holds a row's texts only until the next call overwrites them.
    Json::Value row(Json::arrayValue);
    std::string utf8;
    return NumberedPrintDataText(fixed, RowKeyPrefix, table.rows.size(), [&](size_t number) -> const Json::Value& {
        SetTexts(row, table.rows[number], utf8);
        return row;
    });
}

std::string LogPrinting::PrintData(const ViewTexts& table) const
{
    return JobLogPrintData(table, {m_manager.GetServerName(), m_manager.GetDeviceName(), Title()});
}

void LogPrinting::DoLocalPrinting(const ViewTexts& table)
{
    ::PrintLocally(&m_parent, PrintDataPath(PrintDataPrefix, m_manager.GetServerAddress()), PrintData(table),
                   FeatureWord, m_subject == Subject::Entry ? EntryWord : "");
}
