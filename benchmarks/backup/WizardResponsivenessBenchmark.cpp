// How long the window stops answering while the wizard backs up 2,000 resource files (about 200 MB): the
// longest pause between two ticks of a fast timer, against one frame at 60 Hz.

#include "Benchmark.h"
#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupCompletePage.h"
#include "UIPlugins/Backup/Wizard/Pages/BackupLocationPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ItemsPage.h"
#include "UIPlugins/Backup/Wizard/Pages/ProgressPage.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/Environment.h"
#include "support/Fixtures.h"
#include "support/FontSamples.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <random>

namespace fs = std::filesystem;

namespace
{

constexpr int ResourceFiles = 2000;
// 100 << 10 is 102,400 bytes, so the 2,000 fonts hold 204.8 million random bytes before each is
// wrapped as a whole font.
constexpr std::size_t ResourceSize = 100 << 10;
constexpr double FrameMilliseconds = 1000.0 / 60;
// Six frames of 1000 / 60 ms come to a pause of 100 ms.
constexpr double Limit = 6;
// The gap between two ticks includes this interval, so it also sets how short a pause the watch
// can tell from none.
constexpr int TickMilliseconds = 2;

using Clock = std::chrono::steady_clock;

/// Notes the longest time between two of its ticks while it runs.
class PauseWatch : public wxTimer
{
public:
    // The start time is noted before the timer runs, so that the first tick is measured from here
    // and not from the clock's epoch. The longest pause so far is kept, not reset.
    void Begin()
    {
        m_last = Clock::now();
        Start(TickMilliseconds);
    }
    // The event loop delivers the ticks, so a handler that holds up the window also holds up the
    // next tick, and the gap grows by that much. Ticks at 2, 4 and 90 ms give gaps of 2, 2 and 86,
    // and 86 is kept. Only a tick records a gap: time between the last tick and Stop() is not
    // counted.
    void Notify() override
    {
        const auto now = Clock::now();
        m_longest = std::max(m_longest, std::chrono::duration<double, std::milli>(now - m_last).count());
        m_last = now;
    }
    double Longest() const { return m_longest; }

private:
    Clock::time_point m_last;
    double m_longest = 0;
};

class WizardResponsiveness : public test::AppTest
{
protected:
    void FillFonts()
    {
        // The fixed seed gives the same bytes on every run, so that runs can be compared.
        std::mt19937_64 random(1);
        ASSERT_TRUE(Server().ChangeElsewhere([&](Store& store) {
            Json::Value document = store.Get(SimulatedFonts::Document);
            for (int i = 0; i < ResourceFiles; ++i)
            {
                std::string bytes(ResourceSize, '\0');
                // 102,400 is a multiple of 8, so 12,800 words fill the string and no zero tail is
                // left.
                for (std::size_t at = 0; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t))
                {
                    const std::uint64_t word = random();
                    std::memcpy(bytes.data() + at, &word, sizeof word);
                }
                const wxString name = wxString::Format("BenchFont-%04d", i);
                // A whole font in binary form, as the server takes one, with the random bytes as a character's outline.
                bytes = test::WholeBinaryFont(name.utf8_string(), bytes);
                Json::Value font;
                font["Name"] = name.utf8_string();
                font["Format"] = 1;
                document["PostScript"].append(font);
                // The blob's key is made from the same name as the entry in the document, which is
                // what ties the two together.
                store.PutBlob(SimulatedFonts::FileKey(PS_FONT, name), bytes);
            }
            store.Put(SimulatedFonts::Document, document);
            return true;
        }));
    }
};

TEST_F(WizardResponsiveness, Backup)
{
    Server(SampleServer::Color).SetCapability(Capability::WebBackup, false);
    Connect(SampleServer::Color);
    FillFonts();
    const fs::path folder = test::Home() / "Backups";
    create_directories(folder);

    // Declared outside the dialog's handler, because its result is read after the wizard has
    // closed.
    PauseWatch watch;
    // The handler is set up before the click on the Tools page that opens the wizard, and drives
    // it from the first page to Finish.
    test::ExpectDialog<BackupRestoreWizard>([&](BackupRestoreWizard& wizard) {
        test::Click(&wizard, "Next");
        ASSERT_TRUE(test::WaitUntil([&] { return dynamic_cast<BackupRestoreItemsPage*>(wizard.GetCurrentPage()); }));
        test::Click(test::Find<wxCheckBox>(&wizard, "Fonts"));
        test::Click(&wizard, "Next");
        test::ExpectFileDialog({folder});
        test::Click(&wizard, "Browse...");
        test::Type(*test::FindAll<wxTextCtrl>(&wizard).at(1), "bench.hvb");
        // Started only now, so that choosing the items and the folder does not count, and stopped
        // before Finish, so that closing the wizard does not either.
        watch.Begin();
        test::Click(&wizard, "Next");
        ASSERT_TRUE(test::WaitUntil([&] { return dynamic_cast<BackupCompletePage*>(wizard.GetCurrentPage()); }));
        watch.Stop();
        test::Click(&wizard, "Finish");
    });
    for (wxButton* button : test::FindAll<wxButton>(OpenPage("Tools")))
        if (button->GetToolTipText() == "Backup & Restore")
            test::Click(*button);
    WaitForIdle();
    // Without the file the pause would be that of a backup that never ran.
    ASSERT_TRUE(fs::exists(folder / "bench.hvb"));
    bench::Report("longest pause of the window during a backup of 2,000 files", watch.Longest(), FrameMilliseconds,
                  Limit);
}

} // namespace
