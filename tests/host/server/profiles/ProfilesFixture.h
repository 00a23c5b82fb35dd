/*
 * Gives the profile tests a connected colour server and short ways to reach a profile by its
 * description. Profile finds the manager's own record, and Id, TypeOf, Row and Delete build on it;
 * Import and Export pass bytes through files in the test's home folder.
 */
#pragma once

#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "server/managers/profiles/samples/SampleProfiles.h"
#include "support/Fixtures.h"

using namespace SampleProfile;
using namespace testing;
using enum enumProfileType;

/// The profiles manager of the connected colour server.
class ProfilesFixture : public test::ServerTest
{
protected:
    ProfilesFixture() { Use(SampleServer::Color); }

    void Use(const wxString& name)
    {
        server = &Connect(name);
        manager = &server->Get<SimulatedProfilesManager>();
    }

    // The restart calls for new server and manager pointers, so records found before it should be
    // looked up again.
    void RestartHost()
    {
        Restart();
        Use(SampleServer::Color);
    }

    /// Throws when no profile has the description.
    stProfile& Profile(const wxString& description) const
    {
        // IsProfileDescUnique answers true when no profile has the description; otherwise it puts
        // the holder's record here.
        stProfile* holder = nullptr;
        if (manager->IsProfileDescUnique(description, &holder))
            throw std::runtime_error("No profile " + description.utf8_string());
        return *holder;
    }
    wxString Id(const wxString& description) const { return Profile(description).id; }
    enumProfileType TypeOf(const wxString& description) const
    {
        return TypeOfStrType(Profile(description).strType);
    }
    long Row(const wxString& description) const
    {
        return manager->GetProfileIndexFromName(TypeOf(description), description);
    }
    long Delete(const wxString& description)
    {
        return manager->DeleteProfile(TypeOf(description), Row(description));
    }

    // The file name is fixed, so a second call overwrites the bytes behind a path returned
    // earlier.
    static wxString FileWith(std::string_view bytes)
    {
        const auto path = test::Home() / "incoming";
        EXPECT_TRUE(WriteWholeFile(path, bytes));
        return path.string();
    }

    /// Null when it is refused.
    stProfile* Import(enumProfileType type, const wxString& description, std::string_view bytes,
                      const wxString& fileName = "file.icc")
    {
        stProfile* imported = nullptr;
        const long result = manager->ImportProfile(type, description, fileName, FileWith(bytes), &imported);
        // A record comes back exactly when the import succeeds.
        EXPECT_EQ(result == 0, imported != nullptr);
        return imported;
    }

    std::string Export(const stProfile& profile)
    {
        EXPECT_EQ(manager->ExportProfile(&profile, test::Home().string()), 0);
        // A file that cannot be read gives an empty string, not an exception.
        return ReadWholeFile(test::Home() / manager->GetProfileNameWithExt(&profile).utf8_string())
            .value_or("");
    }

    static wxArrayString List(const wxString& commaSeparated) { return wxSplit(commaSeparated, ','); }

    HalvoServer* server = nullptr;
    SimulatedProfilesManager* manager = nullptr;
};
