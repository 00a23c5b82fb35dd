#include "FrameTest.h"

#include "server/managers/DocumentChecks.h"

#include <wx/stattext.h>

#include <map>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{

class DamagedDocuments : public FrameTest
{
protected:
    /// Puts `replacement` in place of every document of the server that its manager would refuse it as; as a
    /// blob of its text with `asBlob`, as a restore of an older server took one from a bundle.
    void Damage(const char* replacement, bool asBlob = false)
    {
        const Json::Value bad = ParseJson(replacement).value_or(Json::Value(5));
        ASSERT_TRUE(Server(SampleServer::Color).ChangeElsewhere([&](Store& store) {
            for (const std::string& key : store.Keys(""))
            {
                if (!store.IsDocument(key) || !ProblemWithDocument(key, bad))
                    continue;
                if (asBlob)
                    store.PutBlob(key, replacement);
                else
                    store.Put(key, bad);
            }
            return true;
        }));
    }

    void OpenEveryPage()
    {
        // Opening a page may fill the tree again, so its titles are taken first.
        std::vector<wxString> titles;
        for (const SideList::Row& row : Shell().Tree().Rows())
            if (!row.isHeading)
                titles.push_back(row.title);
        wxString previous;
        for (const wxString& title : titles)
        {
            // The control-bar page counts its marking of a default bar as a change, and asks on leaving.
            if (previous == "Control Bar")
                test::ExpectMessage("Save changes?", wxID_NO);
            previous = title;
            const auto& page = OpenPage<AbstractFeatureView>(title);
            EXPECT_TRUE(page.IsInitialized() && page.IsShownOnScreen()) << title;
        }
    }
};

TEST_F(DamagedDocuments, TheProgramStartsAndOpensEveryPageOnDocumentsThatTheirManagersRefuse)
{
    // A number for each document, then records whose lists are numbers.
    for (const char* replacement : {"5", R"({"sizes": 5, "PostScript": 5, "Accounts": 5, "printers": 5,
                                             "profiles": 5, "groups": 5, "screens": 5, "bars": 5, "rows": 5})"})
    {
        Damage(replacement);
        Restart();
        Connect();
        OpenEveryPage();
        EXPECT_TRUE(Server().IsConnected()) << replacement;
        EXPECT_TRUE(Server().Data().Get("sizeCatalog").isNull()) << "read as none";
        test::Screenshot(&Window(), "frame-damaged-documents");
    }
}

TEST_F(DamagedDocuments, TheProgramStartsAndOpensEveryPageOnValuesThatAreNoDocuments)
{
    // The size catalogue alone, then every document.
    ASSERT_TRUE(Server(SampleServer::Color).ChangeElsewhere([](Store& store) {
        store.PutBlob("sizeCatalog", "not json at all");
        return true;
    }));
    Restart();
    Connect();
    OpenEveryPage();
    EXPECT_TRUE(Server().IsConnected());
    test::Screenshot(&OpenPage<AbstractFeatureView>("Size Catalog"), "size-catalog-damaged");
    for (const char* replacement : {"not json at all", "\x89PNG\r\n\x1a\n\xff", "5"})
    {
        Damage(replacement, true);
        Restart();
        Connect();
        OpenEveryPage();
        EXPECT_TRUE(Server().IsConnected()) << replacement;
        EXPECT_TRUE(Server().Data().Get("sizeCatalog").isNull()) << "read as damaged";
    }
}

/// The texts that the page shows, its own and its children's.
std::vector<std::string> ShownTexts(const wxWindow& window)
{
    std::vector<std::string> texts;
    if (dynamic_cast<const wxStaticText*>(&window) && window.IsShownOnScreen())
        texts.push_back(window.GetLabel().utf8_string());
    for (const wxWindow* child : window.GetChildren())
        for (std::string& text : ShownTexts(*child))
            texts.push_back(std::move(text));
    return texts;
}

