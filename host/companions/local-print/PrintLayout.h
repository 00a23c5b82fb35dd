#pragma once

#include <json/value.h>
#include <wx/print.h>

#include <string>
#include <vector>

/// What a print-data file asks to print: a title, a line under it, and the rows.
struct PrintText
{
    std::string title;
    std::string subtitle;
    std::vector<std::string> rows;
};

/// Reads the keys that the page of `feature` ("Fonts", "Joblog") writes. Rows that are missing are skipped.
/// `extra` is the word after the language: "true" marks a job-log file of one entry's details.
PrintText TextOfPrintData(const Json::Value& data, const std::string& feature, const std::string& extra = {});

/// How many pages the text takes.
int PageCount(const PrintText& text);

/// The text on A4 pages: the title and the line under it at the top of each page, as many rows as fit, and
/// the page's number at the foot. It draws in points of the paper, whatever printer it is given.
class PrintTextPrintout : public wxPrintout
{
public:
    explicit PrintTextPrintout(const PrintText& text);

    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

private:
    /// Draws `line` with its baseline at `baseline` points from the top of the paper.
    void DrawLine(wxDC& dc, const std::string& line, double left, double baseline) const;

    const PrintText& m_text;
};
