/*
 * Takes ICC files through import, rename, copy and export, and checks the resulting bytes and
 * descriptions. Most tests build a file with GenerateProfile, import it under a chosen type and
 * name, and open the exported bytes again with IccFile. Names tie the tests together: a
 * description has to be free before a profile can take it, and a refused import must not use it
 * up.
 */
#include "ProfilesFixture.h"
#include "support/ProfilingSuite.h"

#include <orvane/colour/IccFile.h>

using ProfileFiles = ProfilesFixture;

TEST_F(ProfileFiles, AnImportIsAppendedAndExportsAsItCameWhileItHasItsOwnName)
{
    const std::string file = GenerateProfile({.description = "Proof"});
    const stProfile* first = manager->GetProfileFromIndex(Output, 0);
    // The new profile goes to the end of the list, and the pointer to the first one stays the
    // same, so callers may keep it across an import.
    const stProfile* imported = Import(Output, "Proof Copy 1", file);
    ASSERT_EQ(imported, manager->GetProfiles(Output)->back());
    EXPECT_EQ(manager->GetProfileFromIndex(Output, 0), first);
    // The file calls itself "Proof", so an export under another name has its description
    // rewritten.
    EXPECT_THAT(IccFile::Open(Export(Profile("Proof Copy 1")))->Descriptions(),
                ElementsAre(Pair("en_US", "Proof Copy 1")));

    ASSERT_EQ(manager->RenameProfile(Output, Row("Proof Copy 1"), "Proof"), 0);
    RestartHost();
    const stProfile& proof = Profile("Proof");
    // Once the name matches the file's own again, the export is identical byte for byte, even
    // after a restart. The original bytes must therefore be kept beside the new name.
    EXPECT_EQ(Export(proof), file);
    EXPECT_EQ(proof.strType + proof.version + proof.colorSpace, "OUTPUT2.4.0CMYK");
    EXPECT_EQ(manager->GetCalibration(proof.id), manager->GetCalibration(Id(Plain)));
}

TEST_F(ProfileFiles, DescriptionsAreUniqueAcrossKindsAndLocales)
{
    const std::string file = GenerateProfile({.description = "Proof"});
    EXPECT_FALSE(Import(Output, StandardRGB, file));
    EXPECT_FALSE(Import(Output, "Studiobildschirm", file));
    EXPECT_NE(manager->AddDesc(Output, Id(Gloss), "Hausstandard"), 0);
    EXPECT_NE(manager->AddDesc(Output, Id(Gloss), ""), 0);
    // One taken name is enough to refuse the whole set, although "Free" is not in use.
    EXPECT_NE(manager->AddICC4Desc(Output, Id(Matte), {{"de_DE", Gloss}, {"en_US", "Free"}},
                                    Profile(Matte).icc4Descriptions),
              0);

    // Within one profile, two locales may share a name; only other profiles count as a clash.
    const LocaleDescriptions twins = {{"de_DE", "Twin"}, {"en_US", "Twin"}, {"ja_JP", L"双子"}};
    ASSERT_EQ(manager->AddICC4Desc(Output, Id(Matte), twins, Profile(Matte).icc4Descriptions), 0);
    // Replacing the descriptions releases the old ones for use elsewhere.
    EXPECT_TRUE(manager->IsProfileDescUnique("Matter Umschlag"));
    const auto exported = IccFile::Open(Export(Profile(L"双子")));
    EXPECT_EQ(exported->Descriptions(), twins);
    EXPECT_TRUE(exported->IsUsable());
}

TEST_F(ProfileFiles, ALockedProfileIsOnlyCopied)
{
    EXPECT_FALSE(manager->CanProfileDelete(&Profile(Plain)));
    EXPECT_NE(Delete(Plain), 0);
    EXPECT_NE(manager->AddDesc(Output, Id(Plain), "Mine"), 0);
    // Giving a locked profile the name it already has changes nothing and is accepted.
    EXPECT_EQ(manager->AddDesc(Output, Id(Plain), Plain), 0);

    wxString id;
    ASSERT_EQ(manager->CopyProfile(Output, "Mine", "Mine", Id(Plain), id), 0);
    const stProfile& copy = *manager->GetProfileFromID(Output, id);
    // The copy loses the lock, the default mark and the driver label, but keeps the calibration.
    EXPECT_FALSE(copy.IsLocked() || copy.isDefault);
    EXPECT_EQ(copy.labelInDriver, "");
    EXPECT_EQ(copy.calibration, "Plain");
    EXPECT_THAT(IccFile::Open(Export(copy))->Descriptions(), ElementsAre(Pair("en_US", "Mine")));

    // No entry is of the interface's locale, and still the copy shows the name that was asked for.
    ASSERT_EQ(
        manager->CopyICC4Profile(Output, "Cover", Id(Matte), {{"de_DE", "Eins"}, {"fr_FR", "Deux"}}, id), 0);
    EXPECT_EQ(manager->GetProfileNameFromID(Output, id), "Cover");
}

