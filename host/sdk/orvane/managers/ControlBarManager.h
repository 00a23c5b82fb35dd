#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/framework/Files.h>
#include <orvane/managers/ChangeConflict.h>

#include <wx/arrstr.h>
#include <wx/gdicmn.h>

#include <map>
#include <vector>

/// The actions of the external bar editor's requests through the server port (<orvane/framework/ServerPort.h>).
/// Each request carries the server's "Address", a "User" and a "Password" too.
namespace BarEditorRequest
{
constexpr auto Read = "ReadControlBars"; ///< with "Bar": the names, that bar, the server's job items
constexpr auto Save = "SaveControlBar";  ///< with "Bar" (a bar) and perhaps "Original", the bar it copies
/// In an answer: the server took the login but could not do what was asked; the text says why, and may be empty.
constexpr auto Refused = "Refused";
} // namespace BarEditorRequest

/// The colour bar of a control bar: which EPS file, in which corner, how far from the edges.
struct stEPSInfo
{
    wxString m_fileName; ///< without its folder
    wxString m_filePath; ///< a local copy, or the file that the operator chose
    wxString m_type;     ///< "STANDARD", "CUSTOM" or "NONE"
    wxString m_managerText;
    bool m_isNewFile = false; ///< the file at m_filePath goes to the server with the bar
    wxString m_location;      ///< "UPLEFT", "UPRIGHT", "LOWLEFT" or "LOWRIGHT"
    wxString m_horizontalDistance;
    wxString m_verticalDistance;
    wxString m_distanceUnit; ///< "INCH", "MILLIMETER" or "POINT"
};

/// One item of job information that a bar can print.
struct stJobDisplayText
{
    wxString m_key;
    wxString m_displayText;
    bool m_isSelected = false;
};

/// Where the job information is printed.
struct stTextInfo
{
    wxString m_location; ///< "LEFT", "RIGHT", "TOP" or "BOTTOM"
    wxString m_horizontalDistance;
    wxString m_verticalDistance;
    wxString m_distanceUnit;
};

/// Everything about one control bar. Numbers are decimal texts with a point, choices upper-case keys.
struct BarDetails
{
    wxString m_name;
    wxString m_description;
    wxString m_pageWidth;  ///< legacy bars: points
    wxString m_pageHeight; ///< legacy bars: points
    stEPSInfo m_epsInfo;
    bool m_showJobInfo = false;
    std::vector<stJobDisplayText> m_jobDisplayTexts;
    stTextInfo m_textInfo;
    wxString m_managerText1;
    wxString m_managerText2;
    wxString m_managerText3;
    wxString m_colorBarFile; ///< bars of the external editor
};

/// One patch or mark of a bar that the external editor made.
struct stCBRawData
{
    wxString m_name;
    wxString m_kind;
    std::map<wxString, wxString> m_values;
    std::map<wxString, wxString> m_extras;
};

/// A bar of the external editor, as a bar file carries it.
struct stCBInfo
{
    wxString m_name;
    wxString m_colorBarFile;
    wxArrayString m_jobItems;
    std::vector<stCBRawData> m_rawData;
};

/// The largest EPS file that a bar takes, and the largest bar file, which holds one.
constexpr std::uintmax_t LargestEpsFile = std::uintmax_t(64) << 20;
constexpr std::uintmax_t LargestBarFile = LargestEpsFile + (std::uintmax_t(1) << 20) + 64;

/// What the calls that read a bar file or an EPS file give when the file could not be read at all, rather than
/// read and found wanting: the reason is in the status, for DescribeReadFailure().
long UnreadableFileStatus(ReadFailure failure, int error);
/// The reason behind an UnreadableFileStatus(); nothing for any other status.
std::optional<FileRead> UnreadableFileOf(long status);

