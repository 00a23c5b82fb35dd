#include "support/Fixtures.h"

#include <orvane/framework/PlainTexts.h>

#include <wx/filename.h>

#include <thread>

namespace
{

using PlainTexts = test::GuiTest;

// A server's thread writes sizes as the toolkit writes them on the interface thread, without asking it.
TEST_F(PlainTexts, AWorkerWritesByteSizesAsTheToolkitDoes)
{
    const std::uint64_t sizes[] = {
        0, 1, 1023, 1024, 1536, 2560, 1048575, 1048576, 1572864, (1ull << 30) - 1, 5ull << 40, 1ull << 62};
    for (const wxLanguage language : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_GERMAN_GERMANY})
    {
        const test::ScopedLocale locale(language);
        std::vector<wxString> written;
        std::thread([&] {
            for (const std::uint64_t bytes : sizes)
                for (const int decimals : {0, 1})
                    written.push_back(ByteSizeText(bytes, decimals, "none"));
        }).join();
        auto next = written.begin();
        for (const std::uint64_t bytes : sizes)
            for (const int decimals : {0, 1})
                EXPECT_EQ(*next++, wxFileName::GetHumanReadableSize(wxULongLong(bytes), "none", decimals,
                                                                    wxSIZE_CONV_TRADITIONAL))
                    << bytes << " with " << decimals << " decimals";
    }
}

// The translations are asked on the interface thread alone; elsewhere a text is its English.
TEST_F(PlainTexts, OnlyTheInterfaceThreadAsksTheCatalogue)
{
    constexpr auto Key = "Side1"; // one that the catalogue translates
    constexpr auto Sentence = "The server could not check for updates.";
    EXPECT_EQ(EnglishText(Key), "Side 1");
    EXPECT_EQ(EnglishText(Sentence), Sentence);
    wxString key, sentence;
    std::thread([&] {
        key = EnglishText(Key);
        sentence = EnglishText(Sentence);
    }).join();
    EXPECT_EQ(key, Key);
    EXPECT_EQ(sentence, Sentence);
}

} // namespace
