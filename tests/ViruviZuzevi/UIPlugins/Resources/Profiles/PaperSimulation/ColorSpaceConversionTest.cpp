/*
 * Checks the conversions between HSL, RGB, XYZ and Lab against Little CMS and against values
 * worked out by hand. It also covers the comparison of two paper whites, the text form of a colour
 * and monitor profiles that cannot be used. Saturation and lightness are percents in an HslColor
 * but fractions in FromHSLtoRGB.
 */
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperWhite.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "support/Fixtures.h"

#include <lcms2.h>

#include <fstream>

namespace
{

using Conversion = ColorSpaceConversion;
using namespace testing;

TEST(ColorSpaceConversion, AgreesWithLittleCmsAndComesBackOverAGridOfWhites)
{
    const std::unique_ptr<void, int (*)(void*)> rgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    const std::unique_ptr<void, int (*)(void*)> lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    // Declared after the two profiles, so it is deleted before they are closed.
    const std::unique_ptr<void, void (*)(void*)> toLab(
        cmsCreateTransform(rgb.get(), TYPE_RGB_FLT, lab.get(), TYPE_Lab_FLT, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);

    for (float hue = 10; hue < 360; hue += 20)
    {
        // No lightness here is below 60, because the way back from Lab does not return anything
        // darker and the round trip would fail.
        for (const auto& [saturation, lightness] :
             {std::pair{10.0f, 60.0f}, {100, 60}, {40, 75}, {90, 85}, {25, 95}})
        {
            SCOPED_TRACE(Message() << hue << ' ' << saturation << ' ' << lightness);
            const RgbColor device = Conversion::FromHSLtoRGB(hue, saturation / 100, lightness / 100);
            LabColor expected{};
            cmsDoTransform(toLab.get(), device.data(), expected.data(), 1);
            const cmsCIELab expectedLab{expected[0], expected[1], expected[2]};
            cmsCIEXYZ expectedXyz;
            // The null white point stands for D50 in Little CMS.
            cmsLab2XYZ(nullptr, &expectedXyz, &expectedLab);

            const XyzColor xyz = Conversion::FromHSLtoXYZ({hue, saturation, lightness});
            EXPECT_THAT(xyz, Pointwise(FloatNear(0.0001f), {expectedXyz.X, expectedXyz.Y, expectedXyz.Z}));
            EXPECT_THAT(Conversion::FromXYZtoLAB(xyz), Pointwise(FloatNear(0.01f), expected));
            EXPECT_THAT(
                Conversion::FromLABtoHSL(expected),
                FieldsAre(FloatNear(hue, 0.05f), FloatNear(saturation, 0.05f), FloatNear(lightness, 0.01f)));
        }
    }
}

TEST(ColorSpaceConversion, KnowsGreysDarkColoursAndTheColourCircle)
{
    EXPECT_EQ(Conversion::FromLABtoHSL({100, 0, 0}), (HslColor{0, 0, 100}));
    EXPECT_EQ(Conversion::FromLABtoHSL({0, 0, 0}), (HslColor{0, 0, 60}));
    // The dark colour keeps its hue and saturation, but its lightness of 20 comes back as 60.
    EXPECT_THAT(Conversion::FromXYZtoHSL(Conversion::FromHSLtoXYZ({330, 50, 20})),
                FieldsAre(FloatNear(330, 0.05f), FloatNear(50, 0.05f), 60));
    EXPECT_THAT(Conversion::FromHSLtoRGB(30, 1, 0.5f), ElementsAre(1, 0.5f, 0));
    EXPECT_THAT(Conversion::FromHSLtoRGB(210, 1, 0.75f), ElementsAre(0.5f, 0.75f, 1));
    // 361 wraps to 1, and a sixtieth of the way from 0 to 60 is 1. 725 wraps to 365, past the
    // falling part of the circle, and gives the low value 0; a second wrap would give 5.
    EXPECT_EQ(Conversion::valueCalc(0, 60, 361), 1);
    EXPECT_EQ(Conversion::valueCalc(0, 60, 725), 0) << "the hue wraps once only";
}

TEST(PaperWhite, IsTooDifferentOnlyAcrossAWholeNumberAndByAVisibleAmount)
{
    // Whole parts are cut towards zero: 1 and 1.9 share the 1, and -2 and -2.9 share the -2. 95
    // and 94.999 have different whole parts but lie too close together. In the next two checks a
    // difference of 0.1 also crosses a whole number.
    EXPECT_FALSE(IsTooDifferent({95, 1, -2}, {94.999f, 1.9f, -2.9f}));
    EXPECT_TRUE(IsTooDifferent({95, 1, -2}, {94.9f, 1, -2}));
    EXPECT_TRUE(IsTooDifferent({95, 1, -2}, {95, 1, -1.9f}));
}

class ColorSpaceText : public test::GuiTest
{
};

TEST_F(ColorSpaceText, IsTheSameInEveryLocale)
{
    // Text before "HSL=" is skipped. Numbers without a decimal point, letters, infinity and a
    // missing "HSL=" give no colour.
    const std::pair<const char*, std::optional<HslColor>> cases[] = {
        {"HSL=0.000000,12.500000,80.000000,", HslColor{0, 12.5f, 80}},
        {"paper HSL=1.5,2.5,3.5", HslColor{1.5f, 2.5f, 3}},
        {"HSL=120,50,80,", {}},
        {"HSL=1.5,x.y,3.5,", {}},
        {"HSL=1.5,2.5,inf,", {}},
        {"1.5,2.5,3.5,", {}}};

    // German writes decimals with a comma, which would clash with the separators if the locale
    // were followed.
    for (const wxLanguage language : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_GERMAN})
    {
        const test::ScopedLocale locale(language);
        EXPECT_EQ(Conversion::FromHSLtoS4x4({0, 12.5f, 80}), cases[0].first);
        for (const auto& [text, expected] : cases)
            EXPECT_EQ(Conversion::FromS4x4toHSL(text), expected) << text;
    }
}

TEST(ColorSpaceConversion, AnUnusableMonitorProfileLeavesColoursAsTheyAre)
{
    const std::filesystem::path cmyk = test::Home() / "cmyk.icc";
    // The temporary stream closes the file at the end of this statement, so the profile is
    // complete before it is read.
    std::ofstream(cmyk, std::ios::binary) << GenerateProfile({.description = "Press"});

    EXPECT_EQ(Conversion::GetColorSpaceConverter(cmyk.string()), nullptr);
    EXPECT_EQ(Conversion::GetColorSpaceConverter("/no/such/file.icc"), nullptr);
    EXPECT_EQ(Conversion::DoColorSpaceConversion(nullptr, {1, 2, 3, 4}), wxColour(1, 2, 3));
}

} // namespace
