#pragma once

#include <wx/datetime.h>
#include <wx/gdicmn.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

/// The family of a server, which decides the edition of the online help.
enum class ServerType
{
    CutSheet,
    HighSpeedInkjet
};

/// What the host knows of its surroundings and of the programs around it. Most answers are Settings.
class wxWindow;

class AppsUtils
{
public:
    static AppsUtils* GetInstance();

    /// The date and time as the user's locale writes them.
    static wxString FormatDateTime(const wxDateTime& time);

    /// Of the current server.
    ServerType GetServerType() const { return m_serverType; }
    void SetServerType(ServerType type) { m_serverType = type; }

    bool IsHalvoUpdaterEnabled() const;
    bool IsZentracInstall() const;
    wxString GetDvtBaseURL() const;
    /// The program "calibrator" beside the application.
    wxString GetCalibrator3AppPath() const;
    /// The program "preflight" beside the application.
    wxString GetPreflightAppPath() const;

    /// Whether the colour-profiling suite's library is there.
    bool IsKVRSInstalled() const;
    bool IsProfileOptimizationSupported() const;
    /// An entry point of the suite; null without the suite or the entry. The library stays loaded.
    void* GetKVRSSymbol(const wxString& name) const;
    /// The suite's bridge application; empty without the suite.
    wxString GetSpectaroBridgePathApp() const;
    /// Notes in the usage journal that a program of the suite was handed the work, or has ended.
    void ApplicationLaunched(const wxString& application, bool launched);

    /// Marks the time during which a companion program runs in front of the application.
    void SetModalAppLaunched(bool launched) { m_modalAppRunning = launched; }
    bool IsModalAppRunning() const { return m_modalAppRunning; }

    /// Marks the servers on which updates are being installed. Calls of one server nest.
    void SetHalvoUpdateInProgress(const wxString& server, bool running);
    /// Whether updates are being installed on any server; `name` then gets one such server's name.
    bool isHalvoUpdateInProgress(wxString& name) const;

    /// The host application's own folder of settings, without a final slash.
    wxString GetVyrPreferenceDir() const;
    /// The device center's folder of preferences, or its subfolder `name`, without a final slash. Its
    /// parent holds the current-language file and its grandparent, inside the host's folder of settings,
    /// the job-properties data ("Qel/JPData/<server>/Presets").
    wxString GetPreferenceDir(const wxString& name) const;
    /// The job-properties presets of a server: "Qel/JPData/<server>/Presets" in the grandparent of
    /// GetPreferenceDir(). Whatever the server calls itself, its part is one folder name inside "JPData".
    wxString GetJobPropertiesPresetsDir(const wxString& serverName) const;
    /// The folder of the list of recent backups, made if need be; outside the preferences that a backup
    /// holds, so that a restore leaves the list alone.
    wxString GetBackupListPreferenceDir() const;
    /// The folder of the client's imposition templates, without a final slash.
    wxString GetImposeTemplatePath() const;
    /// The folder in which the updater application looks for the Halvo API updates that it is handed:
    /// "HalvoUpdater/ipc_hu/halvo_api" beside the preferences folder.
    static wxString HalvoApiDropDir(const wxString& preferenceDir);

    /// A size in points as the user reads it in the unit of the preferences ("Inches", "Millimeters",
    /// "Points"): "8.5 x 11 in"; a height of 0 gives a length alone. Width-based size catalogues and the others
    /// both name the width first.
    wxString GetFormatPageSizeForUnit(double& width, double& height, const wxString& unit, bool widthBased) const;

    /// Opens the host's web window of that name, or brings it to the front with the new arguments. The
    /// arguments are items of the form "Key=Value" in double quotes, in which a backslash escapes the next
    /// character; "URL" names the page, and the other items go with it as its query.
    void LaunchWebPage(const wxString& name, const wxString& arguments);
    /// Closes the host's web window of that name, if it is open.
    void CloseWebPage(const wxString& name);

    /// Gives the window the size and place stored under `key`, or `defaultSize` when none is stored or the
    /// stored place lies on no display.
    void SetWindowState(wxWindow* window, const wxString& key, const wxSize& defaultSize) const;
    /// Stores the window's size and place under `key`, in the settings folder.
    bool SaveWindowState(wxWindow* window, const wxString& key) const;

    /// Whether the online help's host can be found. This may take long; call it on a worker thread.
    bool GetInternetConnectivityStatus() const;
    /// Replaces that look-up; an empty probe brings it back.
    void SetConnectivityProbe(std::function<bool()> probe);

private:
    std::atomic<ServerType> m_serverType = ServerType::CutSheet;
    std::atomic<bool> m_modalAppRunning = false;
    mutable std::mutex m_updatesMutex;
    std::map<wxString, int> m_updatesRunning; ///< by server
    mutable std::mutex m_probeMutex;
    std::function<bool()> m_probe;
};
