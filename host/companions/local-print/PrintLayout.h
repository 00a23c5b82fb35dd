#pragma once

#include <json/value.h>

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

/// Writes the text as an A4 PDF of as many pages as it needs; false when the file cannot be written.
bool WritePdf(const PrintText& text, const std::string& path);

/// How many pages the text takes.
int PageCount(const PrintText& text);
