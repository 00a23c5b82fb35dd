#pragma once

// Reading ICC profiles and converting colours through them. Every function takes a null handle: it then
// answers 0, null or a failure, and sets an XYZ result to zero. A `long` result is 0 for success.

#include <cstdint>
#include <memory>
#include <string_view>

using icSignature = uint32_t;
using icProfileClassSignature = icSignature;
using icColorSpaceSignature = icSignature;
using icTagSignature = icSignature;

/// The signature that is written as these four characters.
constexpr icSignature IccSignature(const char (&code)[5])
{
    return icSignature(code[0]) << 24 | icSignature(code[1]) << 16 | icSignature(code[2]) << 8 |
           icSignature(code[3]);
}

constexpr icProfileClassSignature icSigInputClass = IccSignature("scnr");
constexpr icProfileClassSignature icSigDisplayClass = IccSignature("mntr");
constexpr icProfileClassSignature icSigOutputClass = IccSignature("prtr");
constexpr icProfileClassSignature icSigLinkClass = IccSignature("link");
constexpr icProfileClassSignature icSigNamedColorClass = IccSignature("nmcl");
constexpr icColorSpaceSignature icSigGrayData = IccSignature("GRAY");
constexpr icColorSpaceSignature icSigRgbData = IccSignature("RGB ");
constexpr icColorSpaceSignature icSigCmykData = IccSignature("CMYK");
constexpr icTagSignature icSigMediaWhitePointTag = IccSignature("wtpt");
/// Marks a CMYK output profile that was made for a press-RGB server.
constexpr icTagSignature icSigPressRgbTag = IccSignature("IRGB");

enum icRenderingIntent
{
    icPerceptual = 0,
    icRelativeColorimetric = 1,
    icSaturation = 2,
    icAbsoluteColorimetric = 3
};

/// Larger than any real profile: a file that is larger is refused before it is read.
constexpr size_t LmICC_LargestProfile = size_t(64) << 20;

/// The predefined RGB space in which paper whites are edited.
constexpr int LmICC_WorkingRGB = 1104;

/// An open profile. It keeps the transforms that it has made, so convert many colours through one instance.
struct LmICCInstance;
/// A conversion of 8-bit colours from one profile to another. It outlives both.
struct LmICCConversion;

// Opening. Null for anything that is not a whole ICC profile, or is larger than LmICC_LargestProfile. Bytes
// after the size that the profile's header gives are no part of it.

LmICCInstance* LmICC_getInstanceFromUTF8(const char* path);
LmICCInstance* LmICC_getInstanceFromBuffer(std::string_view bytes);
/// Cheap enough to call for every colour.
LmICCInstance* LmICC_getInstanceFromPredefined(int space);
/// The release functions set the pointer to null.
void LmICC_releaseInstance(LmICCInstance** instance);
void LmICC_releaseBuffer(char** buffer);

// Facts

icProfileClassSignature LmICC_getProfileClass(const LmICCInstance* instance);
icColorSpaceSignature LmICC_getColorSpaceType(const LmICCInstance* instance);
/// As in the file's header: the major version is the highest byte.
uint32_t LmICC_getProfileVersion(const LmICCInstance* instance);
int LmICC_getTagCount(const LmICCInstance* instance);
icTagSignature LmICC_getTagSignatureAtIndex(const LmICCInstance* instance, int index);
/// The description in a locale such as "en_US", else in its language, else the first; null when there is
/// none. "UTF8" is the only encoding. For LmICC_releaseBuffer(), as are the two below.
char* LmICC_getDescription(const LmICCInstance* instance, const char* locale, const char* encoding);
/// The locales that have a description, separated by commas.
long LmICC_getDescriptionLocales(const LmICCInstance* instance, char** locales, int* count);
/// The name of a colorant, counted from 0; null when the table has no such entry.
long LmICC_getColorantTableAtIndex(const LmICCInstance* instance, int index, char** name);
long LmICC_getCIEXYZFromXYZTypeTag(const LmICCInstance* instance, icTagSignature tag, float xyz[3]);

// Single colours, under D50. White has Y = 1; device values are fractions, one for each channel.

void LmICC_getD50Illuminant(float xyz[3]);
void LmICC_fromCIELABToCIEXYZ(const float lab[3], float xyz[3]);
void LmICC_fromCIEXYZToCIELAB(const float xyz[3], float lab[3]);
/// `intent` is an icRenderingIntent. A colour that the device cannot show is brought into 0 to 1.
long LmICC_fromCIEXYZToProfile(const LmICCInstance* instance, int intent, const float xyz[3], float* device);
long LmICC_fromProfileToCIEXYZ(const LmICCInstance* instance, int intent, const float* device, float xyz[3]);

// Pixels of one byte for each channel

LmICCConversion* LmICC_getColorSpaceConversionInstance(const LmICCInstance* source,
                                                       const LmICCInstance* destination, int intent);
/// Writes nothing for a null conversion.
long LmICC_fromSourceToDestination(const LmICCConversion* conversion, const unsigned char* in,
                                   unsigned char* out, int pixels);
void LmICC_releaseColorSpaceConversionInstance(LmICCConversion** conversion);

// Owners that release at the end of their scope

struct LmICCRelease
{
    void operator()(LmICCInstance* instance) const { LmICC_releaseInstance(&instance); }
    void operator()(LmICCConversion* conversion) const
    {
        LmICC_releaseColorSpaceConversionInstance(&conversion);
    }
    void operator()(char* buffer) const { LmICC_releaseBuffer(&buffer); }
};
using LmICCInstancePtr = std::unique_ptr<LmICCInstance, LmICCRelease>;
using LmICCConversionPtr = std::unique_ptr<LmICCConversion, LmICCRelease>;
using LmICCBufferPtr = std::unique_ptr<char, LmICCRelease>;
