#pragma once

#include <orvane/appdata/AppsUtils.h>

#include <wx/string.h>

/// Opens help pages: online when the computer is, else the local page. For the interface thread.
/// Whether it is online is found out once, on a worker; requests made meanwhile are answered afterwards.
class OnlineHelpLauncher
{
public:
    OnlineHelpLauncher() = delete;

    /// `key` picks the help: "VYR" the application's, "HF" and "HG" those of two companion applications,
    /// "privacy" and "privacy_https" the privacy page of the server whose address is the topic.
    static void LaunchOnlineHelp(const wxString& topic, const wxString& key, ServerType kind);
    /// The application's help for the current server.
    static void LaunchOnlineHelp(const wxString& topic);
    static void LaunchPrivacy(const wxString& address, bool secure);

    /// The online help's name for the current locale, such as "de-de".
    static wxString GetLocaleForOnlineHelp();
    static wxString GetLocaleForOnlineHelp(const wxString& localeName);
    static wxString GetHelpType(ServerType kind);
    static wxString GetLocalHelpPath();

    /// Starts the probe, unless it is running or has answered.
    static void DetectInternet();
    /// Asks the host and keeps the answer. This may take long, and may run on any thread.
    static void UpdateInternetStatus();
    /// Makes the next request probe again, as at the start of the process.
    static void ForgetInternetStatus();
};

/// Opens the application's online help at a topic, or at its start for an empty one.
void LaunchVyrOnlineHelp(const wxString& topic, const wxString& locale, ServerType kind);
