/*
 * Prints a titled list to PDF files and reads them back with pdftotext and pdfinfo, so the checks
 * see what reached the paper and not what the layout meant to do. The fixture fills one text, each
 * test wraps it in a printout, and Words, Find and Text turn the file into positions or plain
 * text. The last test prints nothing: it gives TextOfPrintData JSON of the wrong shape and checks
 * the rows that come out.
 */
#include "PrintLayout.h"
#include "Printing.h"

#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/appdata/JsonUtil.h>

#include <regex>

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace
{

class LocalPrint : public test::GuiTest
{
protected:
    LocalPrint()
    {
        m_text.title = "Fonts";
        m_text.subtitle = "Aurora - PostScript";
        // Sixty rows need two pages: Font 1 to Font 42 go on the first, the other 18 on the
        // second.
        for (int row = 1; row <= 60; ++row)
            m_text.rows.push_back("Font " + std::to_string(row));
    }

    struct Word
    {
        std::string text;
        double left, top, right, bottom; ///< in points from the paper's top left corner
    };

    /// Each word of each page in the order of printing, as the printed file tells it; a page is a word "\f".
    static std::vector<Word> Words(const std::filesystem::path& pdf)
    {
        const std::string xml = test::RunProcess({"pdftotext", "-bbox", pdf, "-"}).output;
        // Matches either a word with its four edges and its text, or the start of a page. The text
        // runs up to the next tag, so XML escapes such as &amp; stay as they are.
        static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<|<page )re");
        std::vector<Word> words;
        // The matches point into xml, so it has to stay alive and unchanged until the loop ends.
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), word); match != std::sregex_iterator(); ++match)
        {
            // Group 5 takes part only when a word was matched. Asking for that, and not for an
            // empty text, tells a word without text from a page.
            if ((*match)[5].matched)
                words.push_back({(*match)[5], std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]),
                                 std::stod((*match)[4])});
            else
                words.push_back({"\f", 0, 0, 0, 0});
        }
        return words;
    }

    // Compares whole words, so "1" does not find "10", and gives the first of several. The
    // reference points into words, which must outlive it; a missing word throws, so the end is
    // never dereferenced.
    static const Word& Find(const std::vector<Word>& words, const std::string& text)
    {
        const auto found = std::ranges::find(words, text, &Word::text);
        if (found == words.end())
            throw std::runtime_error("Not printed: " + text);
        return *found;
    }

    // Pages count from 1. The layout mode keeps what stands side by side on one line, so a row can
    // be looked for as "Font 42".
    static std::string Text(const std::filesystem::path& pdf, int page)
    {
        const std::string number = std::to_string(page);
        return test::RunProcess({"pdftotext", "-layout", "-f", number, "-l", number, pdf, "-"}).output;
    }

    PrintText m_text;
};

} // namespace

TEST_F(LocalPrint, TheUnattendedRunPrintsThePagesThatTheDialogWouldPrint)
{
    const auto unattended = test::Home() / "unattended.pdf";
    PrintTextPrintout first(m_text);
    ASSERT_TRUE(PrintToFile(first, unattended.string()));

    const auto chosen = test::Home() / "chosen.pdf";
    test::ExpectPrinting(chosen);
    PrintTextPrintout second(m_text);
    // Starts as true, so the check below passes only if PrintWithDialog itself clears it.
    bool failed = true;
    EXPECT_TRUE(PrintWithDialog(second, failed));
    EXPECT_FALSE(failed);
    ASSERT_TRUE(test::DialogsAreDone());

    // The two printer devices round to their own resolutions, a tenth of a point apart.
    const std::vector<Word> printed = Words(unattended);
    const std::vector<Word> wouldPrint = Words(chosen);
    // The loop reads both lists at the same index, so unequal lengths must stop the test here.
    // Page starts count as words too, so the page breaks are compared along with the texts.
    ASSERT_EQ(printed.size(), wouldPrint.size());
    for (size_t i = 0; i < printed.size(); ++i)
    {
        EXPECT_EQ(printed[i].text, wouldPrint[i].text);
        EXPECT_NEAR(printed[i].left, wouldPrint[i].left, 0.5) << printed[i].text;
        EXPECT_NEAR(printed[i].bottom, wouldPrint[i].bottom, 0.5) << printed[i].text;
    }
    EXPECT_THAT(test::RunProcess({"pdfinfo", unattended}).output,
                AllOf(ContainsRegex("Pages: +2\n"), HasSubstr("(A4)")));
    // Row 42 has its baseline at 131 + 41 * 15 = 746 points, on A4 paper about 842 points high;
    // row 43 must move to the next page.
    EXPECT_THAT(Text(unattended, 1), AllOf(HasSubstr("Fonts"), HasSubstr("Aurora - PostScript"), HasSubstr("Font 42"),
                                           Not(HasSubstr("Font 43")), ContainsRegex("1 ?/ ?2")));
    // The title is printed again on the second page, and the numbering goes on.
    EXPECT_THAT(Text(unattended, 2), AllOf(HasSubstr("Fonts"), HasSubstr("Font 43"), HasSubstr("Font 60"),
                                           ContainsRegex("2 ?/ ?2")));
}

