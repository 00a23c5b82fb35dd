#pragma once

#include <wx/print.h>

#include <vector>

/// What one printed page holds.
struct PageInfo
{
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;
    int linesDone = 0; ///< of a first row that is higher than a page, the lines on earlier pages
};

/// Prints a table over as many pages as its rows and columns need, each under a head band.
/// In details mode the columns are labels and the first row holds their values, printed one under the other.
class ListPrintout : public wxPrintout
{
public:
    ListPrintout(const wxString& title, const wxString& server, const wxString& device,
                 const wxArrayString& columns, std::vector<wxArrayString> rows, const wxString& jobName,
                 bool detailsMode);

    /// The printer's dialog data are given the page range when the pages are made.
    void SetPrinter(wxPrinter* printer) { m_printer = printer; }

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override;
    bool HasPage(int page) override { return page >= 1 && page <= PageCount(); }
    bool OnBeginDocument(int startPage, int endPage) override;
    bool OnPrintPage(int page) override;

private:
    using Lines = std::vector<wxString>;

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int LineHeight() const;
    int HeadHeight() const;
    int FirstLineOffset() const;

    static void SetFont(wxDC& dc);
    void CalcPageSize();
    void GetColumnsWidth(const wxDC& dc);
    void MakePages(const wxDC& dc);
    void MakePagesForJobLogDetails(const wxDC& dc);
    /// Stores `block` as one page, or as several when wrapped cells make its rows too high.
    void AddPages(const wxDC& dc, PageInfo block);
    void AnnouncePageRange();

    wxString Cell(int row, int column) const;
    Lines Wrap(const wxDC& dc, const wxString& text) const;
    /// The lines of each of the page's columns. In details mode a row is a label with its value.
    std::vector<Lines> RowLines(const wxDC& dc, int row, const PageInfo& page) const;

    void PrintPageHead(wxDC& dc, int page) const;
    void PrintColumnHeadings(wxDC& dc, const PageInfo& page) const;
    void PrintRows(wxDC& dc, const PageInfo& page) const;
    void PrintLine(wxDC& dc, const std::vector<Lines>& cells, size_t line, const PageInfo& page, int y) const;

    wxString m_title;
    wxString m_server;
    wxString m_device;
    wxArrayString m_columns;
    std::vector<wxArrayString> m_rows;
    bool m_detailsMode;
    wxPrinter* m_printer = nullptr;

    wxSize m_characterSize;
    wxSize m_paperSize; ///< in points, as is everything that is drawn
    wxRect m_content;
    int m_linesPerPage = 1;
    std::vector<int> m_columnWidths;
    std::vector<PageInfo> m_pages;
};
