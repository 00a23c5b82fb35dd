/*
 * Runs the font file checks on generated PostScript and PCL fonts that are whole, cut, changed or
 * followed by other bytes. CheckFontFile takes a kind, the bytes and a file name and answers with
 * a name, a problem and a length. The tests tie these together: a font has a name and a length, a
 * refused file has a sentence that says why. The two name readers are also called directly on
 * damaged bytes. The samples are built once at namespace scope, and the tests change only copies
 * of them.
 */
#include <orvane/managers/FontFiles.h>

#include "support/FontSamples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{

// Gives the four bytes of a number with the least significant first, so 0x80000000 becomes 00 00
// 00 80. The cast keeps the low eight bits of each shifted value.
std::string LowFirst(uint32_t number)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

const std::string Text = test::WholeTextFont("Quill-Mono");
const std::string Binary = test::WholeBinaryFont("Quill-Mono");
const std::string Pcl = test::SoftFont("Ledger Pro");

/// Whatever the bytes, a name that comes is one a font could have, and a file that gives none is told why.
void ExpectAFontsName(const std::optional<wxString>& name, const std::string& what)
{
    // A missing name passes here; whether it comes with a reason is for ExpectAFontOrAReason to
    // check.
    if (!name)
        return;
    EXPECT_FALSE(name->empty()) << what;
    EXPECT_LE(name->length(), 127u) << what;
    // Space to tilde is printable ASCII, so a control byte or anything above 0x7E in a name fails.
    for (const wxUniChar c : *name)
        EXPECT_TRUE(c >= ' ' && c <= '~') << what;
}

void ExpectAFontOrAReason(enumFontType kind, const std::string& bytes, const std::string& what)
{
    const FontFileCheck check = CheckFontFile(kind, bytes, "f");
    ExpectAFontsName(check.name, what);
    // The two flags must differ: a name together with a problem fails, and so does neither of
    // them.
    EXPECT_NE(check.name.has_value(), !check.problem.empty()) << what;
    // With a name, the length must mark a prefix that is not empty and lies within the input,
    // since it says how much of the bytes is the font.
    EXPECT_TRUE(!check.name || (check.length > 0 && check.length <= bytes.size())) << what;
}

