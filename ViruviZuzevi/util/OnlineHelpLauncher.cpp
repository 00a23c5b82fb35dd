/*
 * Opens help and privacy pages in the browser, online if a connectivity probe succeeds and
 * otherwise from a local page. The first request starts the probe on a thread of its own, and
 * requests made meanwhile wait in a list. When the probe ends, it stores the status and queues
 * OnProbeEnded() to the interface thread, which answers them in order. Later requests use the
 * stored status until ForgetInternetStatus() clears it.
 */
#include "util/OnlineHelpLauncher.h"

#include "util/LocaleUtils.h"

#include <orvane/appdata/Settings.h>
#include <orvane/appdata/UrlOpener.h>
#include <orvane/framework/Installation.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/thread.h>

#include <atomic>
#include <map>
#include <utility>
#include <vector>

namespace
{

enum class InternetStatus
{
    Unknown,
    Online,
    Offline
};

struct HelpRequest
{
    wxString topic;
    wxString key;
    ServerType kind;
};

// Atomic because the probe's thread writes it while the interface thread reads it. The two
// variables below are left to the interface thread and need no lock.
std::atomic<InternetStatus> g_internetStatus = InternetStatus::Unknown;
bool g_isProbing = false;
std::vector<HelpRequest> g_waitingRequests;

void OpenCompanionHelp(const wxString& path, const wxString& topic)
{
    const wxString address = "https://" + Settings::Get().helpHost + path +
                             OnlineHelpLauncher::GetLocaleForOnlineHelp() + "/index.html";
    OpenUrl(topic.empty() ? address : address + "?context=" + topic);
}

void OpenOnline(const HelpRequest& request)
{
    // For the privacy keys the topic carries the address of the host to ask, not a help topic.
    const wxString privacyPage = "://" + request.topic + "/privacy?locale=" + CurrentLocaleName();
    if (request.key == "VYR")
        LaunchVyrOnlineHelp(request.topic, OnlineHelpLauncher::GetLocaleForOnlineHelp(), request.kind);
    else if (request.key == "privacy")
        OpenUrl("http" + privacyPage);
    else if (request.key == "privacy_https")
        OpenUrl("https" + privacyPage);
    else if (request.key == "HF")
        OpenCompanionHelp("/duvororovidodiz/3.8/", request.topic);
    else if (request.key == "HG")
        OpenCompanionHelp("/rodiduridivezav/6.4/", request.topic);
}

void Answer(const HelpRequest& request)
{
    // The local page is the same for every request: topic and key are not used offline, and
    // nothing opens if the page does not exist.
    if (g_internetStatus == InternetStatus::Online)
        OpenOnline(request);
    else if (const wxFileName page(OnlineHelpLauncher::GetLocalHelpPath()); page.FileExists())
        OpenUrl(wxFileName::FileNameToURL(page));
}

void OnProbeEnded()
{
    g_isProbing = false;
    // The list is emptied before the first answer, so no request can be answered twice.
    for (const HelpRequest& request : std::exchange(g_waitingRequests, {}))
        Answer(request);
}

/// Detached, so that a slow probe never holds up the application's end.
class OnlineHelpLauncherThread : public wxThread
{
public:
    /// `answers` is never freed, so a probe that ends after the window may still tell it.
    explicit OnlineHelpLauncherThread(wxEvtHandler& answers) : m_answers(answers) {}

private:
    ExitCode Entry() override
    {
        // The status must be stored before the call is queued, as OnProbeEnded() chooses between
        // online and local help by it.
        OnlineHelpLauncher::UpdateInternetStatus();
        if (!TestDestroy())
            m_answers.CallAfter([] { OnProbeEnded(); });
        return nullptr;
    }

    wxEvtHandler& m_answers;
};

} // namespace

void OnlineHelpLauncher::LaunchOnlineHelp(const wxString& topic, const wxString& key, ServerType kind)
{
    // Comes first because it may set g_isProbing, which decides whether this request waits or is
    // answered at once.
    DetectInternet();
    if (g_isProbing)
        g_waitingRequests.push_back({topic, key, kind});
    else if (g_internetStatus != InternetStatus::Unknown)
        Answer({topic, key, kind});
}

