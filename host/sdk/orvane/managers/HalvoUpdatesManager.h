#pragma once

#include <orvane/framework/FeatureManager.h>

#include <wx/datetime.h>
#include <wx/dynlib.h>

#include <vector>

/// An update or a patch of a server's software.
struct SoftwarePackage
{
    wxString name;
    wxString description;
    wxDateTime date; ///< of its release; in the history, of its installation
};

/// The updates and patches that wait for a server, and those it has had.
/// Its events callback is called, without data, at the end of every refresh and installation.
class HalvoUpdatesManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Updates;

    /// The server-updates library: see UpdatesBody.h. It is loaded when the first manager is made.
    static wxDynamicLibrary m_HalvoUpdatesDLL;

    ~HalvoUpdatesManager() override;

    /// The manager of the server at that address, if it has been made.
    static HalvoUpdatesManager* Find(const wxString& address);

    /// In the order in which they have to be installed.
    virtual std::vector<SoftwarePackage> GetAvailableUpdates() const = 0;
    virtual std::vector<SoftwarePackage> GetAvailablePatches() const = 0;
    /// The latest first.
    virtual std::vector<SoftwarePackage> GetHistory() const = 0;
    int GetAvailableNextAPICount() const { return static_cast<int>(GetAvailableUpdates().size()); }
    int GetAvailablePatchesCount() const { return static_cast<int>(GetAvailablePatches().size()); }
    /// When the server last looked for updates, as an MS-DOS date and time; 0 when it never has.
    virtual unsigned long GetLastCheckTime() const = 0;

    /// Whether a refresh or an installation is running.
    virtual bool IsDataRefreshInProgress() const = 0;
    /// Whether the server can be asked, and was last asked at least that long ago.
    virtual bool CanRefreshData(int minimumAgeInSeconds) const = 0;
    /// Has the server look for updates. Does not wait.
    virtual long Refresh() = 0;
    /// Installs the update or patch of that name. Does not wait.
    [[nodiscard]] virtual long Install(const wxString& name) = 0;
    /// What went wrong with the last refresh or installation, for the operator; empty when nothing did.
    virtual wxString GetFailure() const = 0;

protected:
    /// Has Find() give this manager, and loads the library if it is not loaded.
    void Register(const wxString& address);
};
