/*
 * Tests the LmICC functions on profiles generated from recipes, on the predefined working space
 * and on damaged bytes, and then the texts that a stProfile record derives from its fields.
 * Colours pass through CIEXYZ on their way between device values and Lab, and LabOf and DeviceOf
 * wrap the two directions so that a test can chain them into a round trip. Little CMS serves as
 * the independent reference for the working space. Instances, conversions and text buffers are
 * held by owning pointers that release them at the end of their scope.
 */
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "support/Fixtures.h"

#include <orvane/colour/IccFile.h>
#include <orvane/colour/MonitorProfile.h>

#include <lcms2.h>

using namespace testing;

namespace
{

using Triple = std::array<float, 3>;

// The generated bytes are gone once this returns, so the tests rely on an instance that does not
// need them any more.
LmICCInstancePtr Open(const ProfileRecipe& recipe)
{
    return LmICCInstancePtr(LmICC_getInstanceFromBuffer(GenerateProfile(recipe)));
}

// Takes over a buffer that the library returned, copies its text and releases it, so the pointer
// must not be used again afterwards. A null pointer gives "(null)", which keeps it apart from an
// empty text.
wxString Take(char* buffer)
{
    const LmICCBufferPtr owner(buffer);
    return buffer ? wxString::FromUTF8(buffer) : "(null)";
}

// Converts device values to Lab by way of CIEXYZ. A failed conversion is recorded but does not
// stop the test.
Triple LabOf(const LmICCInstance* profile, std::vector<float> device, int intent = icRelativeColorimetric)
{
    Triple xyz, lab;
    EXPECT_EQ(LmICC_fromProfileToCIEXYZ(profile, intent, device.data(), xyz.data()), 0);
    LmICC_fromCIEXYZToCIELAB(xyz.data(), lab.data());
    return lab;
}

// The way back from LabOf. The library gets only a bare pointer to the result, so channels must
// match the number of inks or colours of the profile.
std::vector<float> DeviceOf(const LmICCInstance* profile, Triple lab, size_t channels)
{
    Triple xyz;
    std::vector<float> device(channels);
    LmICC_fromCIELABToCIEXYZ(lab.data(), xyz.data());
    EXPECT_EQ(LmICC_fromCIEXYZToProfile(profile, icRelativeColorimetric, xyz.data(), device.data()), 0);
    return device;
}

// Compares component by component: each of the three may be off by the tolerance, which is not the
// same as a colour distance.
auto IsNear(Triple expected, float tolerance)
{
    return Pointwise(FloatNear(tolerance), expected);
}

} // namespace

TEST(LmIcc, ReadsTheFactsOfAProfile)
{
    const auto profile = Open({.descriptions = {{"de_DE", L"Größer 𝄞"}, {"en_US", "Larger"}},
                               .extraInks = {"Orange", "Green"},
                               .pressRgbTag = true,
                               .paperLab = {100, 0, 0}});
    ASSERT_TRUE(profile);
    EXPECT_EQ(LmICC_getProfileClass(profile.get()), icSigOutputClass);
    // Two extra inks on top of the four process inks make six channels.
    EXPECT_EQ(LmICC_getColorSpaceType(profile.get()), IccSignature("6CLR"));
    // The top byte holds the major version, so 0x04200000 would give 4.
    EXPECT_EQ(LmICC_getProfileVersion(profile.get()) >> 24, 4u);

    char* text = nullptr;
    int count = 0;
    EXPECT_EQ(LmICC_getDescriptionLocales(profile.get(), &text, &count), 0);
    EXPECT_EQ(Take(text), "de_DE,en_US");
    EXPECT_EQ(count, 2);
    // There is no text for Austria, so the one for the same language in Germany is used.
    EXPECT_EQ(Take(LmICC_getDescription(profile.get(), "de_AT", "UTF8")), L"Größer 𝄞");
    EXPECT_EQ(Take(LmICC_getDescription(profile.get(), "en_US", "UTF8")), "Larger");

    // The process inks have the indexes 0 to 3, Orange 4 and Green 5; index 6 is past the end and
    // must give an error.
    LmICC_getColorantTableAtIndex(profile.get(), 5, &text);
    EXPECT_EQ(Take(text), "Green");
    EXPECT_NE(LmICC_getColorantTableAtIndex(profile.get(), 6, &text), 0);

    std::vector<icTagSignature> tags;
    for (int index = 0; index < LmICC_getTagCount(profile.get()); ++index)
        tags.push_back(LmICC_getTagSignatureAtIndex(profile.get(), index));
    EXPECT_THAT(tags, Contains(icSigPressRgbTag));

    // The recipe's paper is Lab 100, 0, 0, which is the illuminant itself, so the white point tag
    // must equal D50. The description tag exists too but holds no XYZ value, hence the error
    // expected for it.
    Triple white, d50;
    LmICC_getD50Illuminant(d50.data());
    EXPECT_EQ(LmICC_getCIEXYZFromXYZTypeTag(profile.get(), icSigMediaWhitePointTag, white.data()), 0);
    EXPECT_THAT(white, IsNear(d50, 1e-4));
    EXPECT_NE(LmICC_getCIEXYZFromXYZTypeTag(profile.get(), IccSignature("desc"), white.data()), 0);
}

