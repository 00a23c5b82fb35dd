/*
 * Lists the server's updates, patches and installation history, and carries out checks and
 * installations in the background. Refresh and Install both go through Start, which posts the
 * change to the server's thread, then reads the documents again, records the failure text and
 * notifies the page. The page's getters read copies of that state under the mutex, and the number
 * of running changes tells whether work is still going on. Changes made by other clients lead to
 * the same reload and notification.
 */
#include "server/managers/SimulatedUpdates.h"

#include "server/GeneralState.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/PlainTexts.h>


#include <algorithm>

namespace
{

/// Takes the package of that name out of `list`; null when it is not in it.
Json::Value TakePackage(Json::Value& list, const wxString& name)
{
    Json::Value package;
    // Stops after the first match, since the package is then no longer null. A second package of
    // the same name stays in the list.
    for (Json::ArrayIndex index = 0; index < list.size() && package.isNull(); ++index)
    {
        if (TextOf(list[index]["Name"]) == name)
            list.removeIndex(index, &package);
    }
    return package;
}

bool InstallPackage(Store& store, const wxString& name, const wxDateTime& now)
{
    Json::Value updates = store.Get(GeneralDocument::Updates);
    // An update goes before a patch of the same name.
    Json::Value package = TakePackage(updates["Updates"], name);
    if (package.isNull())
        package = TakePackage(updates["Patches"], name);
    // Nothing has been put into the store yet, so an unknown name leaves it as it was.
    if (package.isNull())
        return false;

    // The server takes on the version of the package: one with "Version" "2.1" makes the
    // description say "2.1". A package without a version leaves the description alone.
    if (package.isMember("Version"))
    {
        Json::Value description = store.Get(GeneralDocument::Description);
        description["Version"] = package["Version"];
        store.Put(GeneralDocument::Description, description);
    }
    package["Date"] = JsonOf(now.FormatISODate());
    // Added at the end, so the history is stored oldest first. GetHistory turns it round.
    updates["History"].append(package);
    store.Put(GeneralDocument::Updates, updates);
    return true;
}

} // namespace

SimulatedUpdates::SimulatedUpdates(HalvoServer& server) : SimulatedManager(server)
{
    Register(server.DataSource().getIPstr());
    // What another client installs or removes, the pages show as they show what this one does.
    server.WatchElsewhere(GeneralDocument::Updates, [this] {
        Initialize(nullptr, nullptr);
        Notify(nullptr);
    });
}

void SimulatedUpdates::Load()
{
    Json::Value updates = m_server.Data().Get(GeneralDocument::Updates);
    // Taken after the read, so the getters do not wait for the document.
    const std::lock_guard lock(m_mutex);
    m_updates = std::move(updates);
}

std::vector<SoftwarePackage> SimulatedUpdates::Packages(const char* list) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<SoftwarePackage> packages;
    // In a const method a list that is not there reads as null, so the loop has nothing to go
    // through.
    for (const Json::Value& entry : m_updates[list])
    {
        packages.push_back({TextOf(entry["Name"]), TextOf(entry["Description"]), {}});
        packages.back().date.ParseISODate(TextOf(entry["Date"]));
    }
    return packages;
}

std::vector<SoftwarePackage> SimulatedUpdates::GetHistory() const
{
    std::vector<SoftwarePackage> history = Packages("History");
    std::ranges::reverse(history);
    return history;
}

wxDateTime SimulatedUpdates::LastCheck() const
{
    const std::lock_guard lock(m_mutex);
    wxDateTime time;
    time.ParseISOCombined(TextOf(m_updates["LastCheck"]));
    return time;
}

unsigned long SimulatedUpdates::GetLastCheckTime() const
{
    const wxDateTime time = LastCheck();
    // A DOS time counts in steps of two seconds. Zero stands for no check, or for one whose time
    // cannot be read.
    return time.IsValid() ? time.GetAsDOS() : 0;
}

bool SimulatedUpdates::CanRefreshData(int minimumAgeInSeconds) const
{
    const wxDateTime last = LastCheck();
    // A server that was never checked may be checked at once. Otherwise, with a minimum of 300, a
    // check 299 seconds ago is too recent and one 300 seconds ago is not. Abs lets a last check
    // that lies in the future, as after the clock was set back, count by its distance.
    return m_server.IsConnected() &&
           (!last.IsValid() || (ServerTime(m_server) - last).Abs().GetSeconds() >= minimumAgeInSeconds);
}

long SimulatedUpdates::Refresh()
{
    const auto recordCheck = [this](Store& store) {
        Json::Value updates = store.Get(GeneralDocument::Updates);
        updates["LastCheck"] = JsonOf(ServerTime(m_server).FormatISOCombined());
        store.Put(GeneralDocument::Updates, updates);
        return true;
    };
    return Start("CheckForUpdates", recordCheck, EnglishText("The server could not check for updates."));
}

long SimulatedUpdates::Install(const wxString& name)
{
    // Other pages, such as that of the spot-colour tool, wait for the installation before updating more.
    AppsUtils::GetInstance()->SetHalvoUpdateInProgress(m_server.Name(), true);
    return Start(
        "InstallUpdate",
        [this, name](Store& store) { return InstallPackage(store, name, ServerTime(m_server)); },
        wxString::Format(EnglishText("%s could not be installed."), name),
        [this] { AppsUtils::GetInstance()->SetHalvoUpdateInProgress(m_server.Name(), false); });
}

long SimulatedUpdates::Start(const std::string& change, HalvoServer::Work work, const wxString& failure,
                              std::function<void()> ended)
{
    // Raised before the work is posted, so the page sees it running as soon as Start returns. As a
    // count it stays above zero until the last of several overlapping changes has ended.
    ++m_running;
    // Copies the arguments, which are references to what the caller holds.
    m_server.Post([=, this] {
        const bool done = m_server.Change(change, work);
        // The page shows the answer on its own thread, so the answer says why the server refused the change.
        const wxString refusal = done ? wxString() : WithLastChangeFailure(failure);
        // Runs before the page is notified, so the page does not find the update flag still set.
        if (ended)
            ended();
        Initialize(nullptr, nullptr);
        {
            const std::lock_guard lock(m_mutex);
            // A success stores an empty text and so clears the failure of an earlier change.
            m_failure = refusal;
        }
        // Lowered before the notification, so a page that asks in response is not told that this
        // change is still running.
        --m_running;
        Notify(nullptr);
    });
    // Says that the work was posted, not that it succeeded; GetFailure gives the outcome.
    return 0;
}

wxString SimulatedUpdates::GetFailure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}