TEST(FontFiles, AFontDamagedAnywhereIsRefusedOrGivesAPlainName)
{
    // Each sample goes with the reader for its format and with the kind that CheckFontFile needs.
    const std::tuple<std::string, std::function<std::optional<wxString>(std::string_view)>, enumFontType> samples[] = {
        {Text, PostScriptFontName, PS_FONT}, {Binary, PostScriptFontName, PS_FONT}, {Pcl, PclFontName, PCL_FONT}};
    // The undamaged samples come first. The loops below also accept a missing name, so a reader
    // that refused everything would pass them.
    EXPECT_EQ(PostScriptFontName(Text), "Quill-Mono");
    EXPECT_EQ(PostScriptFontName(Binary), "Quill-Mono");
    EXPECT_EQ(PclFontName(Pcl), "Ledger Pro");

    // Lengths that lie, and bytes changed at random; the same every run.
    std::mt19937 random(27);
    // Written over four bytes at a time, these include zero, the largest signed 32-bit value, the
    // first one that is negative when read as signed, and the largest unsigned one.
    constexpr uint32_t Lies[] = {0, 1, 6, 63, 64, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    for (const auto& [sample, read, kind] : samples)
    {
        // Both ends count: size 0 tries the empty file, and the last round tries the whole sample.
        for (size_t size = 0; size <= sample.size(); ++size)
        {
            const std::string cut = sample.substr(0, size);
            ExpectAFontsName(read(cut), "cut at " + std::to_string(size));
            ExpectAFontOrAReason(kind, cut, "cut at " + std::to_string(size));
        }
        for (int round = 0; round < 2000; ++round)
        {
            std::string bytes = sample;
            // One to three changes a round; the count is drawn once, before the first change.
            for (int change = 0, changes = 1 + int(random() % 3); change < changes; ++change)
            {
                // Stopping four bytes before the end leaves room for a whole number. The
                // subtraction is unsigned, so a sample must be longer than four bytes.
                const size_t at = random() % (bytes.size() - 4);
                if (random() % 2)
                    bytes[at] = static_cast<char>(random());
                else
                    bytes.replace(at, 4, LowFirst(Lies[random() % std::size(Lies)]));
            }
            ExpectAFontsName(read(bytes), "round " + std::to_string(round));
            ExpectAFontOrAReason(kind, bytes, "round " + std::to_string(round));
        }
    }
}

TEST(FontFiles, OnlyAWholeFontIsTakenAndAnyOtherIsNamedWithWhatItLacks)
{
    const std::string clear = test::FontClearPart("Quill-Mono");
    const std::string trailer = test::FontTrailer();
    const std::string encrypted = test::FontEncrypted(test::FontPrivatePart());
    const std::string pcl = test::SoftFont("Ledger Pro", 1);
    // A font may name the procedure that reads a character's data as it likes.
    std::string ownReader = test::FontPrivatePart();
    // The replacement has the same length and no longer matches, so the search can go on from the
    // same place without skipping or repeating one.
    for (size_t at = 0; (at = ownReader.find("RD", at)) != std::string::npos;)
        ownReader.replace(at, 2, "rs");
    struct Case
    {
        std::string what;
        enumFontType kind;
        std::string bytes;
        std::string problem; ///< a part of the sentence; empty for a whole font
    };
    // Whole fonts come first, then those refused. The cuts count six bytes of header before each
    // segment: 6 + clear.size() ends after the first segment, 3 more stop inside the second
    // header, and 6 + 10 more leave ten bytes of its data. In the soft font, 5 bytes off the end
    // leave 15 of the last character's 20, and 22 off take all its data and two bytes of what
    // stands before. The "E" after "\x1b" is a literal of its own because it is a hexadecimal
    // digit and would join the escape.
    std::vector<Case> cases = {
        {"a whole text", PS_FONT, Text, ""},
        {"a whole binary form", PS_FONT, Binary, ""},
        {"a binary form without its end mark", PS_FONT, Binary.substr(0, Binary.size() - 2), ""},
        {"a binary form of two encrypted segments", PS_FONT,
         test::FontSegments({{1, clear}, {2, encrypted.substr(0, 100)}, {2, encrypted.substr(100)}, {1, trailer}}),
         ""},
        {"a text whose encrypted part is in binary", PS_FONT, clear + encrypted + "\n" + trailer, ""},
        {"a text whose reader has a name of its own", PS_FONT,
         clear + test::FontHexLines(test::FontEncrypted(ownReader)) + trailer, ""},
        {"a text that undoes its own save after its trailer", PS_FONT, Text + "{restore}if\n", ""},
        {"a whole soft font", PCL_FONT, pcl, ""},
        {"a soft font ended by a line and the end-of-file byte", PCL_FONT, pcl + "\r\n\x1a", ""},
        {"a soft font whose characters come in combined commands", PCL_FONT,
         test::SoftFont("Ledger Pro", 0) + "\x1b*c65e" "2F\x1b(s3W" "abc\x1b" "E", ""},

        {"a binary form cut after its clear part", PS_FONT, Binary.substr(0, 6 + clear.size()),
         "is not a whole PostScript font: it has no encrypted part."},
        {"a header and its name", PS_FONT, "%!PS-AdobeFont-1.0: Quill-Mono 001.000\n/FontName /Quill-Mono def\n",
         "it has no encrypted part"},
        {"a binary form cut in its encrypted part", PS_FONT, Binary.substr(0, 6 + clear.size() + 6 + 10),
         "its segment 2 holds 10 of the " + std::to_string(encrypted.size()) + " bytes that it declares"},
        {"a binary form cut in its header", PS_FONT, Binary.substr(0, 6 + clear.size() + 3),
         "its segment 2 is cut short in its header"},
        {"a binary form without its trailer", PS_FONT, test::FontSegments({{1, clear}, {2, encrypted}}),
         "it ends before its trailer"},
        {"a binary form whose trailer is cut", PS_FONT,
         test::FontSegments({{1, clear}, {2, encrypted}, {1, trailer.substr(0, 300)}}), "it ends before its trailer"},
        {"a binary form whose trailer holds more than zeros", PS_FONT,
         test::FontSegments({{1, clear}, {2, encrypted}, {1, "0 0 moveto\n" + trailer}}), "it ends before its trailer"},
        {"a binary form with a segment of no type", PS_FONT, test::FontSegments({{1, clear}, {7, encrypted}}),
         "its segment 2 is of no known type"},
        {"bytes after a segment", PS_FONT, test::FontSegments({{1, clear}}, false) + "tail",
         "it holds no segment at byte"},
        {"a text whose encrypted part is its trailer", PS_FONT, clear + trailer,
         "its encrypted part holds no private dictionary"},
        {"a text cut in its encrypted part", PS_FONT, Text.substr(0, clear.size() + 200),
         "its encrypted part holds no character outlines"},
        {"a text cut in its trailer", PS_FONT, Text.substr(0, Text.size() - 100), "it ends before its trailer"},
        {"a text of other words between its encrypted part and its trailer", PS_FONT,
         clear + test::FontHexLines(encrypted) + "pop\n" + trailer, "it ends before its trailer"},
        {"a text whose encryption is only in a procedure", PS_FONT,
         "%!PS-AdobeFont-1.0: Q\n/FontName /Quill-Mono def\n/go {currentfile eexec} def\n" +
             test::FontHexLines(encrypted) + trailer,
         "it has no encrypted part"},
        {"a text without its word of encryption", PS_FONT,
         "%!PS-AdobeFont-1.0: Q\n/FontName /Quill-Mono def\n" + trailer, "it has no encrypted part"},
        {"a soft font without characters", PCL_FONT, test::SoftFont("Ledger Pro", 0),
         "is not a whole PCL font: it holds no characters."},
        {"a soft font cut in a character", PCL_FONT, pcl.substr(0, pcl.size() - 5),
         "holds 15 of the 20 bytes that it announces"},
        {"a soft font cut in a command", PCL_FONT, pcl.substr(0, pcl.size() - 22), "that are no PCL command"},
        {"a soft font with bytes after its characters", PCL_FONT, pcl + "junk", "that are no PCL command"},
        {"no font", PS_FONT, "StartFontMetrics 4.1\nFontName Quill-Mono\n", "\"f.pfb\" is not a PostScript font."},
        {"no soft font", PCL_FONT, Text, "\"f.pfb\" is not a PCL font."},
    };
    // The reference is not const so that the bytes can be moved out of each stub; the other two
    // texts are copied.
    for (test::FontStub& stub : test::FontStubs("Quill-Mono"))
        cases.push_back({stub.what, PS_FONT, std::move(stub.bytes), stub.problem});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const FontFileCheck check = CheckFontFile(c.kind, c.bytes, "f.pfb");
        // An empty problem marks a row that must be taken; every other row must be refused.
        if (c.problem.empty())
        {
            // All rows of a kind use the same font name, so the kind alone decides which one is
            // expected.
            EXPECT_EQ(check.name, c.kind == PCL_FONT ? "Ledger Pro" : "Quill-Mono") << check.problem;
            EXPECT_TRUE(check.problem.empty());
            continue;
        }
        EXPECT_FALSE(check.name);
        // A row holds only part of the sentence, hence the search for a substring. The next check
        // wants the file's name in quotes in every refusal.
        EXPECT_THAT(check.problem.utf8_string(), testing::HasSubstr(c.problem));
        EXPECT_THAT(check.problem.utf8_string(), testing::HasSubstr("\"f.pfb\""));
    }
}

