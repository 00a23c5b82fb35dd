#pragma once

#include "controls/ReportList/ProfilesListCtrl.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "server/managers/profiles/samples/SampleProfiles.h"
#include "support/Fixtures.h"

namespace test
{

/// The application on its Profiles page. Profiles are named by their descriptions.
class ProfilesPageTest : public AppTest
{
protected:
    using Kind = enumProfileType;
    using Texts = std::vector<wxString>;

    /// Connects and opens the page.
    void Open(const wxString& server = SampleServer::Color);
    void RestartAndOpen();
    ProfilesView& View();
    ProfilesScrollPanel& Lists() { return View().GetScrollPanel(); }
    ProfilesListCtrl& List(Kind kind) { return *Lists().GetListCtrl(kind); }

    // What the operator does

    void OpenGroup(Kind kind);
    /// Clicks the first profile, and the others with Ctrl.
    void Select(const Texts& profiles);
    /// A command of the tool bar or its menus, run to its end.
    void Command(int id);
    /// Picks the Import menu's entry and these files. What is to follow the file dialog is expected by
    /// `then`.
    void Import(Kind kind, const std::vector<std::filesystem::path>& files,
                const std::function<void()>& then = {});
    /// Expects a dialog, types the description into it unless that is empty, and presses a button.
    template <class Dialog>
    static void ExpectDescription(const wxString& description, const wxString& button)
    {
        ExpectDialog<Dialog>([=](Dialog& dialog) {
            if (!description.empty())
                Type(Find<wxTextCtrl>(&dialog), description);
            Click(&dialog, button);
        });
    }

    // What the page shows

    Texts ColumnTitles(Kind kind);
    Texts Names(Kind kind);
    Texts Selected();
    wxString Cell(const wxString& profile, const wxString& columnTitle);
    bool IsToolEnabled(int id);
    /// Fails the test unless rows, icons, cells and the total are those of the server's store.
    void ExpectListsShowServer();

    // What the server holds

    SimulatedProfilesManager& Manager() { return Server().Get<SimulatedProfilesManager>(); }
    ProfileCatalog Catalog() { return ProfileCatalog(Server().Data()); }
    bool Holds(const wxString& profile) { return Catalog().FindByDescription(profile) != nullptr; }
    /// These two throw when there is no such profile.
    ProfileEntry Held(const wxString& profile);
    stProfile* Record(const wxString& profile);
    /// A change by another client, once the page has heard of it.
    void Elsewhere(const std::function<void(ProfileCatalog&)>& change);

    /// A new file in the home folder.
    static std::filesystem::path WriteProfile(const std::string& fileName, const ProfileRecipe& recipe);

private:
    std::pair<Kind, long> Locate(const wxString& profile);
};

} // namespace test
