/*
 * Checks that two ways of writing JSON data agree with each other. NumberedPrintDataText gets the
 * fixed keys and a callback for the numbered values, and its text must equal what PrintDataText
 * makes of one document holding them all. The second test gives the same texts to WriteData and
 * WriteText in different types and expects the same UTF-8 from them.
 */
#include "util/LocalPrint.h"

#include <gtest/gtest.h>

namespace
{

TEST(LocalPrint, ANumberedDocumentIsTheTextOfTheWholeDocument)
{
    // Fixed keys before, among and after the numbered ones, in the order of their bytes.
    Json::Value fixed(Json::objectValue);
    fixed["A"] = 1;
    fixed["Row"] = "no number";
    fixed["Row5x"] = Json::Value(Json::arrayValue);
    fixed["Rows"] = "\"quoted\"";
    fixed["Z"] = Json::Value(Json::objectValue);

    // The counts lie around powers of ten, because keys go by bytes: with 11 rows, Row10 comes
    // between Row1 and Row2.
    for (const size_t count : {0, 1, 2, 9, 10, 11, 20, 99, 100, 101, 1234})
    {
        Json::Value whole = fixed;
        for (size_t number = 0; number < count; ++number)
            whole["Row" + std::to_string(number)] = Json::Value::UInt64(number);

        // One variable serves all calls, so each value must be printed before the next is asked
        // for.
        Json::Value value;
        size_t asked = 0;
        const std::string text = NumberedPrintDataText(fixed, "Row", count, [&](size_t number) -> const Json::Value& {
            ++asked;
            value = Json::Value::UInt64(number);
            return value;
        });
        EXPECT_EQ(text, PrintDataText(whole)) << count;
        EXPECT_EQ(asked, count);
    }
    EXPECT_EQ(NumberedPrintDataText(Json::Value(Json::objectValue), "Row", 0, {}), "{}");
}

TEST(LocalPrint, TextsAreUtf8WithACharacterThatIsNoneReplacedHoweverTheyAreGiven)
{
    wxArrayString texts;
    texts.push_back(wxString(L"Caf\u00e9 \U0001F600"));
    texts.push_back(wxString(1, static_cast<wchar_t>(0xD800)));
    Json::Value document;
    WriteData(document, "Any", wxAny(texts));
    WriteData(document, "List", texts);
    WriteData(document, "Text", wxAny(texts[1]));
    WriteText(document, "Row", texts[1]);

    EXPECT_EQ(document["Any"], document["List"]);
    EXPECT_EQ(document["List"][0].asString(), "Caf\xC3\xA9 \xF0\x9F\x98\x80");
    for (const Json::Value& replaced : {document["List"][1], document["Text"], document["Row"]})
        EXPECT_EQ(replaced.asString(), "\xEF\xBF\xBD");
}

} // namespace
