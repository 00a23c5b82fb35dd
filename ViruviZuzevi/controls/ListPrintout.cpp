/*
 * Lays a table out on pages and prints them. OnPreparePrinting() measures the paper and the font,
 * then cuts the table into PageInfo blocks of rows and columns; OnPrintPage() later draws one such
 * block. Both go through RowLines() and Wrap(), so the heights that were counted while paging are
 * the heights that are drawn. A change to line counting on one side has to be made on the other
 * too. Lengths are in points, which holds only once FitThisSizeToPaper() has scaled the DC.
 */
#include "controls/ListPrintout.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dc.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{

// All in points.
constexpr int PointsPerInch = 72;
constexpr int FontSize = 8;
constexpr int PageMargin = 36;
constexpr int BottomMargin = 53;
constexpr int Padding = 3;
constexpr int ColumnGap = 16;
constexpr int GapBeforeDevice = 18;
constexpr int GapBeforeTime = 15;

int HeightOf(const std::vector<std::vector<wxString>>& cells)
{
    // A row takes one line even when it has no cells or all of them are empty.
    size_t height = 1;
    for (const auto& lines : cells)
        height = std::max(height, lines.size());
    return static_cast<int>(height);
}

} // namespace

ListPrintout::ListPrintout(const wxString& title, const wxString& server, const wxString& device,
                           const wxArrayString& columns, std::vector<wxArrayString> rows,
                           const wxString& jobName, bool detailsMode)
    : wxPrintout(jobName), m_title(title), m_server(server), m_device(device), m_columns(columns),
      m_rows(std::move(rows)), m_detailsMode(detailsMode), m_columnWidths(columns.size())
{
}

void ListPrintout::OnPreparePrinting()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;

    // The order matters: the scale set here and the font after it decide what the text measures,
    // the character size gives the line height, and paging needs the number of lines.
    CalcPageSize();
    SetFont(*dc);
    m_characterSize = dc->GetTextExtent("|-");
    // With text 10 points high a line takes 13, the head 29 and the first row starts at 29 + 4 *
    // 13 = 81. A content height of 704 then leaves 623 / 13 = 47 lines. At least 1 is kept, since
    // MakePages() advances by this number and would never end with 0.
    m_linesPerPage = std::max((m_content.height - FirstLineOffset()) / LineHeight(), 1);

    m_pages.clear();
    if (m_detailsMode)
        MakePagesForJobLogDetails(*dc);
    else
        MakePages(*dc);
    AnnouncePageRange();
}

void ListPrintout::GetPageInfo(int* minPage, int* maxPage, int* from, int* to)
{
    // The GTK printer also asks before there are pages, and reads all four answers.
    *minPage = *from = 1;
    *maxPage = *to = std::max(PageCount(), 1);
}

bool ListPrintout::OnBeginDocument(int, int)
{
    return GetDC() && GetDC()->StartDoc(GetTitle());
}

bool ListPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;

    // Scale and font belong to the DC, and a preview may hand over another one than the pages were
    // measured with, so both are set again for each page.
    FitThisSizeToPaper(m_paperSize);
    SetFont(*dc);
    PrintPageHead(*dc, page);
    if (!m_detailsMode)
        PrintColumnHeadings(*dc, m_pages[page - 1]);
    PrintRows(*dc, m_pages[page - 1]);
    return true;
}

int ListPrintout::LineHeight() const
{
    return m_characterSize.y + Padding;
}

int ListPrintout::HeadHeight() const
{
    // Two lines of text, with one more padding above the first.
    return 2 * LineHeight() + Padding;
}

int ListPrintout::FirstLineOffset() const
{
    // Below the head come two blank lines, the column headings and one more blank line. Details
    // mode keeps the same space although it prints no headings.
    return HeadHeight() + 4 * LineHeight();
}

void ListPrintout::SetFont(wxDC& dc)
{
    dc.SetFont(wxFontInfo(FontSize).FaceName("Tahoma"));
}

void ListPrintout::CalcPageSize()
{
    const wxRect paper = GetPaperRectPixels();
    wxSize resolution;
    GetPPIPrinter(&resolution.x, &resolution.y);
    // Keeps the divisions below from dividing by zero when the printer reports no resolution.
    resolution.IncTo({1, 1});

    // Pixels become points: paper 5100 pixels wide at 600 per inch gives 5098 * 72 / 600 = 611,
    // less 1 is 610. The content is then 610 - 72 - 1 = 537 wide.
    m_paperSize.x = (paper.width - 2) * PointsPerInch / resolution.x - 1;
    m_paperSize.y = (paper.height + 2) * PointsPerInch / resolution.y + 1;
    FitThisSizeToPaper(m_paperSize);
    m_content = wxRect(PageMargin, PageMargin, m_paperSize.x - 2 * PageMargin - 1,
                       m_paperSize.y - PageMargin - BottomMargin);
}

