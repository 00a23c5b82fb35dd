/*
 * Offers the profile lists files built to stall or flood an import, and checks that they are
 * refused with a reason or stored in a bounded form. The free functions forge a description tag
 * byte by byte and plant it in a generated profile through Little CMS, while the fixture makes
 * files that are huge in length only. The tests pass these to Import, one of them also to the drop
 * target, and then compare the lists with the server.
 */
#include "support/ProfilesPage.h"

#include <orvane/colour/IccFile.h>
#include <orvane/colour/IccText.h>
#include <orvane/framework/Files.h>

#include <lcms2.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

using namespace testing;

constexpr std::uintmax_t Huge = std::uintmax_t(1200) << 20;

// Gives the low 32 bits with the highest byte first, as ICC files store numbers: 400,000 becomes
// 00 06 1A 80.
std::string Number(size_t number)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

/// A localised description of thousands of records, each of its own locale, all of one long text.
std::string HostileDescription(size_t records, size_t characters)
{
    std::string tag = "mluc" + Number(0) + Number(records) + Number(12);
    // The header takes 16 bytes and each record 12, so with 4000 records the text starts at
    // 48,016. The records all point there: a tag of about 448 KB claims 1.6 GB of text at 200,000
    // characters.
    const size_t textStart = tag.size() + records * 12;
    for (size_t i = 0; i < records; ++i)
    {
        // Three of the four letters count upwards, so codes repeat only after 17,576 records.
        // Record 27 gets "bbUA" and record 676 gets "aaUB".
        const char code[] = {char('a' + i % 26), char('a' + i / 26 % 26), 'U', char('A' + i / 676 % 26)};
        tag += std::string(code, 4) + Number(2 * characters) + Number(textStart);
    }
    for (size_t i = 0; i < characters; ++i)
        tag += {'\0', 'A'};
    return tag;
}

std::string WithDescriptionTag(const std::string& profile, const std::string& tag)
{
    cmsHPROFILE handle = cmsOpenProfileFromMem(profile.data(), profile.size());
    // Writing null removes the existing description, and the raw write then stores the forged
    // bytes without interpreting them.
    cmsWriteTag(handle, cmsSigProfileDescriptionTag, nullptr);
    cmsWriteRawTag(handle, cmsSigProfileDescriptionTag, tag.data(), tag.size());
    cmsUInt32Number size = 0;
    // The first call has no buffer and only reports the size; the second fills a string of that
    // size.
    cmsSaveProfileToMem(handle, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(handle, bytes.data(), &size);
    cmsCloseProfile(handle);
    return bytes;
}

class HostileFiles : public test::ProfilesPageTest
{
protected:
    /// A file that takes no room on the disk beyond its first bytes.
    static fs::path Sparse(const std::string& name, std::string_view start, std::uintmax_t size)
    {
        const fs::path file = test::Home() / name;
        EXPECT_TRUE(WriteWholeFile(file, start));
        fs::resize_file(file, size);
        return file;
    }
};

TEST_F(HostileFiles, FilesThatAreNoProfilesAreRefusedAtOnceWithTheirReason)
{
    Open();
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so both must be
    // recognised before anything is read from them.
    const fs::path pipe = test::Home() / "pipe.icc";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The oversized files begin with this whole profile, which leaves their length as the reason
    // for refusing them.
    const std::string profile = GenerateProfile({.description = "Padded"});

    const std::pair<fs::path, const char*> cases[] = {
        {pipe, "\"pipe.icc\" is not a file"},
        {"/dev/zero", "\"zero\" is not a file"},
        {test::Home(), "is not a file"},
        {Sparse("huge.icc", profile, Huge), "\"huge.icc\" is larger than 64 MB"},
        {Sparse("padded.icc", profile, std::uintmax_t(200) << 20), "\"padded.icc\" is larger than 64 MB"},
    };
    for (const auto& [file, words] : cases)
        Import(Kind::Output, {file}, [words] { test::ExpectMessage(words); });
    Import(Kind::Output, {"/dev/zero"}, [] {
        test::ExpectDialog<wxMessageDialogBase>([](wxMessageDialogBase& box) {
            EXPECT_THAT(box.GetMessage().utf8_string(), HasSubstr("\"zero\" is not a file"));
            test::Screenshot(&box, "profiles-refused-file");
            box.EndModal(wxID_OK);
        });
    });

    // A drop meets the same reasons.
    test::ExpectMessage("\"pipe.icc\" is not a file");
    // The last pixel row of the list. The pointer is really moved there because it decides which
    // group a drop goes to; OnDropFiles is just given zeros.
    const wxPoint point(50, List(Kind::CMYKSource).GetSize().y - 1);
    test::real::MoveTo(List(Kind::CMYKSource), point);
    wxArrayString dropped;
    dropped.push_back(wxString::FromUTF8(pipe.string()));
    dynamic_cast<wxFileDropTarget&>(*Lists().GetDropTarget()).OnDropFiles(0, 0, dropped);
    WaitForIdle();

    // The refusals happen on this side: no import call has reached the server.
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), Not(Contains(HasSubstr("Import"))));
    ExpectListsShowServer();
}

TEST_F(HostileFiles, APaddedProfileIsStoredWithoutItsPadding)
{
    Open();
    const std::string profile = GenerateProfile({.description = "Padded"});
    // 20 MB of zeros stay below the 64 MB limit, so this file is accepted.
    Import(Kind::CMYKSource, {Sparse("padded.icc", profile, profile.size() + (std::uintmax_t(20) << 20))});
    EXPECT_EQ(ReadProfileFile(Server().Data(), Held("Padded")), profile);
    ExpectListsShowServer();
}

TEST_F(HostileFiles, ADescriptionOfThousandsOfRecordsIsReadOnceAndCutShort)
{
    Open();
    const std::string profile = WithDescriptionTag(
        GenerateProfile({.descriptions = {{"en_US", "Placeholder"}}}), HostileDescription(4000, 200'000));
    // Makes sure that the forged tag leaves a readable profile; otherwise the import below would
    // test a plain refusal.
    ASSERT_TRUE(IccFile::Open(profile));
    ASSERT_TRUE(WriteWholeFile(test::Home() / "records.icc", profile));
    Import(Kind::CMYKSource, {test::Home() / "records.icc"});

    // The description is looked up as exactly LongestText letters, so a longer or a shorter cut
    // fails.
    const ProfileEntry held = Held(wxString('A', IccText::LongestText));
    EXPECT_LE(held.Descriptions().size(), IccText::MostLocales);
    ExpectListsShowServer();
}

} // namespace
