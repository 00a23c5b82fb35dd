#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"
#include "util/LocalPrint.h"

#include <orvane/framework/Utf8.h>

#include <gtest/gtest.h>

namespace
{

/// The document as the job log first wrote it: one key at a time, each text as its own value.
Json::Value WholeDocument(const ViewTexts& table, const PrintHeader& header)
{
    Json::Value document(Json::objectValue);
    WriteData(document, "JoblogTotalRows", static_cast<long long>(table.rows.size()));
    WriteData(document, "ServerName", header.serverName);
    WriteData(document, "HeaderName", header.title);
    WriteData(document, "DeviceName", header.deviceName);
    WriteData(document, "TitleName", header.title);
    WriteData(document, "ColumnTitles", table.titles);
    for (size_t row = 0; row < table.rows.size(); ++row)
    {
        Json::Value& texts = document["JoblogText" + std::to_string(row)] = Json::Value(Json::arrayValue);
        for (const wxString& text : table.rows[row])
        {
            std::string utf8;
            for (const wchar_t character : text)
                AppendUtf8(utf8, static_cast<char32_t>(character));
            texts.append(utf8);
        }
    }
    return document;
}

TEST(JobLogPrintData, IsTheTextOfTheWholeDocumentForAnyRowsAndCharacters)
{
    const wchar_t withNul[] = L"before\0after";
    const wxArrayString odd = [&] {
        wxArrayString texts;
        for (const wxString& text : {wxString(L"Caf\u00e9 \u20ac \U0001F600"), wxString("\"quoted\" \\ / \t\n\x01"),
                                     wxString(), wxString(withNul, std::size(withNul) - 1),
                                     wxString(1, static_cast<wchar_t>(0xD800))})
            texts.push_back(text);
        return texts;
    }();
    const PrintHeader header{"Aurora \"A\"", wxString(L"Halvo \u00c9"), "Job Log"};

    for (const size_t rows : {0, 1, 11, 102})
    {
        ViewTexts table;
        table.titles = odd;
        for (size_t row = 0; row < rows; ++row)
        {
            wxArrayString texts = odd;
            texts.push_back(wxString::Format("row %zu", row));
            if (row % 7 == 3)
                texts.resize(row % 2); // rows need not be as long as the titles, and may be empty
            table.rows.push_back(texts);
        }
        EXPECT_EQ(JobLogPrintData(table, header), PrintDataText(WholeDocument(table, header))) << rows;
    }
}

} // namespace