TEST_F(LocalPrint, TheRowsKeepThePlacesAndSizeOfTheirLayout)
{
    const auto pdf = test::Home() / "rows.pdf";
    PrintTextPrintout printout(m_text);
    ASSERT_TRUE(PrintToFile(printout, pdf.string()));

    // Rows of 10 points on baselines 15 points apart, the first at 131 points, 56 points in from the left.
    const std::vector<Word> words = Words(pdf);
    const Word& first = Find(words, "1");
    const Word& second = Find(words, "2");
    EXPECT_NEAR(Find(words, "Font").left, 56, 1);
    // Both digits reach equally far below their baselines, so the distance of the bottoms is that
    // of the baselines.
    EXPECT_NEAR(second.bottom - first.bottom, 15, 0.5);
    // 13.6 points, so anything from 12.1 to 15.1 passes.
    EXPECT_NEAR(first.bottom - first.top, 10 * 1.36, 1.5) << "the height of a line of 10 points";
    // A word's box reaches above and below its baseline, so the baseline at 131 must lie between
    // top and bottom.
    EXPECT_LT(first.top, 131);
    EXPECT_GT(first.bottom, 131);
    EXPECT_NEAR(Find(words, "Fonts").bottom - Find(words, "Fonts").top, 16 * 1.36, 2) << "a title of 16 points";
}

TEST_F(LocalPrint, AFileThatCannotBeWrittenIsAFailure)
{
    PrintTextPrintout printout(m_text);
    // The folders are not created here, so the file cannot be opened and PrintToFile has to return
    // false.
    EXPECT_FALSE(PrintToFile(printout, (test::Home() / "missing" / "folder" / "list.pdf").string()));
}

TEST(PrintData, AHandedOverFileOfTheWrongShapePrintsWhatFitsAndNeverEnds)
{
    // Counts that lie, values of the wrong type at each level, and titles that are no list.
    const char* cases[] = {
        R"({"JoblogTotalRows": "many", "ColumnTitles": ["Job"]})",
        R"({"JoblogTotalRows": 1e300, "ColumnTitles": ["Job"]})",
        R"({"JoblogTotalRows": -5, "ColumnTitles": "Job"})",
        R"({"JoblogTotalRows": 2147483647, "ColumnTitles": ["Job"], "JoblogText0": ["a"]})",
        R"({"JoblogTotalRows": 2, "ColumnTitles": {"a": 1}, "JoblogText0": ["a"], "JoblogText1": 5})",
        R"({"JoblogTotalRows": 1, "ColumnTitles": [5, {"a": 1}, null], "JoblogText0": [[1], {}, "x"]})",
        R"({"FontsTotalRows": [1], "FontText0": "Aurora"})",
        R"({"FontsTotalRows": 4294967296, "FontText0": {"a": [1, 2]}})",
        R"({"TitleName": {"a": 1}, "ServerName": [1, [2]], "x": null})",
    };
    for (const char* each : cases)
    {
        // Each case is well-formed JSON and only its shape is wrong, so parsing succeeds and the
        // trouble reaches TextOfPrintData.
        const Json::Value data = JsonUtil::Parse(each).value();
        // Every document goes through all four combinations, also those whose keys it lacks, such
        // as a job log read as Sizes.
        for (const auto& [feature, extra] :
             {std::pair{"Joblog", "true"}, {"Joblog", ""}, {"Fonts", ""}, {"Sizes", ""}})
        {
            PrintText text;
            EXPECT_NO_THROW(text = TextOfPrintData(data, feature, extra)) << each << ' ' << feature;
            // The announced count must not decide the number of rows: 2147483647 with one row
            // present has to stop early.
            EXPECT_LE(text.rows.size(), 10u) << each << ' ' << feature;
        }
    }
    const Json::Value log =
        JsonUtil::Parse(
            R"({"JoblogTotalRows": 2147483647, "ColumnTitles": ["Job", "Pages"], "JoblogText0": ["Cover", "4"]})")
            .value();
    // Only JoblogText0 exists, so the rows end after it despite the count. With "true", each cell
    // gets a row of its own behind its column's title.
    EXPECT_THAT(TextOfPrintData(log, "Joblog", "true").rows, testing::ElementsAre("Job: Cover", "Pages: 4"));
}
