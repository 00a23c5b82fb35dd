/*
 * Runs the HalvoUpdater program as a separate process and checks its exit status, its messages and
 * what it leaves on disk. Run writes the drop file that names a server, then starts the program on
 * the folder of the servers' files. Afterwards the tests look at both sides: whether the drop file
 * is still there, and whether the servers' own data changed.
 */
#include "server/managers/pigmo/SimulatedPigmo.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

using testing::HasSubstr;

namespace fs = std::filesystem;

namespace
{

class HalvoUpdater : public test::ServerTest
{
protected:
    HalvoUpdater()
    {
        const AppsUtils& utils = *AppsUtils::GetInstance();
        m_dropFile = fs::path(AppsUtils::HalvoApiDropDir(utils.GetVyrPreferenceDir()).utf8_string()) / "dc_evt.json";
        create_directories(m_dropFile.parent_path());
    }

    /// Runs the updater on the servers' files, after the device center has left `drop` for it.
    test::ProcessResult Run(const std::string& drop)
    {
        EXPECT_TRUE(WriteWholeFile(m_dropFile, drop));
        const fs::path updater = Installation::ProgramDir() / "HalvoUpdater";
        // The list must hold a server, since front() on an empty one is undefined. The program
        // gets the folder of that server's file, not the file itself.
        return test::RunProcess({updater, "--servers", Servers().Servers().front()->File().parent_path()});
    }

    bool UpdateRequired(HalvoServer& server)
    {
        return server.Get<SimulatedPigmo>().IsHalvoAPIUpdateRequired();
    }

    fs::path m_dropFile;
};

TEST_F(HalvoUpdater, TheNamedServerInstallsTheUpdateAndTheDropFileGoes)
{
    HalvoServer& older = Connect(SampleServer::Older);
    HalvoServer& color = Connect(SampleServer::Color);
    // Both servers wait for the update, so the one that the drop file does not name can show that
    // it was left alone.
    for (HalvoServer* server : {&older, &color})
        server->Edit(PigmoDocument, [](Json::Value& document) { document["UpdateRequired"] = true; });

    const test::ProcessResult result = Run(R"({"server":"192.0.2.30"})");
    EXPECT_EQ(result.status, EXIT_SUCCESS) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("the Halvo API of 192.0.2.30 is up to date"));
    EXPECT_FALSE(fs::exists(m_dropFile));
    EXPECT_FALSE(UpdateRequired(older));
    EXPECT_TRUE(UpdateRequired(color));
}

TEST_F(HalvoUpdater, AnUpdateThatCannotBeInstalledIsToldAndItsDropFileStays)
{
    // The drop file, what the servers hold, and what the operator reads.
    const std::tuple<const char*, std::function<void(HalvoServer&)>, const char*> cases[] = {
        {R"({"server":"192.0.2.99"})", [](HalvoServer&) {}, "no server has the address 192.0.2.99"},
        {R"({"server":"192.0.2.30"})",
         [](HalvoServer& server) {
             // The address fits a server in this case, so the failure must come from the entry,
             // which now holds a plain string.
             EXPECT_TRUE(server.ChangeElsewhere([](Store& store) {
                 store.Put(PigmoDocument, "not a document of the tool");
                 return true;
             }));
         },
         "its entry \"pigmo\" is damaged"}};
    for (const auto& [drop, prepare, told] : cases)
    {
        HalvoServer& server = Connect(SampleServer::Older);
        prepare(server);
        // Taken after the preparation, so a damaged entry must come out just as it went in,
        // neither repaired nor replaced.
        const Json::Value before = server.Data().Get(PigmoDocument);
        const test::ProcessResult result = Run(drop);
        EXPECT_EQ(result.status, EXIT_FAILURE) << drop;
        EXPECT_THAT(result.errors, HasSubstr(told)) << drop;
        EXPECT_THAT(result.errors, HasSubstr("did not install the Halvo API")) << drop;
        // A drop file that is gone reads as an empty text here, which differs from both drops and
        // fails the check.
        EXPECT_EQ(ReadWholeFile(m_dropFile).value_or(""), drop);
        EXPECT_EQ(server.Data().Get(PigmoDocument), before) << drop;
        Restart();
    }
}

TEST_F(HalvoUpdater, WithoutAnUpdateToInstallNoServerIsAsked)
{
    // Nothing at all, a text cut off, a number as the address, and a list in place of the object:
    // none of them names a server.
    for (const char* drop : {"", "{\"server\":", R"({"server":7})", R"(["192.0.2.30"])"})
    {
        const test::ProcessResult result = Run(drop);
        EXPECT_EQ(result.status, 1) << drop;
        EXPECT_THAT(result.errors, HasSubstr("there is no Halvo API update to install")) << drop;
    }
}

} // namespace
