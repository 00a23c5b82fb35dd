/*
 * Checks the preflight records without a window: the defaults that InitControlsData writes, and
 * how FieldText shows a stored number with a given decimal separator.
 */
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <gmock/gmock.h>

using namespace PreflightSettings;

namespace
{

Records Defaults()
{
    Records records{};
    InitControlsData(records.data());
    return records;
}

// The result points into the caller's records, so they must outlive it; a temporary would leave it
// dangling. An unknown key throws.
const _t_ControlData& Key(const Records& records, const char* key)
{
    for (const _t_ControlData& record : records)
    {
        if (record.xmlKey == key)
            return record;
    }
    throw std::invalid_argument(key);
}

TEST(PreflightSettings, TheDefaultsAreThoseOfTheBuiltInPreset)
{
    const Records records = Defaults();
    EXPECT_EQ(records[0].valueText, "qelPreset");
    EXPECT_EQ(Key(records, "FONTMISSING").valueText, "Critical");
    EXPECT_EQ(Key(records, "OVERPRINT").valueText, "Warning");
    EXPECT_EQ(Key(records, "RESTHRESHOLD").valueText, "150");
    EXPECT_EQ(Key(records, "VDPSETRECORDS").valueText, "10");
    EXPECT_EQ(Key(records, "HAIRLINETHRESHOLD").valueText, "0");
    EXPECT_EQ(Key(records, "HALTONFIRSTERROR").valueText, "0");
    EXPECT_EQ(std::ranges::count_if(records, [](const auto& r) { return r.severity; }), 8);
}

TEST(PreflightSettings, AFieldShowsTheUsersDecimalSeparator)
{
    _t_ControlData record = Defaults()[10];
    // Either separator may be stored, and the one asked for replaces it: "0,25" asked with a point
    // gives "0.25". "0" has no separator and stays as it is.
    for (const auto& [stored, separator, shown] :
         {std::tuple{"0.25", ',', "0,25"}, {"0,25", '.', "0.25"}, {"0.25", '.', "0.25"}, {"0", ',', "0"}})
    {
        record.valueText = stored;
        EXPECT_EQ(FieldText(record, separator), shown) << stored;
    }
}

} // namespace
