#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/AccountDataColumn.h>

#include <wx/arrstr.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

/// Where a header attribute of the job log belongs.
enum class JobAttributeKind : int
{
    Job = 0,             ///< a column of the log
    MediaRange = 1,      ///< a column of a mixed-media job's ranges only
    JobAndMediaRange = 2 ///< both
};

/// What the log knows of one of its attributes.
struct HeaderAttribute
{
    wxString title;
    JobAttributeKind kind = JobAttributeKind::Job;
    bool isLong = false; ///< whether the raw values are whole numbers
};

/// The log's attributes by name, in ascending order of name.
using HeaderAttributes = std::map<wxString, HeaderAttribute>;

/// One value of a log entry: as the server keeps it and as the operator reads it. Times are kept as
/// seconds since 1970 in base 10, sizes as bytes.
struct JobAttribute
{
    wxString rawValue;
    wxString displayValue;
};

/// The texts of one media range of a mixed-media job, by attribute name.
using MediaRangeAttributes = std::map<wxString, wxString>;

/// The attribute names of one reading of the log, in the order in which each entry keeps its values.
class JobLogNames
{
public:
    explicit JobLogNames(std::vector<wxString> names);

    /// -1 when the log has no such attribute.
    int IndexOf(const wxString& name) const;
    const std::vector<wxString>& Names() const { return m_names; }

    /// How the entries of the reading, in the order in which it gives them, stand by the whole numbers of
    /// one attribute (an entry without the attribute counting as 0). All false where the reader did not
    /// look.
    struct NumberOrder
    {
        bool rising = false;   ///< no entry's number is below the one before
        bool falling = false;  ///< no entry's number is above the one before
        bool distinct = false; ///< no entry's number equals the one before
    };
    NumberOrder OrderOf(int index) const;
    /// For the reader, before it shares the reading.
    void SetOrderOf(int index, NumberOrder order);

private:
    struct Hash
    {
        size_t operator()(const wxString& name) const;
    };
    std::vector<wxString> m_names;
    std::unordered_map<wxString, int, Hash> m_index;
    std::vector<NumberOrder> m_orders;
};

/// One entry of the job log.
class JobLogInfo
{
public:
    /// `values` in the order of `names`.
    JobLogInfo(std::shared_ptr<const JobLogNames> names, std::vector<JobAttribute> values,
               std::vector<MediaRangeAttributes> mediaRanges = {});

    /// The empty text when the entry has no such attribute.
    wxString GetDisplayValueString(const wxString& name) const;
    /// Null when the entry has no such attribute.
    const JobAttribute* GetJobAttribute(const wxString& name) const;
    /// A faster form for one who looks up the same attribute in many entries of one reading.
    const JobAttribute* GetJobAttribute(int index) const;
    const JobLogNames& Names() const { return *m_names; }

    /// Whether the job printed on more than one medium.
    bool IsMixedMedia() const { return m_mediaRanges.size() > 1; }
    /// One map for each media range, in the order in which the job printed them.
    const std::vector<MediaRangeAttributes>& GetMixedMediaAttributes() const { return m_mediaRanges; }

private:
    std::shared_ptr<const JobLogNames> m_names;
    std::vector<JobAttribute> m_values;
    std::vector<MediaRangeAttributes> m_mediaRanges;
};

/// Keeps the entries of one reading of the log alive. A table that holds pointers to entries holds this
/// with them, and lets it go only when it takes the pointers of a later reading.
using JobLogRows = std::shared_ptr<const std::vector<JobLogInfo>>;

/// What the log's events callback receives: a pointer to one of these.
enum JobLogChange : int
{
    JobLogAdded = 0,    ///< the server printed, and the log has new entries
    JobLogCleared = 1,  ///< the log was emptied; the reader calls ClearJobLogInfo() before it reads again
    JobLogReloaded = 2, ///< the log was read again as a whole
};

