#include <orvane/colour/IccFile.h>
#include <orvane/colour/IccText.h>

#include <gmock/gmock.h>

using namespace testing;

namespace
{

std::string Number(size_t number)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

struct Record
{
    std::string code; ///< language and country, four letters
    size_t offset;
    size_t size;
};

std::string LocalisedTag(const std::vector<Record>& records, const std::string& pool)
{
    std::string tag = "mluc" + Number(0) + Number(records.size()) + Number(12);
    const size_t poolStart = tag.size() + records.size() * 12;
    for (const Record& record : records)
        tag += record.code + Number(record.size) + Number(poolStart + record.offset);
    return tag + pool;
}

std::string Utf16(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t unit : text)
        bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    return bytes;
}

} // namespace

TEST(IccText, ManyRecordsOfOneLongTextAreReadQuicklyAndCutShort)
{
    // As a hostile file has it: thousands of records, all of one text of 200,000 characters.
    const std::string text = Utf16(std::u16string(200'000, u'A'));
    std::vector<Record> records;
    for (int i = 0; i < 4000; ++i)
        records.push_back(
            {{char('a' + i % 26), char('a' + i / 26 % 26), 'U', char('A' + i / 676)}, 0, text.size()});

    const LocaleDescriptions texts = IccText::Read(LocalisedTag(records, text));
    EXPECT_EQ(texts.size(), IccText::MostLocales);
    for (const auto& [locale, description] : texts)
        ASSERT_EQ(description, wxString('A', IccText::LongestText)) << locale;
}

TEST(IccText, ALocaleKeepsItsFirstTextAndACutKeepsWholeCharacters)
{
    // A character beyond 16 bits takes two units; the cut falls between them.
    const std::u16string clef = u"\U0001D11E";
    const std::string longText = Utf16(std::u16string(IccText::LongestText * 2 - 1, u'x') + clef + clef);
    const std::string pool = Utf16(u"Erste") + Utf16(u"Zweite") + longText;
    const LocaleDescriptions texts = IccText::Read(LocalisedTag(
        {{"deDE", 0, 10}, {"deDE", 10, 12}, {"enUS", 22, longText.size()}, {"frFR", 99'999, 4}}, pool));

    EXPECT_THAT(texts, ElementsAre(Pair("de_DE", "Erste"), Pair("en_US", wxString('x', IccText::LongestText)),
                                   Pair("fr_FR", "")));
    const LocaleDescriptions written = {{"ja_JP", L"双子 \U0001D11E"}, {"en_US", "Twin"}};
    EXPECT_EQ(IccText::Read(IccText::WriteLocalised(written)), written);

    // The same for UTF-8, which a plain text often is, where the cut falls inside a character of four bytes.
    const std::string plain = std::string(IccText::LongestText * 4 - 2, 'y') + "\xF0\x9D\x84\x9E";
    EXPECT_EQ(IccText::FromBytes(plain), wxString('y', IccText::LongestText));

    // Bytes that the toolkit would take for a character past the last of Unicode are no UTF-8 either.
    const wxString past = IccText::FromBytes("Past \xF4\x90\x80\x80");
    EXPECT_EQ(past, wxString("Past \xF4\x90\x80\x80", wxConvISO8859_1));
    EXPECT_EQ(wxString::FromUTF8(past.utf8_string()), past);
}

TEST(IccText, ASequenceOfManyTextsIsReadInLittleTime)
{
    const std::string first = LocalisedTag({{"enUS", 8, 8}, {"deDE", 0, 8}}, Utf16(u"DeutEngl"));
    // Then tens of thousands of texts, each claiming a thousand records: reading them all took seconds.
    const std::string header = "mluc" + Number(0) + Number(1000) + Number(12);
    std::string sequence = "pseq" + Number(0) + Number(1) + first;
    while (sequence.size() < (1 << 20))
        sequence += header;

    const wxArrayString texts = IccText::ReadEmbedded(sequence);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Engl");
    EXPECT_LT(texts.size(), sequence.size() / header.size() / 10);
}

TEST(IccText, AProfilesOwnBytesAreThoseItsHeaderGives)
{
    std::string profile = Number(200) + std::string(196, 'p');
    const struct
    {
        std::string file;
        std::optional<size_t> own;
    } cases[] = {
        {profile, 200},
        {profile + std::string(5000, '\0'), 200},
        {profile.substr(0, 199), std::nullopt},
        {Number(131) + std::string(300, 'p'), std::nullopt},
        {Number(132) + std::string(300, 'p'), 132},
        {"", std::nullopt},
    };
    for (const auto& [file, own] : cases)
    {
        const auto bytes = IccFile::OwnBytes(file);
        EXPECT_EQ(bytes ? std::optional(bytes->size()) : std::nullopt, own) << file.size();
        EXPECT_TRUE(!bytes || bytes->data() == file.data());
    }
}
