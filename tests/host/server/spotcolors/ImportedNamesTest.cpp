/*
 * Checks that colour names read from files end up in a form the dialogs accept: ASCII, not empty,
 * short enough and unlike one another. Mend is tried on single names and MakeUnique on a list, and
 * then damaged copies of a generated profile are read back as a whole.
 */
#include "server/managers/spotcolors/ImportedNames.h"
#include "server/managers/spotcolors/NamedColorFile.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

TEST(ImportedNames, EachNameComesAsTheDialogsTakeIt)
{
    // The bytes are a std::string so that a name can hold a null or fill 32 bytes with no
    // terminator. Some literals are split before a letter such as e, because a hex escape would
    // swallow it. The position passed to Mend is 3, counted from 0, so a name with nothing left
    // becomes Color 4.
    const struct
    {
        std::string bytes;
        const char* name;
    } cases[] = {
        {"Harbour Blue", "Harbour Blue"},
        {"  Leaf Green\t", "Leaf Green"},
        {"Gr\xFCn", "Grun"},                          // Latin-1
        {"Gr\xC3\xBCn", "Grun"},                      // UTF-8
        {"\xC3\x9F\xC3\xA6 Stra\xC3\x9F" "e", "ssae Strasse"},
        {"Blue \xE9\x9D\x92", "Blue _"},              // beyond Latin-1
        {"Tab\x01\x7F" "bed", "Tabbed"},
        {std::string(32, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}, // no terminator: the field's 32 bytes
        {std::string("Ab\0hidden", 9), "Ab"},
        {"", "Color 4"},
        {"   ", "Color 4"},
        {"\x01\x02", "Color 4"},
    };
    for (const auto& each : cases)
    {
        const wxString mended = ImportedNames::Mend(each.bytes, 3);
        EXPECT_EQ(mended, each.name) << each.bytes;
        EXPECT_TRUE(mended.IsAscii());
        EXPECT_LE(mended.length(), ImportedNames::LongestName);
    }
}

TEST(ImportedNames, ATakenNameGetsANumberCutToFit)
{
    const wxString full(31, 'y');
    // The second Gold becomes Gold 2, so the real Gold 2 after it becomes Gold 2 2 and the last
    // Gold goes on to 3. The full name has 31 characters: two are cut to make room for the suffix,
    // 29 + 2 = 31.
    std::vector<wxString> names = {"Gold", "Gold", "Gold 2", "Gold", full, full};
    ImportedNames::MakeUnique(names);
    EXPECT_EQ(names, (std::vector<wxString>{"Gold", "Gold 2", "Gold 2 2", "Gold 3", full, wxString(29, 'y') + " 2"}));
}

TEST(NamedColorFile, AProfileDamagedAnywhereIsRefusedOrGivesNamesTheDialogsTake)
{
    SpotDocuments::Colours colours;
    for (const char* name : {"Harbour Blue", "Leaf Green", "Signal Red"})
        colours.push_back({name, {0x8000, 0x7000, 0x9000}, {}, std::nullopt});
    const std::vector<SpotDocuments::Inks> inks(colours.size());
    const std::string sample = NamedColorFile::Write("Sample", colours, inks, 4).value();
    ASSERT_EQ(NamedColorFile::Read(sample).value().size(), colours.size());

    const auto check = [](const std::string& bytes, const std::string& what) {
        const auto read = NamedColorFile::Read(bytes);
        // A refused file yields an empty list here, so a refusal passes the check.
        for (const auto& colour : read.value_or(SpotDocuments::Colours()))
        {
            EXPECT_FALSE(colour.name.empty()) << what;
            EXPECT_LE(colour.name.length(), 31u) << what;
        }
    };
    for (size_t size = 0; size < sample.size(); size += 5)
        check(sample.substr(0, size), "cut at " + std::to_string(size));

    // Counts, offsets and sizes that lie, and bytes changed at random; the same every run.
    std::mt19937 random(27);
    constexpr uint32_t Lies[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 100000, 4096};
    for (int round = 0; round < 3000; ++round)
    {
        std::string bytes = sample;
        for (int change = 0, changes = 1 + int(random() % 4); change < changes; ++change)
        {
            // Leaves room for four bytes from here, so that a whole number can be written without
            // leaving the string.
            const size_t at = random() % (bytes.size() - 4);
            if (random() % 2)
            {
                bytes[at] = static_cast<char>(random());
                continue;
            }
            const uint32_t lie = Lies[random() % std::size(Lies)];
            // Highest byte first, the order ICC files use: 100000 is written as 00 01 86 A0.
            for (int k = 0; k < 4; ++k)
                bytes[at + k] = static_cast<char>(lie >> (24 - 8 * k));
        }
        check(bytes, "round " + std::to_string(round));
    }
}

} // namespace