void ListPrintout::GetColumnsWidth(const wxDC& dc)
{
    // All rows are measured, not just those of one page, so a column has the same width on every
    // page.
    for (int column = 0; column < std::ssize(m_columns); ++column)
    {
        int widest = dc.GetTextExtent(m_columns[column]).x;
        for (int row = 0; row < std::ssize(m_rows); ++row)
            widest = std::max(widest, dc.GetMultiLineTextExtent(Cell(row, column)).x);
        m_columnWidths[column] = widest + ColumnGap;
    }
}

void ListPrintout::MakePages(const wxDC& dc)
{
    GetColumnsWidth(dc);
    const int rows = static_cast<int>(m_rows.size());
    const int columns = static_cast<int>(m_columns.size());

    // Each block of rows is finished across all columns before the next block starts. With 47
    // lines per page, 100 rows give the blocks 0 to 46, 47 to 93 and 94 to 99. An empty table
    // still passes once, with a last row of -1, and gets a page with its headings.
    for (int firstRow = 0; firstRow < std::max(rows, 1); firstRow += m_linesPerPage)
    {
        PageInfo block{.firstRow = firstRow, .lastRow = std::min(firstRow + m_linesPerPage, rows) - 1};
        int width = 0;
        for (int column = 0; column < columns; ++column)
        {
            // Three columns of 200 in a width of 537 put two on the first page, as 400 + 200 is
            // too much, and the third on another. A column that is too wide by itself stays alone
            // on its page; without the test for 0 it would first close an empty page.
            if (width > 0 && width + m_columnWidths[column] >= m_content.width)
            {
                AddPages(dc, block);
                block.firstColumn = column;
                width = 0;
            }
            block.lastColumn = column;
            width += m_columnWidths[column];
        }
        AddPages(dc, block);
    }
}

void ListPrintout::MakePagesForJobLogDetails(const wxDC& dc)
{
    // Here a row number is an index into m_columns, and each row is printed as a single cell.
    AddPages(dc, {.lastRow = static_cast<int>(m_columns.size()) - 1, .lastColumn = 0});
}

void ListPrintout::AddPages(const wxDC& dc, PageInfo block)
{
    const int lastRow = block.lastRow;
    int used = 0;
    // Stores the rows gathered so far as a page and sets `block` up for the page that follows. The
    // stored copy alone gets the shortened last row.
    const auto endPage = [&](int lastRowOnPage, int nextRow, int linesDone) {
        m_pages.push_back(block);
        m_pages.back().lastRow = lastRowOnPage;
        block.firstRow = nextRow;
        block.linesDone = linesDone;
        used = 0;
    };

    for (int row = block.firstRow; row <= lastRow; ++row)
    {
        int height = HeightOf(RowLines(dc, row, block));
        // A row that does not fit in what is left moves to a new page. On a page that is still
        // empty it stays, to be split below.
        if (used > 0 && used + height > m_linesPerPage)
            endPage(row - 1, row, 0);
        // With 47 lines per page, a row of 100 lines ends two pages, and the third starts with 94
        // lines done and 6 still to print.
        for (; height > m_linesPerPage; height -= m_linesPerPage)
            endPage(row, row, block.linesDone + m_linesPerPage);

        // PrintRows() leaves the same blank line after each entry.
        const int blankLines = m_detailsMode ? 1 : 0;
        used += height + blankLines;
    }
    // The rest still has the original last row. A block without rows also becomes a page here.
    m_pages.push_back(block);
}

void ListPrintout::AnnouncePageRange()
{
    if (!m_printer)
        return;

    wxPrintDialogData& data = m_printer->GetPrintDialogData();
    data.EnablePageNumbers(true);
    data.SetMinPage(1);
    data.SetMaxPage(PageCount());
    data.SetFromPage(1);
    data.SetToPage(PageCount());
    data.SetNoCopies(1);
}

wxString ListPrintout::Cell(int row, int column) const
{
    // A row with too few values reads as if the others were empty. Only the upper bounds are
    // tested, so the indexes must not be negative.
    return row < std::ssize(m_rows) && column < std::ssize(m_rows[row]) ? m_rows[row][column] : wxString();
}