// The page of a manager that finds its document damaged says so in words, as a page does whose server has gone,
// and shows what it can of the rest; once the document is whole again, the words go. So does the page of a
// manager that reads its document as the page asks, or only for a dialog, rather than as it is initialised.
TEST_F(DamagedDocuments, APageWhoseDocumentIsDamagedSaysWhatIsDamaged)
{
    const struct
    {
        const char* page;
        const char* key; ///< ending in '/', every document under it
        const char* words;
        const char* server = SampleServer::Color;
    } cases[] = {
        {"Size Catalog", "sizeCatalog", "The server's size catalogue is damaged: "},
        {"Fonts", "fonts", "The server's font list is damaged: "},
        {"Halftone Simulation", "halftone", "The server's list of halftone screens is damaged: "},
        {"Spot Colors", "spotColors", "The server's list of spot colour groups is damaged: "},
        {"Virtual Printers", "virtualPrinters", "The server's list of virtual printers is damaged: "},
        // read as the page asks
        {"Profiles", "profiles", "The server's profile catalogue is damaged: "},
        {"Paper Catalog", "paperCatalog", "The server's paper catalogue is damaged: "},
        {"VDP Resources", "vdpResources", "The server's list of VDP resources is damaged: "},
        {"Image Enhance", "imageEnhance", "The server's image enhancement settings are damaged: "},
        {"Color Management", "colorSetup", "The server's colour setup is damaged: "},
        {"Pigmo", "pigmo", "The server's Pigmo settings are damaged: ", SampleServer::Monochrome},
        // read by the page's console as it is made, or by a dialog
        {"Job Presets", "jobPresets", "The server's list of job presets is damaged: "},
        {"Tools", "trayAlignment", "The server's tray alignment is damaged: "},
        {"Virtual Printers", "workflows", "The server's list of workflows is damaged: "},
        {"Virtual Printers", "preflight", "The server's preflight settings are damaged: "},
        {"General Info", "setup", "The server's setup state is damaged: "},
        {"Spot Colors", "paper", "The server's list of papers is damaged: "},
        {"Profiles", "paper", "The server's list of papers is damaged: "},
        {"Tools", "paper", "The server's list of papers is damaged: "},
        // read as the operator picks a group, as the page does the first as it is filled
        {"Spot Colors", "spotColors/colours/", "The server's colours of a spot colour group are damaged: "},
        {"Specialty Colors", "specialityColors/colours/",
         "The server's colours of a specialty colour group are damaged: "},
    };
    for (const auto& c : cases)
    {
        const std::string_view key = c.key;
        std::map<std::string, std::string> held;
        for (const std::string& each : key.ends_with('/') ? Server(c.server).Data().Keys(c.key)
                                                          : std::vector<std::string>{c.key})
            held[each] = *Server(c.server).Data().GetBlob(each);
        ASSERT_FALSE(held.empty()) << c.key;
        for (const bool asBlob : {false, true})
        {
            ASSERT_TRUE(Server(c.server).ChangeElsewhere([&](Store& store) {
                for (const auto& [each, text] : held)
                {
                    if (asBlob)
                        store.PutBlob(each, "not json at all");
                    else
                        store.Put(each, Json::Value(5));
                }
                return true;
            }));
            Restart();
            Connect(c.server);
            const auto& page = OpenPage<AbstractFeatureView>(c.page);
            WaitForIdle();
            EXPECT_TRUE(Server().IsConnected()) << c.page;
            const auto texts = ShownTexts(page);
            EXPECT_THAT(texts, Contains(StartsWith(c.words))) << c.page << ' ' << c.key << ' ' << asBlob;
            wxString picture = wxString::Format("damaged-%s-%s%s", c.page, c.key, asBlob ? "-blob" : "");
            picture.Replace("/", "_");
            test::Screenshot(&Window(), picture);
        }
        ASSERT_TRUE(Server(c.server).ChangeElsewhere([&](Store& store) {
            for (const auto& [each, text] : held)
                store.PutText(each, text);
            return true;
        }));
        Restart();
        Connect(c.server);
        const auto& page = OpenPage<AbstractFeatureView>(c.page);
        WaitForIdle();
        EXPECT_THAT(ShownTexts(page), Not(Contains(HasSubstr("damaged")))) << c.page << ' ' << c.key;
    }
}

} // namespace
