#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/joblog/JobLogFiles.h"

#include <orvane/managers/AccountDataManager.h>

#include <mutex>

/// A server's job log, in its document "jobLog". It grows whenever the server prints, and tells its
/// listeners on the server's thread.
class SimulatedJobLog : public SimulatedManager<AccountDataManager>
{
public:
    /// The largest PDF that is sent to the server to print.
    static constexpr std::uintmax_t LargestPrintFile = 64 << 20;

    explicit SimulatedJobLog(HalvoServer& server);

    JobLogRows GetJobLogInfo(std::vector<const JobLogInfo*>& rows) const override;
    long GetJobLogSize() const override;
    void ClearJobLogInfo() override;
    long ClearServerJobLog() override;

    HeaderAttributes GetHeaderAttributes() const override;
    bool IsHeaderAttributeLong(const wxString& name) const override;

    bool IsColumnLoaded() const override;
    std::vector<LogsColumnInfo> GetDisplayColumnInfo() const override;
    void SetDisplayColumnInfo(std::vector<LogsColumnInfo> columns, wxString sortColumn, bool ascending) override;
    void GetSavedSortInfo(wxString& column, bool& ascending) const override;
    void SetSortInfo(const wxString& column, bool ascending) override;

    wxString GetServerName() const override;
    wxString GetServerAddress() const override;
    wxString GetDeviceName() const override;
    bool IsJobLogCommandsEnabled() const override;

    long JobLogExport(const wxString& path, const wxString& separator, bool mixedMedia) override;
    long JobLogExportCurrentView(const wxString& path, const wxString& separator, const wxArrayString& titles,
                                 const std::vector<wxArrayString>& rows) override;
    long ExportASPDF(const wxString& path, bool mixedMedia) override;
    long ExportASPDFCurrentView(const wxString& path, bool mixedMedia, const wxArrayString& titles,
                                const std::vector<wxArrayString>& rows) override;

    wxString GetPDFToPrint(const wxArrayString& titles, const std::vector<wxArrayString>& rows) override;
    wxString GetPDFForJobDetails(const wxArrayString& titles, const wxArrayString& values) override;
    long PrintFileonServer(const wxString& pdfPath, const wxString& deviceGroup) override;

    /// The whole log as this session shows it, for an export of the complete log.
    JobLogTable CompleteLog(bool mixedMedia) const;

private:
    void Load() override;
    /// Adds an entry for each job that the server printed since the last look.
    void LogNewJobs();
    void OnLogChanged();
    JobLogRows Rows() const;
    wxString WritePrintFile(const std::optional<std::string>& pdf) const;

    mutable std::mutex m_mutex;
    mutable JobLogRows m_rows;  ///< null until read, and after ClearJobLogInfo()
    long m_size = 0;            ///< entries in the log as last read
    std::atomic<long> m_heardSize = 0; ///< entries in the log when the listeners were last told

    mutable std::mutex m_layoutMutex;
    bool m_columnLoaded = false;
    std::vector<LogsColumnInfo> m_columns;
    wxString m_sortColumn;
    bool m_ascending = true;
    bool m_sortKept = false;
};
