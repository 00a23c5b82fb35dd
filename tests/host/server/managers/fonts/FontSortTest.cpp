/*
 * Sorts a list of PostScript fonts upwards and downwards, then restarts the server to see that the
 * last order and its direction come back. The list is put into the store behind the manager's
 * back, so ReInitialize has to run before the manager is asked to sort.
 */
#include "server/Store.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/Fixtures.h"

namespace
{

using FontSort = test::ServerTest;

std::vector<wxString> Names(const FontsManager& fonts, enumFontType kind)
{
    std::vector<wxString> names;
    for (const stFontType& font : fonts.GetFonts(kind))
        names.push_back(font.name);
    return names;
}

TEST_F(FontSort, NamesSortWithoutRegardToCaseAndFontsOfOneNameKeepTheirOrder)
{
    HalvoServer& server = Connect();
    ASSERT_TRUE(server.ChangeElsewhere([](Store& store) {
        store.Put(SimulatedFonts::Document, *ParseJson(R"({"PostScript": [{"Name": "eclat"}, {"Name": "Asa"},
            {"Name": "beta"}, {"Name": "ECLAT"}, {"Name": "Alpha"}, {"Name": "asa"}, {"Name": "Beta Bold"}]})"));
        return true;
    }));
    auto& fonts = server.Get<FontsManager>();
    fonts.ReInitialize(PS_FONT);

    ASSERT_EQ(fonts.SortFontList(PS_FONT, true), 0);
    // "Asa" stands before "asa" in the document, and so it does here.
    EXPECT_EQ(Names(fonts, PS_FONT),
              (std::vector<wxString>{"Alpha", "Asa", "asa", "beta", "Beta Bold", "eclat", "ECLAT"}));
    // Downwards, fonts of one name stay in the order that the list held them in.
    ASSERT_EQ(fonts.SortFontList(PS_FONT, false), 0);
    // This is no plain reversal of the upward list, which would put "ECLAT" before "eclat".
    const std::vector<wxString> downwards = {"eclat", "ECLAT", "Beta Bold", "beta", "Asa", "asa", "Alpha"};
    EXPECT_EQ(Names(fonts, PS_FONT), downwards);

    // The order and the way it was sorted are the server's, for the next start.
    Restart();
    auto& again = Connect().Get<FontsManager>();
    again.ReInitialize(PS_FONT);
    EXPECT_EQ(Names(again, PS_FONT), downwards);
    // Both start as the opposite of what is expected, so a call that leaves them alone fails.
    bool sorted = false;
    bool ascending = true;
    again.GetSortInfo(PS_FONT, sorted, ascending);
    EXPECT_TRUE(sorted);
    EXPECT_FALSE(ascending);
}

} // namespace
