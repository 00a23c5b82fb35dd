/*
 * Checks the choice of a language folder and some drawing and placement helpers. The language
 * tests share a home folder with five language folders, so a result depends on both the wanted
 * language and the folders present. The display tests work on rectangles, bitmaps and the test
 * frame, and compare single positions or pixels with values worked out by hand.
 */
#include "support/Fixtures.h"
#include "util/LocaleUtils.h"
#include "util/LockDraw.h"
#include "util/Utility.h"

#include <wx/tokenzr.h>

namespace
{

class LanguageFolders : public test::GuiTest
{
protected:
    LanguageFolders()
    {
        for (const char* folder : {"en", "de", "fr", "pt_BR", "zh_TW"})
            std::filesystem::create_directory(test::Home() / folder);
    }

    const wxString m_tree = test::Home().string();
};

TEST_F(LanguageFolders, OnlyChineseAndPortugueseKeepTheirRegion)
{
    // The language is changed in place even when the answer is false: pt_PT keeps its region but
    // has no folder, while fr_CA is cut to fr, which has one.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"fr_CA", "fr", true}, {"pt_BR", "pt_BR", true}, {"pt_PT", "pt_PT", false}, {"", "en", true}};
    for (const auto& [locale, folder, exists] : cases)
    {
        wxString language = locale;
        EXPECT_EQ(IsDirectoryExists(m_tree + "/en/", language), exists) << locale;
        EXPECT_EQ(language, folder);
    }

    EXPECT_EQ(GetLangFolderName(m_tree + "/en/"), "en");
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    EXPECT_EQ(GetLangFolderName(m_tree + "/en/"), "de");
    // A path without the "en" folder in it gives "en", although the locale is German and "de"
    // exists.
    EXPECT_EQ(GetLangFolderName(m_tree + "/fr/"), "en");
}

TEST_F(LanguageFolders, FirstPreferenceWithAFolderWins)
{
    // The result names the language asked for, not its folder: en-GB is served by "en" and stays
    // en_GB. Encoding and modifier are dropped, and "ja", which has no folder, ends in "en".
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hant-TW en", "zh_TW"}, {"xx ja en-GB", "en_GB"}, {"de_AT.UTF-8@euro", "de_AT"}, {"ja", "en"}};
    for (const auto& [preferences, expected] : cases)
        EXPECT_EQ(wxLocale::GetLanguageCanonicalName(ChooseLanguage(wxStringTokenize(preferences), m_tree)),
                  expected);
}

TEST_F(LanguageFolders, PreferredLanguageTakesOverFromTheApplicationsLocale)
{
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    wxSetEnv("LANGUAGE", "ja:en_US");
    const auto locale = InitLocaleOnMac();
    wxUnsetEnv("LANGUAGE");
    EXPECT_EQ(CurrentLocaleName(), "en_US");
}

using DisplayUtilities = test::GuiTest;

TEST_F(DisplayUtilities, PopupStaysOnItsDisplay)
{
    // The display covers x from 1920 to 3199. A popup 300 wide at 3000 would end beyond it and
    // moves to 3200 - 300 - 1 = 2899; one wider than the display starts at its left edge.
    const wxRect second(1920, 0, 1280, 1024);
    EXPECT_EQ(Utility::AdjustPositionX(2000, 300, second), 2000);
    EXPECT_EQ(Utility::AdjustPositionX(3000, 300, second), 2899);
    EXPECT_EQ(Utility::AdjustPositionX(2000, 1500, second), 1920);

    const wxRect screen = wxGetClientDisplayRect();
    const int low = screen.height - 100;
    const struct
    {
        int anchor, height, top, heightLeft;
    } cases[] = {{100, 200, 120, 200},
                 {100, screen.height, 120, screen.height - 120},
                 {low, 200, low - 200, 200},
                 {low, screen.height, screen.y, low - screen.y}};
    // Each case is copied, because AdjustPositionY shortens the height in place when neither side
    // of the anchor has room for it.
    for (auto [anchor, height, top, heightLeft] : cases)
    {
        EXPECT_EQ(Utility::AdjustPositionY(0, anchor, 20, height), top);
        EXPECT_EQ(height, heightLeft);
    }
}

TEST_F(DisplayUtilities, StripIsCutIntoSquares)
{
    // The squares are as wide as the strip is high, here 2 pixels. Seven columns give three
    // squares, and the last column is left over.
    const char* const strip[] = {"7 2 2 1", "r c #FF0000", "g c #00FF00", "rrggrrg", "rrggrrg"};
    wxImageList images;
    ASSERT_TRUE(LoadImageListFromStrip(images, strip, *wxBLUE));
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_EQ(images.GetBitmap(1).ConvertToImage().GetGreen(0, 0), 255);

    const char* const junk[] = {"junk"};
    EXPECT_FALSE(LoadImageListFromStrip(images, junk, *wxBLUE));
}

TEST_F(DisplayUtilities, GradientStartsWithTheDestinationColour)
{
    wxBitmap bitmap(5, 5);
    for (const auto& [direction, first] : {std::pair{wxRIGHT, 255}, {wxDOWN, 255}, {wxLEFT, 0}, {wxUP, 0}})
    {
        wxMemoryDC dc(bitmap);
        Utility::DoGradientFillLinear(&dc, {0, 0, 5, 5}, *wxBLACK, *wxWHITE, direction);
        // The bitmap has to leave the device context before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        EXPECT_EQ(bitmap.ConvertToImage().GetRed(0, 0), first);
        EXPECT_EQ(bitmap.ConvertToImage().GetRed(4, 4), 255 - first);
    }
}

TEST_F(DisplayUtilities, DrawLocksNest)
{
    {
        const LockDraw outer(&Frame());
        {
            const LockDraw inner(&Frame());
        }
        EXPECT_TRUE(Frame().IsFrozen());
    }
    EXPECT_FALSE(Frame().IsFrozen());
}

} // namespace