void OnlineHelpLauncher::LaunchOnlineHelp(const wxString& topic)
{
    LaunchOnlineHelp(topic, "VYR", AppsUtils::GetInstance()->GetServerType());
}

void OnlineHelpLauncher::LaunchPrivacy(const wxString& address, bool secure)
{
    // The server type is a mere filler here, since OpenOnline() reads it for the key "VYR" alone.
    LaunchOnlineHelp(address, secure ? "privacy_https" : "privacy", ServerType::CutSheet);
}

wxString OnlineHelpLauncher::GetLocaleForOnlineHelp()
{
    return GetLocaleForOnlineHelp(CurrentLocaleName());
}

wxString OnlineHelpLauncher::GetLocaleForOnlineHelp(const wxString& localeName)
{
    static const std::map<wxString, wxString> helpLocales = {
        {"fr", "fr-fr"}, {"it", "it-it"}, {"de", "de-de"},    {"es", "es-es"},   {"nl", "nl-nl"},
        {"pl", "pl-pl"}, {"ru", "ru-ru"}, {"pt", "pt-br"},    {"cs", "cs-cz"},   {"ja", "ja-jp"},
        {"tr", "tr-tr"}, {"ko", "ko-kr"}, {"zh_CN", "zh-cn"}, {"zh_TW", "zh-tw"}};

    // Chinese is looked up by its whole name, other languages without their region: "de_AT" gives
    // "de-de" and "zh_TW" gives "zh-tw", while "sv_SE" is not listed and gives "en-us".
    const wxString language = localeName.BeforeFirst('_');
    const auto found = helpLocales.find(language == "zh" ? localeName : language);
    return found != helpLocales.end() ? found->second : wxString("en-us");
}

wxString OnlineHelpLauncher::GetHelpType(ServerType kind)
{
    return kind == ServerType::HighSpeedInkjet ? "hsij" : "cs";
}

wxString OnlineHelpLauncher::GetLocalHelpPath()
{
    // A page named in the settings takes precedence over the installed one.
    if (const wxString page = Settings::Get().localHelpPage; !page.empty())
        return page;
    return wxString::FromUTF8((Installation::DataDir() / "help" / "LocalHelpPage.html").string());
}

void OnlineHelpLauncher::DetectInternet()
{
    if (g_isProbing || g_internetStatus != InternetStatus::Unknown)
        return;

    // Made here, on the interface thread, and handed to the probe, which asks nothing of the application.
    static wxEvtHandler* const answers = new wxEvtHandler;
    // Once it runs, the thread frees itself.
    auto* thread = new OnlineHelpLauncherThread(*answers);
    // The probe's end reaches this thread through its event queue, so OnProbeEnded() cannot clear
    // the flag before it is set here. A thread that failed to start does not free itself, hence
    // the delete.
    g_isProbing = thread->Run() == wxTHREAD_NO_ERROR;
    if (!g_isProbing)
        delete thread;
}

void OnlineHelpLauncher::UpdateInternetStatus()
{
    // Runs on the probe's thread, so a slow answer does not block the windows.
    const bool isOnline = AppsUtils::GetInstance()->GetInternetConnectivityStatus();
    g_internetStatus = isOnline ? InternetStatus::Online : InternetStatus::Offline;
}

void OnlineHelpLauncher::ForgetInternetStatus()
{
    g_internetStatus = InternetStatus::Unknown;
    // Requests that still wait for a probe are dropped unanswered.
    g_waitingRequests.clear();
}

void LaunchVyrOnlineHelp(const wxString& topic, const wxString& locale, ServerType kind)
{
    const wxString server = "https://" + Settings::Get().helpRedirectHost;
    // Without a topic the address leaves out the help type too. Topic "Jobs" for a cut-sheet
    // server in "de-de" gives "/vyr_cs/help/Jobs/6.8/de-de/".
    if (topic.empty())
        OpenUrl(server + "/vyr/help/6.8/" + locale + '/');
    else
        OpenUrl(server + wxString::Format("/vyr_%s/help/%s/6.8/%s/", OnlineHelpLauncher::GetHelpType(kind),
                                          topic, locale));
}
