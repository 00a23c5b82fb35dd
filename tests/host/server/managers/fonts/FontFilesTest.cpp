/*
 * Builds small PostScript and PCL fonts in memory and feeds them to the two name readers, first
 * whole, then cut short, then with bytes changed. The whole fonts must give their exact names. For
 * a damaged font either answer is right, no name or a plausible one, so those checks look at the
 * form of the name and not at its text.
 */
#include "server/managers/fonts/FontFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{

std::string LowFirst(uint32_t number)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

// One segment of a PFB file: the mark 0x80, a type, the length in four bytes with the lowest
// first, then the content. For 64 bytes of content the length is 40 00 00 00 in hexadecimal.
std::string Segment(char type, const std::string& content)
{
    return std::string("\x80") + type + LowFirst(static_cast<uint32_t>(content.size())) + content;
}

const std::string Text = "%!PS-AdobeFont-1.0: Quill-Mono 001.000\n/FontName /Quill-Mono def\ncurrentfile eexec\n";
const std::string Binary = Segment('\x01', Text) + Segment('\x02', std::string(64, '\xA5')) + "\x80\x03";

std::string Pcl()
{
    std::string descriptor(80, '\0');
    // The descriptor opens with its own size, high byte first, so 80 is written as the bytes 0 and
    // 80.
    descriptor[1] = 80;
    descriptor.replace(48, 10, "Ledger Pro");
    return "\x1b*c12D\x1b)s80W" + descriptor + std::string(32, '\x55');
}

/// Whatever the bytes, a name that comes is one a font could have.
void ExpectAFontsName(const std::optional<wxString>& name, const std::string& what)
{
    if (!name)
        return;
    EXPECT_FALSE(name->empty()) << what;
    EXPECT_LE(name->length(), 127u) << what;
    for (const wxUniChar c : *name)
        EXPECT_TRUE(c >= ' ' && c <= '~') << what;
}

TEST(FontFiles, AFontDamagedAnywhereIsRefusedOrGivesAPlainName)
{
    const std::pair<std::string, std::function<std::optional<wxString>(std::string_view)>> samples[] = {
        {Text, PostScriptFontName}, {Binary, PostScriptFontName}, {Pcl(), PclFontName}};
    EXPECT_EQ(PostScriptFontName(Text), "Quill-Mono");
    EXPECT_EQ(PostScriptFontName(Binary), "Quill-Mono");
    EXPECT_EQ(PclFontName(Pcl()), "Ledger Pro");

    // Lengths that lie, and bytes changed at random; the same every run.
    std::mt19937 random(27);
    constexpr uint32_t Lies[] = {0, 1, 6, 63, 64, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    for (const auto& [sample, read] : samples)
    {
        for (size_t size = 0; size <= sample.size(); ++size)
            ExpectAFontsName(read(std::string_view(sample).substr(0, size)), "cut at " + std::to_string(size));
        for (int round = 0; round < 2000; ++round)
        {
            std::string bytes = sample;
            for (int change = 0, changes = 1 + int(random() % 3); change < changes; ++change)
            {
                // Stopping four short of the end keeps the four replaced bytes inside the font, so
                // its size never changes here.
                const size_t at = random() % (bytes.size() - 4);
                if (random() % 2)
                    bytes[at] = static_cast<char>(random());
                else
                    bytes.replace(at, 4, LowFirst(Lies[random() % std::size(Lies)]));
            }
            ExpectAFontsName(read(bytes), "round " + std::to_string(round));
        }
    }
}

} // namespace
