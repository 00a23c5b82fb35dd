/*
 * Prints lists to PDF files and reads the text back with pdftotext, so the checks see what lands
 * on the paper. Print runs one printout and splits its text into pages; CountWords and CountLetter
 * then count across all of them, since a table may spread over pages in both directions. The cells
 * carry numbered words or rare letters, so that a lost or repeated piece changes a count.
 */
#include "controls/ListPrintout.h"

#include "controls/QelPrinter.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <wx/tokenzr.h>

namespace
{

using testing::HasSubstr;

class ListPrinting : public test::GuiTest
{
protected:
    /// Prints to a PDF file and gives the text of each page.
    wxArrayString Print(ListPrintout& printout)
    {
        const std::string file = test::Home() / "list.pdf";
        // The same name is used for each printing, and a file left from the one before would hide
        // a failure of this one.
        std::filesystem::remove(file);
        wxPrintDialogData data;
        data.GetPrintData().SetPaperId(wxPAPER_A4);
        QelPrinter printer(&data);
        // The printer is a local object, so the printout may hold its address only until the reset
        // below.
        printout.SetPrinter(&printer);
        test::ExpectPrinting(file);
        // The last argument keeps the print dialog from opening.
        EXPECT_TRUE(printer.Print(&Frame(), &printout, false));
        printout.SetPrinter(nullptr);

        const std::string text = test::RunProcess({"pdftotext", "-raw", file, "-"}).output;
        // pdftotext ends each page with a form feed. This mode keeps an empty page in the middle
        // as an entry, so that the numbering stays right, and adds none for the feed at the end.
        return wxStringTokenize(wxString::FromUTF8(text), "\f", wxTOKEN_RET_EMPTY);
    }

    static std::map<wxString, int> CountWords(const wxArrayString& pages)
    {
        std::map<wxString, int> counts;
        // The zero turns off escaping in wxJoin, which would otherwise put a backslash before
        // spaces inside a text and spoil the words.
        for (const wxString& word : wxStringTokenize(wxJoin(pages, ' ', '\0')))
            ++counts[word];
        return counts;
    }

    static int CountLetter(const wxArrayString& pages, char letter)
    {
        return wxJoin(pages, ' ', '\0').Freq(letter);
    }
};

// Counts from 0: the prefix "row" and 3 give row0, row1 and row2.
wxArrayString Numbered(const wxString& prefix, int count)
{
    wxArrayString texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(wxString::Format("%s%d", prefix, i));
    return texts;
}

TEST_F(ListPrinting, EveryCellOfALargeTableIsPrintedOnceUnderNumberedHeads)
{
    std::vector<wxArrayString> rows;
    for (const wxString& row : Numbered("row", 500))
        rows.push_back(Numbered(row + "_cell", 12));
    ListPrintout printout("Job Log", "Aurora", "Press 7", Numbered("Heading", 12), rows, "Log", false);
    const wxArrayString pages = Print(printout);

    auto counts = CountWords(pages);
    for (const wxArrayString& row : rows)
    {
        // Stops at the first wrong cell, as there are 6000 of them.
        for (const wxString& cell : row)
            ASSERT_EQ(counts[cell], 1) << cell;
    }
    // The last heading is missing on the first page, so the columns really were spread over
    // several pages.
    EXPECT_FALSE(pages[0].Contains("Heading11"));
    for (size_t page = 0; page < pages.size(); ++page)
    {
        const wxString head = wxString::Format(
            "Job Log Page %zu / %zu\nServer: Aurora Device: Press 7 Generated: ", page + 1, pages.size());
        EXPECT_THAT(pages[page].utf8_string(), HasSubstr(head.utf8_string()));
    }
}

TEST_F(ListPrinting, OverwideColumnGetsItsOwnPagesAndLosesNothing)
{
    // The last cell is higher than a page, and the short row has no cell for the last columns.
    std::vector<wxArrayString> rows(30, wxSplit("left," + wxString('W', 200) + ",right", ','));
    rows.back()[1] = wxString('W', 6000);
    rows.push_back(wxSplit("left", ','));
    ListPrintout printout("Log", "Aurora", "Press", Numbered("Heading", 3), rows, "Log", false);
    const wxArrayString pages = Print(printout);

    // 30 rows were made and the last one changed, so 29 keep their 200 letters: 5800 and 6000 make
    // 11800.
    EXPECT_EQ(CountLetter(pages, 'W'), 29 * 200 + 6000);
    EXPECT_EQ(CountWords(pages)["left"], 31);
    EXPECT_EQ(CountWords(pages)["right"], 30);
    // Only the headings contain a capital H, so one on a page means one column on that page.
    for (const wxString& page : pages)
        EXPECT_EQ(page.Freq('H'), 1);
}

TEST_F(ListPrinting, DetailsWithLineBreaksAreWholeEachTime)
{
    wxArrayString values;
    for (const wxString& value : Numbered("value", 40))
        values.push_back(value + "\nX\nX\nX");
    ListPrintout printout("Details", "Aurora", "Press", Numbered("label", 40), {values}, "Log", true);

    // The second run uses the same printout, which must start again from the top. A position kept
    // from the first run would lose lines.
    for (int printing = 0; printing < 2; ++printing)
    {
        const wxArrayString pages = Print(printout);
        EXPECT_TRUE(pages[0].Contains("label0\nvalue0\nX"));
        EXPECT_TRUE(pages.back().Contains("label39\nvalue39\nX"));
        // 40 values with three of these lines each.
        EXPECT_EQ(CountLetter(pages, 'X'), 120);
    }
}

TEST_F(ListPrinting, AbortWindowStaysHidden)
{
    ListPrintout printout("Log", {}, {}, {}, {}, "Log", false);
    wxWindow* window = QelPrinter().CreateAbortWindow(&Frame(), &printout);
    // Show reports success, so the caller carries on as usual, though nothing appears.
    EXPECT_TRUE(window->Show());
    EXPECT_FALSE(window->IsShown());
}

} // namespace
