// A program of its own: the backup bundle, once loaded, stays loaded for the life of the process, so no other
// test may run before this one in the same process.

#include "UIPlugins/Backup/Wizard/BackupLibrary.h"
#include "support/Dialogs.h"
#include "support/Environment.h"
#include "support/Fixtures.h"

#include <wx/button.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace
{

class MissingBundle : public test::AppTest
{
};

TEST_F(MissingBundle, IsToldAndNothingOpens)
{
    ASSERT_FALSE(BackupLibrary::IsLoaded());
    Server(SampleServer::Color).SetCapability(Capability::WebBackup, false);
    Connect(SampleServer::Color);
    const fs::path empty = test::Home() / "no-bundles";
    create_directories(empty);
    setenv("ORVANE_PLUGIN_DIR", empty.c_str(), 1);
    test::ExpectMessage("its backup component is missing");
    for (wxButton* button : test::FindAll<wxButton>(OpenPage("Tools")))
        if (button->GetToolTipText() == "Backup & Restore")
            test::Click(*button);
    WaitForIdle();
    unsetenv("ORVANE_PLUGIN_DIR");
    EXPECT_EQ(test::Messages().size(), 1U);
    EXPECT_FALSE(BackupLibrary::IsLoaded());
}

} // namespace