TEST_F(ProfileFiles, FilesThatAreDamagedOrOfAnotherKindAreRefused)
{
    const std::string printer = GenerateProfile({.description = "P"});
    // Breaking the first letter of each "mft2" signature hides the lookup tables without changing
    // the length, so the size check still passes. Each hit is altered before the next search,
    // which is why the loop ends.
    std::string withoutTables = printer;
    for (size_t at; (at = withoutTables.find("mft2")) != std::string::npos;)
        withoutTables[at] = '?';

    // The header's size is the first number of the file.
    std::string claimsMore = printer;
    // The size is a big-endian 32-bit number, so one more in its third byte claims 256 more bytes:
    // 0x03E8 (1000) becomes 0x04E8 (1256).
    claimsMore[2] = static_cast<char>(claimsMore[2] + 1);

    // The first five are damaged output profiles. The others are whole files offered as the wrong
    // kind.
    const std::pair<enumProfileType, std::string> cases[] = {
        {Output, ""},
        {Output, printer.substr(0, printer.size() - 1)},
        {Output, claimsMore},
        {Output, std::string(4, '\0') + printer.substr(4)},
        {Output, withoutTables},
        {RGBSource, printer},
        {DeviceLink, printer},
        {SpotColorGroup, printer},
        {CMYKSource, GenerateProfile({.device = ProfileRecipe::CmykLink, .description = "L"})}};
    for (const auto& [type, bytes] : cases)
        EXPECT_FALSE(Import(type, "Refused", bytes)) << int(type) << ' ' << bytes.size();
    EXPECT_TRUE(manager->IsProfileDescUnique("Refused"));
}

TEST_F(ProfileFiles, OnlyTheProfilesOwnBytesAreStoredAndAHugeFileIsNotRead)
{
    const std::string printer = GenerateProfile({.description = "Padded"});
    // A mebibyte of zeros follows the profile. The size in the header tells where the profile
    // ends, and the rest is dropped.
    const stProfile* padded = Import(Output, "Padded", printer + std::string(1 << 20, '\0'));
    ASSERT_TRUE(padded);
    EXPECT_EQ(Export(*padded), printer);

    // Larger than any profile, and on a disk that does not hold it: it would take long to read.
    const auto huge = test::Home() / "huge.icc";
    ASSERT_TRUE(WriteWholeFile(huge, printer));
    // The start of the file is still a valid profile, and trailing zeros alone were accepted
    // above, so it can only be the 20 GiB that lead to the refusal.
    std::filesystem::resize_file(huge, std::uintmax_t(20) << 30);
    stProfile* imported = nullptr;
    EXPECT_NE(manager->ImportProfile(Output, "Huge", "huge.icc", huge.string(), &imported), 0);
    EXPECT_FALSE(imported);
}

TEST_F(ProfileFiles, FileNamesArePlainAndUnique)
{
    // The order matters: ".." leaves no usable name and takes "Profile.icc", so the empty name
    // after it gets the number 2. The last name is cut to 56 characters, which is 168 bytes in
    // UTF-8.
    const std::pair<wxString, wxString> cases[] = {
        {"../../x.ICM", "_.._x.icc"}, {"..", "Profile.icc"},
        {"", "Profile 2.icc"},        {"Gloss Brochure.icc", "Gloss Brochure 2.icc"},
        {"a\nb", "a_b.icc"},          {wxString(L'紙', 300), wxString(L'紙', 56) + ".icc"}};
    const std::string file = GenerateProfile({});
    for (const auto& [given, expected] : cases)
    {
        // The description keeps its "../", since only the file name is cleaned.
        const stProfile* imported = Import(Output, "../" + expected, file, given);
        EXPECT_EQ(manager->GetProfileNameWithExt(imported), expected);
        EXPECT_TRUE(imported && IccFile::Open(Export(*imported)));
    }
    EXPECT_EQ(Import(Output, "", file, "Nameless.icc")->description, "Nameless");
}

TEST_F(ProfileFiles, TheSystemsOwnProfilesSurviveImportRenameAndExport)
{
    int imported = 0;
    for (const auto& path : std::filesystem::recursive_directory_iterator("/usr/share/color/icc"))
    {
        SCOPED_TRACE(path.path());
        const std::string bytes = ReadWholeFile(path).value_or("");
        const auto original = IccFile::Open(bytes);
        // Files that cannot be opened as a profile are passed over, as the folder may hold other
        // things.
        if (!original)
            continue;
        const auto space = original->ColorSpace();
        const auto type = space == icSigRgbData    ? RGBSource
                          : space == icSigGrayData ? GraySource
                                                   : CMYKSource;
        // The name has a character outside ASCII to test the text encoding. The number rises only
        // after a successful import, and a refused one leaves its name free for the next file.
        const wxString name = wxString::Format(L"Nº %d", imported);
        const stProfile* profile = Import(type, name, bytes);
        if (!profile)
        {
            // A refusal is accepted only for named colour, abstract and colour space profiles, or
            // for data in Lab or XYZ. Signatures have four characters, hence the padding spaces.
            EXPECT_TRUE(original->Class() == icSigNamedColorClass ||
                        original->Class() == IccSignature("abst") ||
                        original->Class() == IccSignature("spac") || space == IccSignature("Lab ") ||
                        space == IccSignature("XYZ "));
            continue;
        }

        ++imported;
        const auto exported = IccFile::Open(Export(*profile));
        ASSERT_TRUE(exported);
        EXPECT_TRUE(exported->IsUsable());
        EXPECT_THAT(exported->Descriptions(), ElementsAre(Pair("en_US", name)));
    }
    // Without this, a run that skipped or refused nearly every file would pass.
    EXPECT_GT(imported, 30);
}

TEST_F(ProfileFiles, TheSuiteStartsOnlyWhenItIsInstalled)
{
    EXPECT_NE(manager->LaunchPralt(), 0);
    test::InstallProfilingSuite();
    // The same manager succeeds now, so the installation is looked up at each launch and not
    // remembered from the first try.
    EXPECT_EQ(manager->LaunchPralt(), 0);
    // A single entry shows that the failed launch started nothing.
    EXPECT_THAT(test::SuiteCalls(), ElementsAre("LaunchPralt|Aurora|192.0.2.10"));
}