TEST(LmIcc, AVersion2DescriptionKeepsEveryScript)
{
    // One text in ASCII, one within Latin-1 and one that needs Unicode. The temporary profile
    // lives until the end of the whole statement, after the text has been copied.
    for (const wxString description : {L"Plain?", L"Büttenpapier", L"光沢紙"})
        EXPECT_EQ(Take(LmICC_getDescription(Open({.description = description}).get(), "en_US", "UTF8")),
                  description);
}

TEST(LmIcc, DamagedFilesFailSafely)
{
    // A grid of two points keeps the profile small, which matters as the loop below opens it once
    // for every byte.
    const std::string whole = GenerateProfile({.description = "Whole", .gridPoints = 2});
    // The loop stops below the full size, so each of these files lacks at least its last byte.
    for (size_t size = 0; size < whole.size(); size += 7)
        EXPECT_EQ(LmICC_getInstanceFromBuffer(whole.substr(0, size)), nullptr) << size;
    EXPECT_EQ(LmICC_getInstanceFromUTF8(test::Home().c_str()), nullptr);

    // Whatever byte is wrong, and whether or not the file still opens, every question has an answer.
    for (size_t position = 0; position < whole.size(); ++position)
    {
        std::string bytes = whole;
        // Turns over all eight bits of one byte; the fresh copy in each round keeps the others
        // intact.
        bytes[position] = ~bytes[position];
        const LmICCInstancePtr profile(LmICC_getInstanceFromBuffer(bytes));
        // Starts as null so that Take has a defined value to work on even if the call writes
        // nothing. The profile may be null as well, and both questions are still asked.
        char* colorant = nullptr;
        LmICC_getColorantTableAtIndex(profile.get(), 0, &colorant);
        Take(colorant);
        Take(LmICC_getDescription(profile.get(), "en_US", "UTF8"));
    }

    // Starts with ones, so the zeros expected below prove that a failed conversion clears its
    // result.
    Triple xyz = {1, 1, 1};
    EXPECT_NE(LmICC_fromProfileToCIEXYZ(nullptr, icPerceptual, xyz.data(), xyz.data()), 0);
    EXPECT_THAT(xyz, Each(0));
    EXPECT_EQ(LmICC_getProfileClass(nullptr), 0u);
    EXPECT_EQ(LmICC_getColorSpaceConversionInstance(nullptr, nullptr, icPerceptual), nullptr);
}

TEST(LmIcc, TheWorkingSpaceAgreesWithLittleCmsAndReturnsItsColours)
{
    const IccFile rgb(cmsCreate_sRGBProfile()), lab(cmsCreateLab4Profile(nullptr));
    const cmsHTRANSFORM reference = cmsCreateTransform(rgb.Handle(), TYPE_RGB_FLT, lab.Handle(), TYPE_Lab_FLT,
                                                       INTENT_RELATIVE_COLORIMETRIC, 0);

    for (int colour = 0; colour < 6 * 6 * 6; ++colour)
    {
        // Reads the counter as three digits of base six and scales each to 0..1: colour 100 has
        // the digits 2, 4, 4 and gives 0.4, 0.8, 0.8. The division by 5.0f comes last because the
        // ones before it must drop their remainders.
        const std::vector<float> device = {colour / 36 / 5.0f, colour / 6 % 6 / 5.0f, colour % 6 / 5.0f};
        const LmICCInstancePtr space(LmICC_getInstanceFromPredefined(LmICC_WorkingRGB));
        Triple expected;
        cmsDoTransform(reference, device.data(), expected.data(), 1);
        EXPECT_THAT(LabOf(space.get(), device), IsNear(expected, 0.01));
        EXPECT_THAT(LabOf(space.get(), DeviceOf(space.get(), expected, 3)), IsNear(expected, 0.01));
    }
    // A plain Little CMS handle, which nothing else here releases.
    cmsDeleteTransform(reference);

    const LmICCInstancePtr space(LmICC_getInstanceFromPredefined(LmICC_WorkingRGB));
    EXPECT_THAT(DeviceOf(space.get(), {100, 0, 0}, 3), Each(1.0f));
    // This strong violet lies outside the working space, so the device values must be brought back
    // into 0..1.
    EXPECT_THAT(DeviceOf(space.get(), {50, 120, -120}, 3), Each(AllOf(Ge(0), Le(1))));
}

