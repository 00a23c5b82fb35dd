#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <gmock/gmock.h>

using namespace PreflightSettings;
using testing::ElementsAre;
using testing::Pair;

namespace
{

Records Defaults()
{
    Records records{};
    InitControlsData(records.data());
    return records;
}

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

TEST(PreflightSettings, RulesAreReadAsTheFormCanShowThem)
{
    struct Case
    {
        const char* key;
        const char* stored;
        const char* read; ///< the record's text afterwards
    };
    const Case cases[] = {
        {"fontmissing", "ignore", "Ignore"}, // keys and severities without regard to case
        {"SPOTCOLORMISSING", "Fatal", "Critical"}, // no severity: the default
        {"RESTHRESHOLD", "300", "300"},
        {"RESTHRESHOLD", "250", "150"},
        {"HAIRLINETHRESHOLD", "0.25", "0.25"},
        {"HAIRLINETHRESHOLD", "-1", "0"},
        {"HAIRLINETHRESHOLD", "thin", "0"},
        {"HALTONFIRSTERROR", "1", "1"},
        {"HALTONFIRSTERROR", "yes", "0"},
        {"VDPSETRECORDS", "25", "25"},
        {"VDPSETRECORDS", "-5", "10"},
    };
    for (const Case& c : cases)
    {
        Records records = Defaults();
        ReadRules({{c.key, c.stored}, {"MinResolution", "150"}}, records);
        EXPECT_EQ(Key(records, wxString(c.key).Upper().c_str()).valueText, c.read) << c.key << "=" << c.stored;
    }
}

TEST(PreflightSettings, OnlyChangedSettingsAreWrittenAndTheRestIsKept)
{
    const RuleList stored{{"MinResolution", "150"}, {"hairline", "Information"}, {"OVERPRINT", "Fatal"}};
    Records asRead = Defaults();
    ReadRules(stored, asRead);
    Records now = asRead;
    EXPECT_EQ(WithChanges(stored, asRead, now), stored) << "nothing changed, nothing written";

    SetValue(now[11], 3); // HAIRLINE
    SetValue(now[14], 1); // HALTONFIRSTERROR
    ASSERT_TRUE(SetWidthText(now[10], "0,5", ','));
    EXPECT_FALSE(SetWidthText(now[10], "0,5,", ','));
    EXPECT_EQ(WidthText(now[10], ','), "0,5");
    EXPECT_THAT(WithChanges(stored, asRead, now),
                ElementsAre(Pair("MinResolution", "150"), Pair("hairline", "Ignore"), Pair("OVERPRINT", "Fatal"),
                            Pair("HAIRLINETHRESHOLD", "0.5"), Pair("HALTONFIRSTERROR", "1")));
}

TEST(PreflightSettings, RuleFilesKeepTheirPresetAndOrder)
{
    const RuleFile file = ParseRuleFile("preset=Photo\r\nMinResolution=300\nnot a rule\nNote=a=b\n");
    EXPECT_EQ(file.preset, "Photo");
    EXPECT_THAT(file.rules, ElementsAre(Pair("MinResolution", "300"), Pair("Note", "a=b")));
    EXPECT_EQ(RuleFileText(file), "preset=Photo\nMinResolution=300\nNote=a=b\n");
    EXPECT_EQ(RuleFileText({"Two\nLines", {{"Key", "a\nb"}}}), "preset=Two Lines\nKey=a b\n")
        << "no value starts a line of its own";
}

} // namespace
