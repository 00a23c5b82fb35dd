#pragma once

#include <orvane/framework/FeatureManager.h>

#include <wx/arrstr.h>

#include <vector>

class wxFFile;

/// A section, a group or a key of a server's configuration.
struct stNodeInfo
{
    wxString name;
    wxString value; ///< empty for a header
    bool isHeader = false;
    std::vector<stNodeInfo> children;
};

/// A server's configuration as a tree of keys and values. Operations that give a `long` give 0 for success.
class SetupSummaryManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::SetupSummary;

    /// The formats of a saved summary, in the order in which they are offered.
    enum Format
    {
        Text = 0,
        Pdf = 1
    };

    /// The key under which GetNodeInfo() gives all sections at once.
    static wxString CompleteSummaryKey();

    virtual wxString GetServerName() const = 0;
    virtual wxString GetDeviceName() const = 0;
    virtual wxString GetIPAddress() const = 0;

    /// Replaces the content of `names`.
    virtual void GetMainSections(wxArrayString& names) const = 0;
    /// The tree of the section named `key`; an empty one when there is none.
    virtual void GetNodeInfo(const wxString& key, stNodeInfo& node) const = 0;

    /// Appends `line` as UTF-8.
    virtual long WriteToTextFile(wxFFile* file, const wxString& line) const = 0;
    /// Saves the whole summary. Of the formats, only `Pdf` is written here.
    virtual long ExportSummary(const wxString& path, int filterIndex) const = 0;

    virtual bool IsPrintConfigAvailable() const = 0;
    /// `xml` is a job-properties document, or empty for the server's defaults.
    [[nodiscard]] virtual long PrintConfigPage(const wxString& xml) = 0;
};