TEST(LmIcc, GeneratedPrintersGiveBelievableColoursBothWays)
{
    for (const ProfileRecipe& recipe : {ProfileRecipe{.description = "Old", .gridPoints = 17},
                                        ProfileRecipe{.descriptions = {{"en_US", "New"}}, .gridPoints = 17}})
    {
        const auto printer = Open(recipe);
        EXPECT_THAT(LabOf(printer.get(), {0, 0, 0, 0}), IsNear({100, 0, 0}, 0.05));
        // Relative colorimetry takes the bare paper as white; the absolute intent shows the
        // paper's own tint.
        EXPECT_THAT(LabOf(printer.get(), {0, 0, 0, 0}, icAbsoluteColorimetric), IsNear({95, 0.5, -2}, 0.05));
        EXPECT_THAT(LabOf(printer.get(), {1, 0, 0, 0}), IsNear({58, -38, -49}, 8));
        EXPECT_THAT(LabOf(printer.get(), {0, 1, 0, 0}), IsNear({51, 76, -2}, 8));
        EXPECT_THAT(LabOf(printer.get(), {0, 0, 1, 0}), IsNear({94, -5, 96}, 8));
        EXPECT_THAT(LabOf(printer.get(), {0, 1, 1, 0}), IsNear({50, 70, 52}, 10));
        EXPECT_THAT(LabOf(printer.get(), {0, 0, 0, 1}), IsNear({18, 0, 0}, 3));

        // White must print with practically no ink.
        EXPECT_THAT(DeviceOf(printer.get(), {100, 0, 0}, 4), Each(Lt(0.01)));
        // The round trip is compared in Lab and not in ink amounts, because different mixtures of
        // four inks can give the same colour.
        for (const Triple& lab : {Triple{70, 15, 18}, {50, 0, 0}, {30, 0, 0}, {55, -5, -25}, {45, -25, 20}})
            EXPECT_THAT(LabOf(printer.get(), DeviceOf(printer.get(), lab, 4)), IsNear(lab, 2.5));
    }
}

TEST(LmIcc, AConversionToTheDefaultMonitorOutlivesItsProfiles)
{
    // Both profiles are destroyed when the lambda returns, so each use of the conversion
    // afterwards shows that it stands on its own.
    const auto toMonitor = [](LmICCInstancePtr source) {
        const LmICCInstancePtr monitor(LmICC_getInstanceFromUTF8(DefaultMonitorProfile().c_str()));
        return LmICCConversionPtr(
            LmICC_getColorSpaceConversionInstance(source.get(), monitor.get(), icRelativeColorimetric));
    };
    std::array<unsigned char, 3> rgb = {200, 120, 40};
    const auto fromWorking = toMonitor(LmICCInstancePtr(LmICC_getInstanceFromPredefined(LmICC_WorkingRGB)));
    // The same array is source and destination, which also tests a conversion in place.
    EXPECT_EQ(LmICC_fromSourceToDestination(fromWorking.get(), rgb.data(), rgb.data(), 1), 0);
    EXPECT_THAT(rgb, ElementsAre(200, 120, 40));

    // The fifth byte is Orange, the first ink after the four process inks, at its full amount.
    const unsigned char orangeInk[8] = {0, 0, 0, 0, 255};
    const auto fromPress = toMonitor(Open({.description = "Six", .extraInks = {"Orange", "Green"}}));
    EXPECT_EQ(LmICC_fromSourceToDestination(fromPress.get(), orangeInk, rgb.data(), 1), 0);
    EXPECT_THAT(rgb, ElementsAre(Gt(230), AllOf(Gt(90), Lt(160)), Lt(60)));
}

TEST(ProfileRecord, ADescriptionIsChosenByLocaleThenLanguageThenOrder)
{
    const LocaleDescriptions descriptions = {{"de_AT", "a"}, {"de_DE", "d"}, {"en_US", "e"}};
    // de_CH has no entry and takes the first German one, "a"; en_GB takes en_US; ja_JP matches no
    // language and takes the first of all.
    for (const auto& [locale, expected] :
         {std::pair{"de_DE", "d"}, {"de_CH", "a"}, {"en_GB", "e"}, {"ja_JP", "a"}})
        EXPECT_EQ(FindDescription(descriptions, locale)->second, expected) << locale;

    stProfile profile;
    profile.description = "plain";
    profile.icc4Descriptions = descriptions;
    profile.version = "2.1.0";
    EXPECT_EQ(profile.GetDisplayName(), "plain");
    // Only the version changes: the same record now shows a localised description instead of the
    // plain one.
    profile.version = "4.2.0";
    EXPECT_EQ(profile.GetDisplayName(), "e");
}

TEST(ProfileRecord, OnlyOutputProfilesHaveColorantTexts)
{
    stProfile source, process;
    // The three texts are joined, so a single comparison shows that all of them are empty.
    EXPECT_EQ(source.GetColorants() + source.PressColorMode() + source.NColorMode(), "");

    process.strType = "output";
    // Copied after the type is set, so this one is an output profile too.
    stProfile six = process;
    EXPECT_EQ(process.GetColorants(), ProcessColorants);
    EXPECT_EQ(process.PressColorMode(), "CMYK");
    EXPECT_FALSE(process.IsNColorants());

    six.colorants = wxSplit("Cyan Magenta Yellow Black Orange Green", ' ');
    EXPECT_TRUE(six.IsNColorants());
    EXPECT_EQ(six.NColorMode(), "CMYKOG");
    // Colorants are counted from 1 here: 6 is Green, while 0 and 7 are out of range and add
    // nothing.
    EXPECT_EQ(six.GetColorant(0) + six.GetColorant(6) + six.GetColorant(7), "Green");
}
