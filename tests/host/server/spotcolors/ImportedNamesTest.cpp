#include "server/managers/spotcolors/ImportedNames.h"

#include <gtest/gtest.h>

namespace
{

TEST(ImportedNames, EachNameComesAsTheDialogsTakeIt)
{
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
    std::vector<wxString> names = {"Gold", "Gold", "Gold 2", "Gold", full, full};
    ImportedNames::MakeUnique(names);
    EXPECT_EQ(names, (std::vector<wxString>{"Gold", "Gold 2", "Gold 2 2", "Gold 3", full, wxString(29, 'y') + " 2"}));
}

} // namespace
