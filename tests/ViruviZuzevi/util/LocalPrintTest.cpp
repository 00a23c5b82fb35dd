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

    for (const size_t count : {0, 1, 2, 9, 10, 11, 20, 99, 100, 101, 1234})
    {
        Json::Value whole = fixed;
        for (size_t number = 0; number < count; ++number)
            whole["Row" + std::to_string(number)] = Json::Value::UInt64(number);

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

} // namespace
