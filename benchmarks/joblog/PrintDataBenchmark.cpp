// The job log's print-data file for the local print program, against JsonCpp writing the same document.

#include "Benchmark.h"
#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"

#include <orvane/framework/Files.h>

#include <json/writer.h>

#include <filesystem>

namespace
{

constexpr int Rows = 10'000;
constexpr int Columns = 14;
constexpr int Runs = 7;

// Each cell carries an accented letter, as in "Café job 0, page 0", so both sides must handle text
// beyond ASCII. FromUTF8 decodes the format itself, which keeps the letter intact whatever the
// locale's encoding is.
ViewTexts MakeView()
{
    ViewTexts view;
    for (int column = 0; column < Columns; ++column)
        view.titles.push_back(wxString::Format("Column %d", column));
    for (int row = 0; row < Rows; ++row)
    {
        wxArrayString texts;
        for (int column = 0; column < Columns; ++column)
            texts.push_back(wxString::Format(wxString::FromUTF8("Café job %d, page %d"), row, column));
        view.rows.push_back(texts);
    }
    return view;
}

/// The same document as the print program reads, built the plainest way: each text converted and held as a value.
Json::Value PlainDocument(const ViewTexts& view, const PrintHeader& header)
{
    Json::Value document(Json::objectValue);
    document["JoblogTotalRows"] = static_cast<int>(view.rows.size());
    document["ServerName"] = header.serverName.utf8_string();
    document["HeaderName"] = header.title.utf8_string();
    document["DeviceName"] = header.deviceName.utf8_string();
    document["TitleName"] = header.title.utf8_string();
    // The assignment returns the member stored inside the document, so the appends below fill the
    // document itself and not a copy.
    Json::Value& titles = document["ColumnTitles"] = Json::Value(Json::arrayValue);
    for (const wxString& title : view.titles)
        titles.append(title.utf8_string());
    for (size_t row = 0; row < view.rows.size(); ++row)
    {
        // JsonCpp keeps an object's members sorted by key, not in the order of insertion:
        // JoblogText10 is written before JoblogText2, and JoblogTotalRows after all the row texts.
        // The other side has to follow that order for the test's comparison to hold.
        Json::Value& texts = document["JoblogText" + std::to_string(row)] = Json::Value(Json::arrayValue);
        for (const wxString& text : view.rows[row])
            texts.append(text.utf8_string());
    }
    return document;
}

std::string Written(const Json::Value& document)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, document);
}

TEST(PrintData, TenThousandRows)
{
    const ViewTexts view = MakeView();
    const PrintHeader header{"Aurora", "Halvo C900", "Job Log"};
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench-joblog-print.json";

    // Built outside the timed work, so the reference time covers only writing the text and the
    // file, while ours starts from the view.
    const Json::Value document = PlainDocument(view, header);
    std::string ours;
    std::string reference;
    const auto [oursMs, referenceMs] = bench::BestOfInTurn(
        Runs,
        [&] {
            ours = JobLogPrintData(view, header);
            // A failed ASSERT leaves only this lambda; the remaining runs and the comparison still
            // take place.
            ASSERT_TRUE(WriteWholeFile(file, ours, 0600));
        },
        [&] {
            reference = Written(document);
            ASSERT_TRUE(WriteWholeFile(file, reference, 0600));
        });
    std::filesystem::remove(file);
    // Both strings outlive the runs and hold the last run's text, which must match byte for byte,
    // member order and escaping included.
    EXPECT_EQ(ours, reference);
    bench::Report("Print data: the file of 10,000 rows of 14 texts, against JsonCpp writing the same document",
                  oursMs, referenceMs, 1.5);
}

} // namespace
