#include "Sight.h"

#include "support/Environment.h"
#include "support/Process.h"

#include <orvane/framework/Installation.h>

namespace
{

namespace fs = std::filesystem;

/// The real program, opened on one page as an operator's first start would: no stored settings, no list
/// layouts, the window not yet given the focus by the desktop when the page is filled.
class FirstDay : public look::PageWalk, public testing::WithParamInterface<const char*>
{
protected:
    test::ProcessResult OpenFirst(const wxString& server, const wxString& page)
    {
        const fs::path home = test::Home() / ("first-" + std::to_string(++m_starts));
        fs::create_directories(home);
        // The tests' own setting of core device events keeps the desktop's focus events from the window; an
        // operator's desktop sends them.
        return test::RunProcess({"env", "-u", "GDK_CORE_DEVICE_EVENTS", "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                                 "XDG_DATA_HOME=" + (home / "data").string(),
                                 "XDG_CACHE_HOME=" + (home / "cache").string(), "TMPDIR=" + home.string(),
                                 (Installation::ProgramDir() / "orvane").string(), "--server", server.utf8_string(),
                                 "--page", page.utf8_string(), "--exit-when-shown"});
    }

private:
    int m_starts = 0;
};

TEST_P(FirstDay, EveryPageOpensFirstWithNothingOnTheConsole)
{
    const wxString server = GetParam();
    Connect(server);
    const std::vector<wxString> names = PageNames();
    // The desktop gives a new window the focus only while no other window has it.
    Window().Hide();
    WaitForIdle();
    for (const wxString& name : names)
    {
        const test::ProcessResult result = OpenFirst(server, name);
        EXPECT_EQ(result.status, 0) << name;
        EXPECT_EQ(result.errors, "") << name;
    }
}

/// Every sample server at single scale; at twice the scale, the one with the most pages.
std::vector<const char*> ServersToStart()
{
    if (wxString(std::getenv("GDK_SCALE")) == "2")
        return {SampleServer::Color};
    return {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older};
}

INSTANTIATE_TEST_SUITE_P(SampleServers, FirstDay, testing::ValuesIn(ServersToStart()));

} // namespace
