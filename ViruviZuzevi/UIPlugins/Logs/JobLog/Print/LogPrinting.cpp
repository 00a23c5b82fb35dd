#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"

#include "UIPlugins/Logs/JobLog/Print/PrintLogDialog.h"
#include "util/LocalPrint.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Session.h>
#include <orvane/framework/Utf8.h>
#include <orvane/managers/AccountDataManager.h>

#include <wx/app.h>

namespace
{

constexpr auto PrintDataPrefix = "Joblog";
constexpr auto FeatureWord = "Joblog";
constexpr auto EntryWord = "true"; ///< tells the print program that it prints one entry's details
constexpr int ServerKindWithDeviceGroups = 0;

/// A row of texts as the print program reads it, in UTF-8; the same as WriteData() gives, in one pass and
/// with one copy of each text.
void SetTexts(Json::Value& array, const wxArrayString& texts)
{
    array = Json::Value(Json::arrayValue);
    std::string utf8;
    for (const wxString& text : texts)
    {
        utf8.clear();
        const wchar_t* const characters = text.wc_str();
        for (size_t i = 0, length = text.length(); i < length; ++i)
            AppendUtf8(utf8, static_cast<char32_t>(characters[i]));
        array.append(Json::Value(utf8.data(), utf8.data() + utf8.size()));
    }
}

} // namespace

LogPrinting::LogPrinting(wxWindow& parent, Session& session, AccountDataManager& manager, Subject subject)
    : m_parent(parent), m_session(session), m_manager(manager), m_subject(subject)
{
}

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
    return ServerHasGone() ? Answer::Aborted : Answer::Accepted;
}

void LogPrinting::DoServerPrinting(const ViewTexts& table, const wxString& deviceGroup)
{
    const wxString pdf = m_subject == Subject::View
                             ? m_manager.GetPDFToPrint(table.titles, table.rows)
                             : m_manager.GetPDFForJobDetails(table.titles, table.rows.empty() ? wxArrayString()
                                                                                              : table.rows.front());
    if (pdf.empty())
        return ShowError(&m_parent, _("The job log could not be made ready for printing."), _("Print"));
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

Json::Value JobLogPrintData(const ViewTexts& table, const PrintHeader& header)
{
    Json::Value document(Json::objectValue);
    WriteData(document, "JoblogTotalRows", static_cast<long long>(table.rows.size()));
    WriteData(document, "ServerName", header.serverName);
    WriteData(document, "HeaderName", header.title);
    WriteData(document, "DeviceName", header.deviceName);
    WriteData(document, "TitleName", header.title);
    WriteData(document, "ColumnTitles", table.titles);
    std::string key = "JoblogText";
    const size_t prefix = key.size();
    for (size_t row = 0; row < table.rows.size(); ++row)
    {
        key.resize(prefix);
        key += std::to_string(row);
        SetTexts(document[key], table.rows[row]);
    }
    return document;
}

Json::Value LogPrinting::PrintData(const ViewTexts& table) const
{
    return JobLogPrintData(table, {m_manager.GetServerName(), m_manager.GetDeviceName(), Title()});
}

void LogPrinting::DoLocalPrinting(const ViewTexts& table)
{
    ::PrintLocally(&m_parent, PrintDataPath(PrintDataPrefix, m_manager.GetServerAddress()), PrintData(table),
                   FeatureWord, m_subject == Subject::Entry ? EntryWord : "");
}