ListPrintout::Lines ListPrintout::Wrap(const wxDC& dc, const wxString& text) const
{
    const auto fits = [&](const wxString& line) { return dc.GetTextExtent(line).x <= m_content.width; };
    // m_characterSize.x is the width of two characters, so this is a first guess. Wrap() shortens
    // a piece that is too wide but does not lengthen a narrow one.
    const int charactersPerLine = std::max(m_content.width / std::max(m_characterSize.x, 1), 1);

    Lines lines;
    for (wxString rest : wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL))
    {
        if (fits(rest))
        {
            lines.push_back(rest);
            continue;
        }
        while (!rest.empty())
        {
            // That many characters are still too wide when they are broad ones.
            wxString piece = rest.Left(charactersPerLine);
            // Stops at one character even if that is too wide, so each pass takes something from
            // the rest and the loop ends. Lines break between characters, not words.
            while (piece.length() > 1 && !fits(piece))
                piece.RemoveLast();
            rest.erase(0, piece.length());
            lines.push_back(piece);
        }
    }
    return lines;
}

std::vector<ListPrintout::Lines> ListPrintout::RowLines(const wxDC& dc, int row, const PageInfo& page) const
{
    if (m_detailsMode)
        return {Wrap(dc, m_columns[row] + '\n' + Cell(0, row))};

    std::vector<Lines> cells;
    for (int column = page.firstColumn; column <= page.lastColumn; ++column)
        cells.push_back(Wrap(dc, Cell(row, column)));
    return cells;
}

void ListPrintout::PrintPageHead(wxDC& dc, int page) const
{
    CUPaintDC::Fill(dc, {m_content.x, m_content.y, m_content.width, HeadHeight()}, *wxBLACK);
    dc.SetTextForeground(*wxWHITE);

    wxPoint pen = m_content.GetTopLeft() + wxPoint(Padding, Padding);
    const wxString number = _("Page") + wxString::Format(" %d / %d", page, PageCount());
    dc.DrawText(m_title, pen);
    dc.DrawText(number, m_content.width - dc.GetTextExtent(number).x, pen.y);

    pen.y += LineHeight();
    const auto print = [&](const wxString& text, int gap) {
        dc.DrawText(text, pen);
        pen.x += dc.GetTextExtent(text).x + gap;
    };
    print(_("Server: ") + m_server, GapBeforeDevice);
    print(_("Device: ") + m_device, GapBeforeTime);
    print(_("Generated: ") + AppsUtils::FormatDateTime(wxDateTime::Now()), 0);
    // The rows and headings set no text colour of their own and would come out white.
    dc.SetTextForeground(*wxBLACK);
}

void ListPrintout::PrintColumnHeadings(wxDC& dc, const PageInfo& page) const
{
    std::vector<Lines> headings;
    for (int column = page.firstColumn; column <= page.lastColumn; ++column)
        headings.push_back({m_columns[column]});
    PrintLine(dc, headings, 0, page, m_content.y + HeadHeight() + 2 * LineHeight());
}

void ListPrintout::PrintRows(wxDC& dc, const PageInfo& page) const
{
    int used = 0;
    for (int row = page.firstRow; row <= page.lastRow; ++row)
    {
        const std::vector<Lines> cells = RowLines(dc, row, page);
        const int height = HeightOf(cells);
        // A row continued from an earlier page starts after the lines already printed there, and
        // one that is too high stops at the end of the page.
        for (int line = row == page.firstRow ? page.linesDone : 0; line < height && used < m_linesPerPage;
             ++line)
        {
            const int y = m_content.y + FirstLineOffset() + used++ * LineHeight();
            // The stripe follows the row's number in the table, so all lines of a row, even on two
            // pages, share one background.
            if (!m_detailsMode && row % 2 == 0)
                CUPaintDC::Fill(dc, {m_content.x, y - 1, m_content.width, LineHeight()}, *wxLIGHT_GREY);
            PrintLine(dc, cells, line, page, y);
        }
        if (m_detailsMode)
            ++used;
    }
}

void ListPrintout::PrintLine(wxDC& dc, const std::vector<Lines>& cells, size_t line, const PageInfo& page,
                             int y) const
{
    int x = m_content.x;
    int column = page.firstColumn;
    for (const Lines& lines : cells)
    {
        if (line < lines.size())
            dc.DrawText(lines[line], x, y);
        // A cell with no text on this line still takes its width, which keeps the cells after it
        // in their columns.
        x += m_columnWidths[column++];
    }
}
