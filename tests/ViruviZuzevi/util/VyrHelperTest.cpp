/*
 * Checks text fitting, number and time formatting, and small file helpers. Most fitting tests
 * measure with Grid, where a text is 10 pixels wide for each character, so the expected breaks can
 * be counted by hand. Truncation is also compared with a slow reference in a real font. The
 * formatting tests depend on the current locale, which a scoped object changes for part of a test,
 * and the file tests work in temporary folders.
 */
#include "util/VyrHelper.h"

#include "support/Fixtures.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/framework/Files.h>

namespace
{

/// A window in which every character is 10 by 20 pixels.
class Grid : public wxWindow
{
    void DoGetTextExtent(const wxString& text, int* x, int* y, int*, int*, const wxFont*) const override
    {
        *x = 10 * static_cast<int>(text.length());
        if (y)
            *y = 20;
    }
};

class TextFitting : public test::GuiTest
{
protected:
    // Never created as a real window; only its text measuring is used, which ends in the override
    // above.
    Grid m_grid;
};

/// Truncation the slow way, one character after another.
wxString TruncateStepwise(const wxString& text, TruncateType type, const wxWindow& window, int width)
{
    if (window.GetTextExtent(text).x < width)
        return text;

    const size_t length = text.length();
    const bool keepsExtension = type == TruncateType::BeforeExtension;
    // End keeps no tail, BeforeExtension keeps the last three characters, and Middle starts from
    // two halves that both shrink.
    wxString head = text.Left(type == TruncateType::Middle ? length / 2 : length - (keepsExtension ? 3 : 0));
    wxString tail = text.Mid(head.length());
    while (!head.empty())
    {
        head.RemoveLast();
        tail.erase(0, type == TruncateType::Middle ? 1 : 0);
        // The fourth dot stands for the one before the extension, which is not part of the tail.
        const wxString candidate = head + (keepsExtension ? "...." : "...") + tail;
        if (window.GetTextExtent(candidate).x < width)
            return candidate;
    }
    return {};
}

TEST_F(TextFitting, TruncationCutsWhereTheTypeSays)
{
    const struct
    {
        const char* text;
        TruncateType type;
        int width;
        const char* expected;
    } cases[] = {{"abcdefghij.icc", TruncateType::End, 141, "abcdefghij.icc"},
                 {"abcdefghij.icc", TruncateType::End, 140, "abcdefghij..."},
                 {"abcdefghij.icc", TruncateType::BeforeExtension, 101, "abc....icc"},
                 {"abcdefghij.icc", TruncateType::Middle, 101, "abc...icc"},
                 {"abcdefghij.icc", TruncateType::End, 31, "..."},
                 {"abcdefghij.icc", TruncateType::End, 30, ""},
                 {"icc", TruncateType::BeforeExtension, 20, ""},
                 {"a", TruncateType::Middle, 5, ""}};
    for (const auto& [text, type, width, expected] : cases)
        EXPECT_EQ(VyrHelper::TruncateLongName(text, type, &m_grid, width), expected) << text << ' ' << width;
}

TEST_F(TextFitting, TruncationInARealFontKeepsAsMuchAsFits)
{
    // In a real font, pairs such as "AV" may be drawn closer together, so a width is not simply
    // the sum of its characters.
    const wxString name = L"AVATAR Wolf, offset r. T. Y. ill\u00FCstrated 170 gsm.icc";
    for (const auto type : {TruncateType::End, TruncateType::BeforeExtension, TruncateType::Middle})
    {
        for (int width = 0; width < 420; width += 3)
            ASSERT_EQ(VyrHelper::TruncateLongName(name, type, &Frame(), width),
                      TruncateStepwise(name, type, Frame(), width));
    }
}

TEST_F(TextFitting, WrapStringBreaksBetweenWordsUnlessOneIsTooWide)
{
    // A line may fill the width exactly here, unlike in truncation: "one two" takes all 70 pixels.
    EXPECT_EQ(VyrHelper::WrapString("one two three four", &m_grid, 70), "one two\nthree\nfour");
    EXPECT_EQ(VyrHelper::WrapString("one two", &m_grid, 70), "one two");
    // A word too wide for a line starts on the current one and is split into pieces that stay
    // below 60 pixels.
    EXPECT_EQ(VyrHelper::WrapString("a enormously", &m_grid, 60), "a eno\nrmous\nly");
    // Two characters need 20 pixels, so at 19 the text comes back unbroken.
    EXPECT_EQ(VyrHelper::WrapString("one two", &m_grid, 19), "one two");
}

TEST_F(TextFitting, WrappingByCharacterAlwaysAdvancesAndHeedsTheHeight)
{
    EXPECT_EQ(VyrHelper::WrapLongName("abcdefghij", &m_grid, 40), "abc\ndef\nghi\nj");
    // A height of 45 holds two lines of 20, and the rest is dropped.
    EXPECT_EQ(VyrHelper::WrapLongName("abcdefghij", &m_grid, 40, 45), "abc\ndef");
    EXPECT_EQ(VyrHelper::WrapLongName("abc", &m_grid, 5), "a\nb\nc");
    // The ideographic full stop may not begin a line, so "f" moves down with it. In the next case
    // "a" is alone on its line and cannot move.
    EXPECT_EQ(VyrHelper::WrapLongName(L"abcdef\u3002", &m_grid, 40), L"abc\nde\nf\u3002");
    EXPECT_EQ(VyrHelper::WrapLongName(L"a\u3002", &m_grid, 15), L"a\n\u3002");

    // The letters of "profile" stay together although they take 70 of 50 pixels, while the digits
    // are split.
    EXPECT_EQ(VyrHelper::WrapStringAscii("12 profile 34567", &m_grid, 50), "12 \nprofile\n 345\n67");
}

TEST_F(TextFitting, ParagraphsAreWrappedAndCutToAFewLines)
{
    const wxFont font = *wxNORMAL_FONT;
    // Double spaces become one, and a word that is too wide starts on a new line, unlike in
    // WrapString.
    EXPECT_EQ(VyrHelper::WrapStringEx("ab  cd efghijklm n", &m_grid, 60, font), "ab cd \nefghi\njklm n");
    // The closing full stop and quotation mark are kept behind the dots when the third line is
    // cut.
    EXPECT_EQ(VyrHelper::WrapLongNameWithNewLine("first second thirds fourth.\"\nend", &m_grid, 80, font),
              "first\nsecond\nt....\"\nend\n");
    EXPECT_EQ(VyrHelper::WrapLongNameWithNewLine("first second third\n\n\n\n\nend", &m_grid, 80, font),
              "first\nsec...\n\n\n\n\nend\n");

    wxString output = ">";
    // Two lines are within the limit, so nothing is added to the output; the second call appends
    // its first two lines and the dots.
    VyrHelper::TruncateUptoMaxLine("one\ntwo", 2, output);
    VyrHelper::TruncateUptoMaxLine("one\nab\nthree", 2, output);
    EXPECT_EQ(output, ">one\nab...");
}

TEST_F(TextFitting, ButtonPicturesHoldTheWholeText)
{
    // The frame owns the button and deletes it with its other children.
    auto* button = new wxBitmapButton(&Frame(), wxID_ANY, wxNullBitmap);
    const wxBitmap icon = GetBitmapResource("arrow_down.png");
    const wxString text = "A rather long caption";
    const wxSize extent = Frame().GetTextExtent(text);

    VyrHelper::AssignBitmaps("OK", &Frame(), button);
    EXPECT_EQ(button->GetBitmapLabel().GetLogicalSize(), wxSize(80, extent.y));
    VyrHelper::AssignBitmaps(icon, text, &Frame(), button);
    EXPECT_EQ(button->GetBitmapDisabled().GetLogicalSize(), wxSize(extent.x + 23, extent.y));

    BtnComponentRect parts;
    VyrHelper::BitmapsButton(icon, icon, text, &Frame(), button, parts, false, true);
    // GetRight is the last column inside the rectangle, so one more gives the picture's width: the
    // icon ends flush with the right edge.
    EXPECT_EQ(parts.icon.GetRight() + 1, button->GetBitmapLabel().GetLogicalSize().x);
    EXPECT_EQ(parts.text.width, extent.x + 10);
}

using Formatting = test::GuiTest;

TEST_F(Formatting, NumbersFollowTheLocale)
{
    EXPECT_EQ(VyrHelper::FormatFloatUpToTwoDigits(100), "100");
    EXPECT_EQ(VyrHelper::FormatFloatUpToTwoDigits(0.25F), "0.25");
    // 612 points are 8.5 inches, and 8.5 * 25.4 = 215.9.
    EXPECT_EQ(VyrHelper::ConvertToPoints("612", UNITS::Millimeters), "215.90mm");
    EXPECT_FALSE(VyrHelper::GetDecimalFormat());

    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    EXPECT_EQ(VyrHelper::FormatFloatUpToTwoDigits(3.1F), "3,1");
    EXPECT_EQ(VyrHelper::ConvertToPoints("4.5", UNITS::Points), "4,50pt");
    EXPECT_TRUE(VyrHelper::GetDecimalFormat());
}

TEST_F(Formatting, PaperSourceLeavesOutWhatIsEmpty)
{
    EXPECT_EQ(VyrHelper::FormatPaperSourceInfo("A4", "", "", {}, "Plain", "", "White", "Tray 1", ""),
              "Tray 1: Plain; White; A4");
    // The size in points replaces the name of a custom paper: 612 / 72 = 8.5 and 792 / 72 = 11.
    EXPECT_EQ(VyrHelper::FormatPaperSourceInfo("A4", "Custom Paper", "Inches", {612, 792}, "Gloss", "170 gsm",
                                               "", "Tray 2", "Lower"),
              "Tray 2: Lower(Gloss; 170 gsm; 8.5 x 11 in)");
}

TEST_F(Formatting, JobTicketTimesHeedTheirZone)
{
    // Formatted in the local zone, so the test holds wherever it runs. The three times below are
    // the same moment: 03:43:20 less 5:30 is 22:13:20 of the day before.
    const wxString expected = wxDateTime(time_t{1'700'000'000}).Format();
    wxString local;
    for (const char* time :
         {"2023-11-14T22:13:20Z", "2023-11-15T03:43:20+05:30", "2023-11-14T14:13:20-08:00"})
    {
        EXPECT_TRUE(VyrHelper::GetLocalTimeFromJDFTime(time, local));
        EXPECT_EQ(local, expected) << time;
    }
    for (const char* time : {"", "inf", "-INF", "yesterday"})
    {
        EXPECT_FALSE(VyrHelper::GetLocalTimeFromJDFTime(time, local));
        // The text left by the loop above must be cleared on failure.
        EXPECT_EQ(local, "");
    }
}

using HelperFiles = test::GuiTest;

TEST_F(HelperFiles, WritabilityProbeLeavesNothingBehind)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(VyrHelper::VyrIsDirWritable(folder.Path().string()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_FALSE(VyrHelper::VyrIsDirWritable((folder.Path() / "missing").string()));
    // This folder exists but takes no new files, even from an administrator.
    EXPECT_FALSE(VyrHelper::VyrIsDirWritable("/proc"));
}

TEST_F(HelperFiles, ParameterFileHoldsTheScrambledTextOrIsNotWritten)
{
    const TemporaryFolder folder;
    const wxString path = VyrHelper::BuildParamFile(folder.Path().string(), L"user=J\u00FCrgen");
    ASSERT_EQ(path, (folder.Path() / "235Param.txt").string());

    const std::string header = "<?qel-viewer-exchange?>";
    const std::string bytes = ReadWholeFile(path.utf8_string()).value();
    ASSERT_TRUE(bytes.starts_with(header));
    EXPECT_EQ(bytes.find("user"), std::string::npos);
    EXPECT_EQ(Crypt::Unscramble(bytes.substr(header.size())), "user=J\xC3\xBCrgen");

    EXPECT_EQ(VyrHelper::BuildParamFile((folder.Path() / "missing").string(), "text"), "");
    // A lone surrogate has no UTF-8 form, so no path is returned.
    EXPECT_EQ(VyrHelper::BuildParamFile(folder.Path().string(), wxString(wchar_t{0xD800})), "");
    // Latin-1 lacks this character; the failed conversion gives an empty string, not a null
    // pointer.
    EXPECT_STREQ(VyrHelper::MakeCharBufferWithConv(L"\u3002", wxConvISO8859_1).get(), "");
}

} // namespace
