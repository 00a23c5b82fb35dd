/*
 * Checks which help page is opened for a topic, language and product, online or from the local
 * installation, and how the inspector dialog searches for its pages. The fixture points the
 * contextual help at the installed documents. A replaceable probe says whether the machine is
 * online, and the pages opened are recorded so the tests can read them one after the other.
 * Dialogs are given their answers in advance, because showing them blocks.
 */
#include "controls/HelpButton.h"
#include "support/Fixtures.h"
#include "util/CHelpToolDlg.h"
#include "util/ContextualHelp.h"
#include "util/OnlineHelpLauncher.h"

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <future>

namespace
{

using testing::HasSubstr;
using testing::IsEmpty;

class Help : public test::GuiTest
{
protected:
    // The module's name and the folder set here are what the last test finds in the note for the
    // viewer. m_documents is declared further down but is initialised before this body runs.
    Help()
    {
        ContextualHelp::Instance().SetModule("VyrHelp");
        ContextualHelp::Instance().InitHelp(m_documents);
    }

    HelpButton& ShowButton()
    {
        auto* panel = new wxPanel(&Frame());
        auto* button = new HelpButton(panel, "profiles", "Manage Color/EditProfile");
        ShowAlone(panel);
        return *button;
    }

    const wxString m_documents = (Installation::DataDir() / "help/Documentation/en/").string();
};

TEST_F(Help, ButtonOpensTheTopicInTheOperatorsLanguage)
{
    // Has to live through the click, since the address takes its language from the locale in
    // force.
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    test::Click(ShowButton());
    EXPECT_EQ(test::NextOpenedUrl(), "https://go.orvane.example/vyr_cs/help/profiles/6.8/de-de/");
}

TEST_F(Help, OfflineTheLocalPageOpensIfItIsInstalled)
{
    AppsUtils::GetInstance()->SetConnectivityProbe([] { return false; });
    HelpButton& button = ShowButton();
    test::Click(button);
    EXPECT_THAT(test::NextOpenedUrl().utf8_string(), testing::MatchesRegex("file:.*/LocalHelpPage.html"));

    // The first answer holds.
    AppsUtils::GetInstance()->SetConnectivityProbe([] { return true; });
    // With the local page gone, a launcher that still believes it is offline has nothing to open.
    // If it asked the new probe, a second page would open, so the count of 1 shows that it did
    // not.
    Settings::Update([](HostSettings& settings) { settings.localHelpPage = "/missing.html"; });
    test::Click(button);
    EXPECT_EQ(test::OpenedUrls().size(), 1U);
}

TEST_F(Help, RequestsDuringTheProbeAreAnsweredAfterIt)
{
    // Keeps the probe waiting until the test supplies the answer. The future is shared so that the
    // callable holding it can be copied.
    std::promise<bool> answer;
    AppsUtils::GetInstance()->SetConnectivityProbe(
        [online = answer.get_future().share()] { return online.get(); });
    // Five requests are made before the answer is known. Four pages open afterwards, in the order
    // of the requests; the third names an unknown product and opens nothing.
    OnlineHelpLauncher::LaunchOnlineHelp("", "HF", ServerType::CutSheet);
    OnlineHelpLauncher::LaunchOnlineHelp("bars", "HG", ServerType::CutSheet);
    OnlineHelpLauncher::LaunchOnlineHelp("profiles", "other", ServerType::CutSheet);
    OnlineHelpLauncher::LaunchOnlineHelp("fonts", "VYR", ServerType::HighSpeedInkjet);
    OnlineHelpLauncher::LaunchOnlineHelp("", "VYR", ServerType::CutSheet);
    test::Pump();
    // That this point is reached at all shows that launching does not wait for the probe on the
    // main thread.
    EXPECT_THAT(test::OpenedUrls(), IsEmpty());

    answer.set_value(true);
    EXPECT_EQ(test::NextOpenedUrl(), "https://help.orvane.example/duvororovidodiz/3.8/en-us/index.html");
    EXPECT_EQ(test::NextOpenedUrl(),
              "https://help.orvane.example/rodiduridivezav/6.4/en-us/index.html?context=bars");
    EXPECT_EQ(test::NextOpenedUrl(), "https://go.orvane.example/vyr_hsij/help/fonts/6.8/en-us/");
    EXPECT_EQ(test::NextOpenedUrl(), "https://go.orvane.example/vyr/help/6.8/en-us/");

    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    OnlineHelpLauncher::LaunchPrivacy("192.0.2.7", true);
    // The privacy page gets the locale as de_DE, not in the lower-case form with a hyphen that the
    // help pages use.
    EXPECT_EQ(test::NextOpenedUrl(), "https://192.0.2.7/privacy?locale=de_DE");
}

TEST(HelpLocale, ChineseNeedsItsRegion)
{
    // Chinese is matched together with its region, so zh_HK falls back to English, whereas pt_PT
    // is content with the Brazilian pages. An unknown language or an empty locale gives English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW", "zh-tw"}, {"zh_HK", "en-us"}, {"pt_PT", "pt-br"}, {"sv_SE", "en-us"}, {"", "en-us"}};
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(OnlineHelpLauncher::GetLocaleForOnlineHelp(locale), expected);
}

TEST_F(Help, RealShortcutsOpenTheHelpAndTheInspector)
{
    // The shortcuts act on the focused control's topic, so the button needs the real keyboard
    // focus first.
    test::real::Focus(ShowButton());
    test::real::PressKey('/', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_THAT(test::NextOpenedUrl().utf8_string(), HasSubstr("/profiles/"));

    test::ExpectDialog<CHelpToolDlg>([](CHelpToolDlg& dialog) {
        test::Screenshot(&dialog, "help-inspector");
        EXPECT_EQ(dialog.GetTitle(), "Qel Contextual Help Tool");
        // The topic's own page is missing from the installed documents, so the inspector has to
        // report that and then find the welcome page as the alternative.
        EXPECT_THAT(
            test::TextOf(&dialog),
            HasSubstr("Preferred:\nEditProfile.html\nNot Found!\nAlternate:\nWelcome.html\nFound!\n"));
        test::Click(&dialog, "OK");
    });
    test::real::PressKey('/', wxMOD_ALT | wxMOD_SHIFT);
    EXPECT_TRUE(test::WaitUntil(test::DialogsAreDone));
}

TEST_F(Help, InspectorLooksInTheLanguagesFolderAndEndsFromItsFields)
{
    // The dialog below is given the "en/" folder, but under the German locale it must look in "de"
    // beside it. The topic was written there and the welcome page was not, hence found and not
    // found.
    std::filesystem::create_directory(test::Home() / "de");
    ASSERT_TRUE(WriteWholeFile(test::Home() / "de/Topic.html", ""));
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    CHelpToolDlg dialog((test::Home() / "en/").string(), "Module", "Topic", &Frame(), wxID_ANY, "Inspector");
    EXPECT_THAT(test::TextOf(&dialog),
                HasSubstr("Topic.html\nFound!\nAlternate:\nWelcome.html\nNot Found!\n"));

    // Both keys are tried from the text field and from the OK button, four runs in all, since a
    // control with the focus could keep a key for itself.
    const std::pair<int, int> keys[] = {{WXK_ESCAPE, wxID_CANCEL}, {WXK_NUMPAD_ENTER, wxID_OK}};
    for (const auto& [key, result] : keys)
    {
        for (wxWindow* focus :
             {static_cast<wxWindow*>(&test::Find<HelpToolTextCtrl>(&dialog)), dialog.FindWindow(wxID_OK)})
        {
            // The key is pressed from within ShowModal, which returns only once the dialog has
            // ended.
            test::ExpectDialog([focus, key = key](wxDialog&) { test::PressKey(*focus, key); });
            EXPECT_EQ(dialog.ShowModal(), result);
        }
    }
}

TEST_F(Help, FolderIsNotedForTheViewer)
{
    // A missing file becomes an empty text, so the test fails with a readable message and does not
    // throw.
    EXPECT_THAT(ReadWholeFile(test::Home() / ".Qel Contextual Help").value_or(""),
                HasSubstr("VyrHelp=" + m_documents.utf8_string()));
}

} // namespace