/// A server's job log: the entries of the jobs it printed, the layout in which this session shows them, and
/// the log's export and printing. Calls that change something or write a file answer 0 or an error code.
class AccountDataManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::JobLog;

    static constexpr long Done = 0;
    static constexpr long Failed = -1;       ///< the server refused, or the file could not be written
    static constexpr long NotAllowed = -2;   ///< the login may not do it
    static constexpr long BadArgument = -3;  ///< an empty path, or a device group the server lacks

    // Entries

    /// Every entry, newest first. The pointers stay valid as long as the answer is held.
    virtual JobLogRows GetJobLogInfo(std::vector<const JobLogInfo*>& rows) const = 0;
    /// The number of entries in the whole log.
    virtual long GetJobLogSize() const = 0;
    /// Forgets the entries read so far, so the next GetJobLogInfo() reads the log again. Entries that a
    /// table still holds stay valid.
    virtual void ClearJobLogInfo() = 0;
    /// Empties the log on the server for good. Only an administrator may.
    [[nodiscard]] virtual long ClearServerJobLog() = 0;

    // Attributes

    virtual HeaderAttributes GetHeaderAttributes() const = 0;
    /// Whether the attribute's raw values are whole numbers.
    virtual bool IsHeaderAttributeLong(const wxString& name) const = 0;

    // The layout of this session, kept in memory until the host ends

    virtual bool IsColumnLoaded() const = 0;
    virtual std::vector<LogsColumnInfo> GetDisplayColumnInfo() const = 0;
    virtual void SetDisplayColumnInfo(std::vector<LogsColumnInfo> columns, wxString sortColumn,
                                      bool ascending) = 0;
    /// `column` stays as it is when no order is kept.
    virtual void GetSavedSortInfo(wxString& column, bool& ascending) const = 0;
    virtual void SetSortInfo(const wxString& column, bool ascending) = 0;

    // The server

    virtual wxString GetServerName() const = 0;
    virtual wxString GetServerAddress() const = 0;
    virtual wxString GetDeviceName() const = 0;
    /// Whether the log's commands (export, clear, print) may be offered to this login.
    virtual bool IsJobLogCommandsEnabled() const = 0;

    // Export: text with a one-character separator, or a PDF of several pages. Texts are UTF-8; a field that
    // holds the separator, a quote or a line break is quoted, its quotes doubled. The file is written beside
    // the target and renamed, so a failure leaves an old file as it was.

    /// The whole log, in the columns this session shows (or every column of the log when it has not shown
    /// one yet); with mixed media, each range of a mixed-media job on a line of its own after the job.
    [[nodiscard]] virtual long JobLogExport(const wxString& path, const wxString& separator, bool mixedMedia) = 0;
    /// The given titles and rows, as they are; rows may be longer or shorter than the titles.
    [[nodiscard]] virtual long JobLogExportCurrentView(const wxString& path, const wxString& separator,
                                                       const wxArrayString& titles,
                                                       const std::vector<wxArrayString>& rows) = 0;
    [[nodiscard]] virtual long ExportASPDF(const wxString& path, bool mixedMedia) = 0;
    [[nodiscard]] virtual long ExportASPDFCurrentView(const wxString& path, bool mixedMedia,
                                                      const wxArrayString& titles,
                                                      const std::vector<wxArrayString>& rows) = 0;

    // Printing on the server

    /// A PDF of the table in this host's temporary folder; the empty text when it cannot be made.
    virtual wxString GetPDFToPrint(const wxArrayString& titles, const std::vector<wxArrayString>& rows) = 0;
    /// A PDF of one entry, a title and its value on each line; the empty text when it cannot be made.
    virtual wxString GetPDFForJobDetails(const wxArrayString& titles, const wxArrayString& values) = 0;
    /// Sends the PDF to the server to print on the device group; an empty group prints on the server's
    /// own printer.
    [[nodiscard]] virtual long PrintFileonServer(const wxString& pdfPath, const wxString& deviceGroup) = 0;
};