TEST(FontFiles, WhatFollowsAFontsEndIsNoPartOfIt)
{
    // 200 << 10 is 204,800 bytes, far more than a line end or an end mark.
    const std::string after(200 << 10, '\x7f');
    std::string commands;
    // Each round adds 27 bytes, so the loop stops after 186 rounds with 5022. None of these
    // commands may count as part of the font, although they are PCL too.
    while (commands.size() < 5000)
        commands += "\x1b*c5F\x1b&l0O\x1b(s1p12v0s0b4099T";
    const std::string pcl = test::SoftFont("Ledger Pro");
    // Font and tail are kept apart so that the expected length is simply where they join. The
    // second row moves that join before the final line end: the text then stops at its last word,
    // and the space and the bytes after it are left out.
    const struct
    {
        const char* what;
        enumFontType kind;
        std::string font; ///< what is kept
        std::string after;
    } cases[] = {
        {"a text, after its trailer's line", PS_FONT, Text, after},
        {"a text, after its word of the same line", PS_FONT, Text.substr(0, Text.size() - 1), " \x01" + after},
        {"a text that undoes its own save", PS_FONT, Text + "{restore}if\r\n", after},
        {"a binary form, after its end mark", PS_FONT, Binary, after},
        {"a binary form, after an end mark that is a segment again", PS_FONT, Binary, Binary},
        {"a soft font, after its last character", PCL_FONT, pcl, commands},
        {"a soft font, after its last character and a line", PCL_FONT, pcl, "\r\n\x1a"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.font + c.after;
        const FontFileCheck check = CheckFontFile(c.kind, bytes, "f");
        // The length is read only when there is a name, so a refusal ends the test here.
        ASSERT_TRUE(check.name) << check.problem;
        EXPECT_EQ(bytes.substr(0, check.length), c.font);
    }
}

} // namespace
