/*
 * Runs tables of cases through the free functions that choose the lists for a profile file, map a
 * coordinate to a group, reduce names to plain file names and word signatures. Those tests build
 * their inputs in place and use no server. The Descriptions tests do use one: their fixture
 * connects, imports six RGB source profiles under chosen names and refreshes the manager, so
 * copies are numbered against known taken descriptions.
 */
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "support/Fixtures.h"

namespace
{

using enum enumProfileType;
using Kinds = std::vector<enumProfileType>;

// The array parameters take just four characters and the terminator, so a signature must keep its
// padding: "RGB " compiles, "RGB" does not.
FileProfileData File(const char (&profileClass)[5], const char (&space)[5], bool rgbTag = false)
{
    return {"/a.icc", "A", IccSignature(profileClass), IccSignature(space), "Orange", rgbTag, {}, {}};
}

TEST(ImportRules, EachFileFitsItsListsOnly)
{
    // The colorant rows for prtr sit on both sides of the limits: 5CLR and CCLR (hexadecimal C,
    // 12) fit Output, 4CLR and DCLR (13) fit nothing. A CMYK printer file fits Output on the plain
    // server without the RGB tag and on the press RGB server with it.
    const struct
    {
        FileProfileData file;
        Kinds plainServer;
        Kinds pressRgbServer;
    } cases[] = {
        {File("mntr", "RGB "), {RGBSource}, {RGBSource, Output}},
        {File("scnr", "RGB "), {RGBSource}, {RGBSource, Output}},
        {File("prtr", "CMYK"), {CMYKSource, Output}, {CMYKSource}},
        {File("prtr", "CMYK", true), {CMYKSource}, {CMYKSource, Output}},
        {File("prtr", "5CLR"), {Output}, {Output}},
        {File("prtr", "CCLR"), {Output}, {Output}},
        {File("link", "RGB "), {DeviceLink}, {DeviceLink}},
        {File("link", "6CLR"), {DeviceLink}, {DeviceLink}},
        {File("prtr", "4CLR"), {}, {}},
        {File("prtr", "DCLR"), {}, {}},
        {File("scnr", "CMYK"), {}, {}},
        {File("mntr", "GRAY"), {}, {}},
        {File("spac", "RGB "), {}, {}},
        {{}, {}, {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(GetClassString(each.file.profileClass) + ", " + GetSpaceString(each.file.colorSpace));
        for (const bool pressRgb : {false, true})
        {
            // Erasing keeps this order, so the expected kinds in the table must follow it:
            // {Output, CMYKSource} would fail.
            Kinds fitting{None, RGBSource, CMYKSource, Output, DeviceLink, GraySource};
            std::erase_if(fitting, [&](auto kind) { return !IsValidFile(each.file, kind, pressRgb); });
            EXPECT_EQ(fitting, pressRgb ? each.pressRgbServer : each.plainServer);
        }
    }
}

TEST(ImportRules, ADropAlsoChecksTheNameAndTheColorants)
{
    // An empty message marks a file that must be accepted. The 7CLR and 8CLR rows differ only in
    // the number of colorants, yet the Orange file is refused by the Green server for 7 and
    // accepted for 8.
    const struct
    {
        const char* path;
        FileProfileData file;
        bool nColorants;
        const char* inks;
        const char* message;
    } cases[] = {
        {"/a.ICM", File("prtr", "CMYK"), false, "", ""},
        {"/a.icc.bak", File("prtr", "CMYK"), false, "", "not the correct file type"},
        {"/a.icc", File("mntr", "RGB "), false, "", "not the correct class"},
        {"/a.icc", File("prtr", "5CLR"), true, "Orange", ""},
        {"/a.icc", File("prtr", "7CLR"), true, "Green", "colorants mismatch"},
        {"/a.icc", File("prtr", "8CLR"), true, "Green", ""},
        {"/a.icc", File("prtr", "5CLR"), false, "Orange", "not the correct class"},
    };
    for (auto each : cases)
    {
        each.file.path = each.path;
        const DropFeatures server{false, each.nColorants,
                                  [&](const wxString& inks) { return inks == each.inks; }};
        wxString message;
        EXPECT_EQ(IsProfileImportable(each.file, Output, server, message), *each.message == 0) << message;
        // An empty substring matches whatever the message holds, so for accepted files only the
        // return value is checked.
        EXPECT_THAT(message.utf8_string(), testing::HasSubstr(each.message));
    }
}

TEST(ProfileGroups, APointBelongsToTheFirstGroupThatEndsBelowIt)
{
    // Each edge is the exclusive bottom of its group: 24 is still in group 0, 25 already in group
    // 1. Points above the first group count as in it; 300 is past the last and gives -1.
    const int edges[] = {25, 50, 300};
    for (const auto& [y, group] : {std::pair{-5, 0}, {24, 0}, {25, 1}, {50, 2}, {299, 2}, {300, -1}})
        EXPECT_EQ(GroupAt(edges, y), group) << y;
    EXPECT_EQ(GroupAt(std::span(edges, 1), 10), 0);
    EXPECT_EQ(GroupAt({}, 10), -1);
}

TEST(ProfileFileRules, NamesFromTheServerCannotLeaveTheirFolder)
{
    for (const auto& [name, plain] : {std::pair{"a b.icc", "a b.icc"},
                                      {"../../x.icc", "x.icc"},
                                      {"/etc/x", "x"},
                                      {"a\\b", "b"},
                                      {"..", ""},
                                      {"a/.", ""},
                                      {"a/", ""}})
    {
        EXPECT_EQ(PlainFileName(name), plain);
        EXPECT_EQ(IsPlainFileName(name), wxString(name) == plain) << name;
    }
    EXPECT_FALSE(IsPlainFileName(""));
}

TEST(ProfileFileRules, NamesSignaturesAndSkipsAByteOrderMark)
{
    EXPECT_EQ(GetSpaceString(IccSignature("GCLR")), "16-Color");
    EXPECT_EQ(GetSpaceString(IccSignature("HCLR")), "Others Non selectable Space");
    EXPECT_EQ(GetClassString(IccSignature("link")), "Device-Link");
    EXPECT_EQ(GetClassType(4), "Device Link Profiles");
    EXPECT_EQ(GetProfileTypeFromTitle(GetClassType(5)), GraySource);
    // The literal is split after \x89 because a hexadecimal escape takes in the hex digits that
    // follow, and the c of "cran" is one.
    EXPECT_EQ(GetAsciiFromUtf8("\xEF\xBB\xBF\xC3\x89"
                               "cran"),
              L"Écran");
    EXPECT_EQ(GetAsciiFromUtf8(nullptr), "");
}

class Descriptions : public test::ServerTest
{
protected:
    Descriptions() : m_manager(Connect().Get<SimulatedProfilesManager>())
    {
        m_manager.ChangeElsewhere([](ProfileCatalog& catalog) {
            const std::string file =
                GenerateProfile({.device = ProfileRecipe::RgbDisplay, .description = "-"});
            for (const char* name :
                 {"Proof Copy 1", "Proof Copy 2", "Proof Copy 7", "Proof Copy 32766", "Papier", "Papier__1"})
                catalog.Import(RGBSource, name, file, {{"en_US", name}});
            return true;
        });
        m_manager.Refresh();
    }

    SimulatedProfilesManager& m_manager;
};

TEST_F(Descriptions, CopiesTakeTheFirstFreeNumber)
{
    // Numbers 1 and 2 are taken, so Proof gets 3. A taken 7 moves on to 8, while 32766 and 40000
    // fall back to the first gap, 3. Endings such as 0 or x7 do not count as copy numbers, so a
    // new suffix is added.
    for (const auto& [description, copy] : {std::pair{"Proof", "Proof Copy 3"},
                                            {"Proof Copy 5", "Proof Copy 5"},
                                            {"Proof Copy 7", "Proof Copy 8"},
                                            {"Proof Copy 32766", "Proof Copy 3"},
                                            {"Proof Copy 40000", "Proof Copy 3"},
                                            {"Proof Copy 0", "Proof Copy 0 Copy 1"},
                                            {"Proof Copy x7", "Proof Copy x7 Copy 1"},
                                            {"Proof Copy 1 Copy 2", "Proof Copy 1 Copy 2 Copy 1"}})
        EXPECT_EQ(GetCopyDescription(m_manager, description), copy);
}

TEST_F(Descriptions, OtherLocalesAreNumberedUnlessTheProfileItselfHoldsThem)
{
    const LocaleDescriptions file{{"de_DE", "Papier"}, {"en_US", "Paper"}, {"fr_FR", ""}, {"it_IT", "Carta"}};
    const auto german = [&](const char* own) {
        return PrepareDescriptions(m_manager, file, "en_US", "New",
                                   m_manager.GetProfileIdFromName(RGBSource, own))
            .at("de_DE");
    };
    // Papier and Papier__1 are both taken, hence __2; the empty French text takes the new
    // description.
    EXPECT_EQ(
        PrepareDescriptions(m_manager, file, "en_US", "New"),
        (LocaleDescriptions{{"de_DE", "Papier__2"}, {"en_US", "New"}, {"fr_FR", "New"}, {"it_IT", "Carta"}}));
    // With the holder's id passed in, its own description no longer counts as taken.
    EXPECT_EQ(german("Papier"), "Papier");
    EXPECT_EQ(german("Papier__1"), "Papier__1");
}

} // namespace
