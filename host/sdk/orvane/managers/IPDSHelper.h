#pragma once

#include <wx/string.h>

#include <vector>

/// A server's IPDS service: its default printer, its logging and its trace captures. For the interface
/// thread; a change is reported through the virtual-printer manager's events.
class IPDSHelper
{
public:
    /// A trace capture, or a sample that the server can print.
    struct TraceInfo
    {
        int id = 0;
        wxString name;
        wxString date; ///< ISO 8601, so that it sorts as text
    };

    virtual ~IPDSHelper() = default;

    /// Empty when there is none.
    virtual wxString GetDefaultIPDSVirtualPrinter() const = 0;
    [[nodiscard]] virtual bool SetDefaultIPDSVirtualPrinter(const wxString& name) = 0;

    virtual bool IsTraceStarted() const = 0;
    /// Stopping a trace keeps what it caught as a capture.
    [[nodiscard]] virtual bool StartTrace(bool start) = 0;
    virtual bool IsTraceLogEnabled() const = 0;
    [[nodiscard]] virtual bool EnableTraceLog(bool enable) = 0;
    [[nodiscard]] virtual bool RestartIPDSService() = 0;

    /// Replace the list's content.
    virtual void GetTraceList(std::vector<TraceInfo>& traces) const = 0;
    virtual void GetSampleTraceList(std::vector<TraceInfo>& samples) const = 0;
    /// Saves the capture as a zip file.
    [[nodiscard]] virtual bool DownloadTrace(int id, const wxString& path) = 0;
    [[nodiscard]] virtual bool PlaybackTrace(int id) = 0;
    [[nodiscard]] virtual bool PlaybackSampleTrace(int id) = 0;
    [[nodiscard]] virtual bool DeleteTrace(int id) = 0;
};