/// A server's control bars. Changes stay pending until SaveSession(); ResetSession() drops them.
/// For the interface thread; the events callback runs on the server's thread, with a payload that is
/// never null, after each change of the bars on the server, whoever made it.
class ControlBarManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::ControlBar;

    /// What ImportControlBar() gives.
    enum ImportStatus : long
    {
        Imported = 0,
        InvalidFile = 1,
        ImportedWithStandardEps = 2
    };

    /// True for bars of our own dialogs, false for those of the external editor.
    virtual bool IsCBTypeGA() const = 0;
    /// Bars named after a system page size.
    virtual bool IsLegacy() const = 0;

    /// In list order.
    virtual wxArrayString GetBarNames() const = 0;
    virtual wxString GetLocalizedBarName(const wxString& name) const = 0;
    virtual wxString GetDefaultBar() const = 0;
    /// Pending.
    virtual void SetDefaultBar(const wxString& name) = 0;
    virtual bool IsControlBarEnabled() const = 0;
    /// The bar printed by default, or "False".
    virtual long GetZqControlBarValue(wxString& value) const = 0;

    /// Leaves `details` as it was for a name that is not on the server; 0 when it was filled.
    virtual long GetBarInfo(const wxString& name, BarDetails& details) const = 0;
    virtual long GetFactoryBarInfo(BarDetails& details) const = 0;
    /// These three are pending; 0 when taken. `read` is the bar as GetBarInfo() gave it to the operator: the
    /// save writes what the operator changed of it over the bar as the server then holds it, and answers
    /// ChangedByAnotherOperator, with nothing saved, when another operator changed one of the same values
    /// since; DeletedByAnotherOperator when they took the bar away.
    [[nodiscard]] virtual long SetBarInfo(const BarDetails& details, const BarDetails& read) = 0;
    /// Replaces a bar of the same name.
    [[nodiscard]] virtual long CreateNewControlBar(const BarDetails& details) = 0;
    [[nodiscard]] virtual long DeleteControlBar(const wxString& name) = 0;

    /// The largest system page, in points.
    virtual wxSize GetMaxPageSize() const = 0;
    /// A local copy of the bar's custom EPS file; 0 when it was made.
    virtual long DownLoadEPSFile(const wxString& name, wxString& path) = 0;
    /// Whether the file is a regular EPS file; 0 when it could be read, an UnreadableFileStatus() otherwise.
    virtual long HasEPSFileFormat(const wxString& path, bool& valid) const = 0;
    virtual bool IsBarAlreadyExists(const wxString& name) const = 0;
    virtual bool CanExportControlBar(const wxString& name) const = 0;

    /// Bar names[i] into the file paths[i]; 0 when all were written.
    virtual long ExportControlBar(const wxArrayString& names, const wxArrayString& paths) const = 0;
    virtual long ExportRESMANControlBar(const wxArrayString& names, const wxArrayString& paths) const = 0;
    /// 0 when the file is a bar file of this server's type; `name` is then its bar's. A file that cannot be
    /// read gives an UnreadableFileStatus(), as do the imports and an EPS file of a new bar.
    virtual long GetBarNameFromFileName(const wxString& path, wxString& name) const = 0;
    /// One of ImportStatus, or another value when nothing was imported. Pending.
    [[nodiscard]] virtual long ImportControlBar(const wxString& path) = 0;
    virtual long GetControlBarDataFromFile(const wxString& path, wxString& name, stCBInfo& info) const = 0;
    /// Stores the bar on the server at once; 0 when it was stored.
    [[nodiscard]] virtual long ImportControlBar_CBB(const wxString& path, stCBInfo& info, bool overwrite) = 0;

    virtual wxString GetControlBarExecutablePath() const = 0;

    /// 0 when the pending changes are on the server; they stay pending otherwise. After
    /// ChangedByAnotherOperator or DeletedByAnotherOperator the manager holds the bars as the server does,
    /// for ResetSession() to show.
    [[nodiscard]] virtual long SaveSession() = 0;
    virtual void ResetSession() = 0;

    /// Never deleted; edited as the system default.
    wxString m_systemDefaultBarName;
};
