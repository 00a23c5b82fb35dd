/*
 * Checks the plain value rules behind spot colours, without a page or a server: rounding to half
 * steps, conversions between bytes, percentages, 16-bit Lab, RGB and CMYK, the gamut test, and the
 * reading of substitute names. Inputs sit on or next to the limits where a result changes.
 */
#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(SpotColorValues, HalfStepsPercentagesAndLabFollowTheirRules)
{
    // Rounds to the nearest half, with ties going up: 2.25 doubled is 4.5, which becomes 5 and
    // gives 2.5, while 2.74 doubled is 5.48 and also gives 2.5. Values above 100 are not capped.
    for (const auto& [value, rounded] : std::vector<std::pair<float, float>>{
             {2.24f, 2.0f}, {2.25f, 2.5f}, {2.74f, 2.5f}, {2.75f, 3.0f}, {100.4f, 100.5f}})
        EXPECT_FLOAT_EQ(RoundOffValue(value), rounded) << value;

    NClr colour;
    // Percentages are rounded to half steps too: 127 and 128 of 255 are 49.8 and 50.2, both 50;
    // 254 is 99.6 and becomes 99.5; 2 is 0.78 and becomes 1.
    colour.bytes = {127, 128, 254, 2, 0, 0, 0, 0};
    float percentages[8];
    NClr::Convert255to100(colour, percentages);
    EXPECT_THAT(std::vector<float>(percentages, percentages + 4), ElementsAre(50, 50, 99.5f, 1));

    const float lab[] = {100, -127, 127};
    // L is scaled to 255 * 256 = 65280 at 100. The a and b values are shifted by 128 and
    // multiplied by 256, so -127 gives 256 and 127 gives 65280.
    EXPECT_THAT(Lab16::Encode(lab), ElementsAre(65280, 256, 65280));
    stSwatch swatch;
    swatch.L = 0;
    swatch.a = 0;
    swatch.b = 32768;
    // The reverse for a and b: 0 / 256 - 128 = -128, and 32768 / 256 - 128 = 0.
    EXPECT_THAT(Lab16::Decode(swatch), ElementsAre(0, -128, 0));

    const CMYKClr black = RGBClr{0, 0, 0}.GetCMYKClr();
    EXPECT_EQ(std::tie(black.c, black.m, black.y, black.k), std::make_tuple(0, 0, 0, 255));
    const CMYKClr red = RGBClr{255, 0, 0}.GetCMYKClr();
    EXPECT_EQ(std::tie(red.c, red.m, red.y, red.k), std::make_tuple(0, 255, 255, 0));
    // Each channel agrees with 127 * 127 / 255 = 63.25, cut to a whole number.
    EXPECT_EQ(CMYKClr({128, 128, 128, 128}).GetRGBClr(), wxColour(63, 63, 63));
}

TEST(SpotColorValues, OutOfGamutLooksAtTheFifthColorantOnlyForFive)
{
    const auto of = [](std::array<unsigned char, 8> bytes) {
        NClr colour;
        colour.bytes = bytes;
        return colour;
    };
    // A zero byte among the first four marks the colour. The fifth byte counts when the colorant
    // count is exactly 5, so a zero there is ignored for 4 and for 6.
    EXPECT_TRUE(of({0, 1, 1, 1}).IsOutOfGamut(4));
    EXPECT_FALSE(of({1, 1, 1, 1, 0}).IsOutOfGamut(4));
    EXPECT_TRUE(of({1, 1, 1, 1, 0}).IsOutOfGamut(5));
    EXPECT_FALSE(of({254, 254, 254, 254, 0, 255}).IsOutOfGamut(6));
}

TEST(SpotColorValues, SubstituteNamesReadBackTheirModeValuesAndTolerance)
{
    struct Case
    {
        const char* name;
        int mode;
        bool small;
        std::vector<float> values;
    };
    // The letters choose the mode, and case matters: "c" is mode 1, "R" is mode 3 and "r" is mode
    // 2. Lower case also goes with the small tolerance. Text after the closing bracket, such as "
    // copy 1", does not disturb the reading.
    for (const Case& c : std::vector<Case>{{"<12.5c,0.0m,100.0y,8.0k>", 1, true, {12.5f, 0, 100, 8}},
                                           {"<50.0R,12.3G,100.0B>", 3, false, {50, 12.3f, 100}},
                                           {"<255r,128g,0b> copy 1", 2, true, {255, 128, 0}}})
    {
        SubstituteOriginalColor read;
        ReadSubstituteName(c.name, read);
        EXPECT_EQ(read.mode, c.mode) << c.name;
        EXPECT_EQ(read.smallTolerance, c.small) << c.name;
        std::vector<float> values;
        // Each mode fills a different member, so the values have to be taken from the one that
        // belongs to the mode just read.
        if (c.mode == 1)
            values.assign(read.cmyk, read.cmyk + 4);
        else if (c.mode == 3)
            values.assign(read.rgb, read.rgb + 3);
        else
            values = {float(read.rgbCode[0]), float(read.rgbCode[1]), float(read.rgbCode[2])};
        EXPECT_THAT(values, Pointwise(FloatNear(0.01f), c.values)) << c.name;
    }
}
