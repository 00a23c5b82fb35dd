/*
 * Wraps Little CMS behind plain functions that work on opaque handles. An instance holds an opened
 * profile and makes its transforms to and from XYZ on first use, keyed by direction and intent;
 * single colours pass through these as floats. Pixels take another path, through a conversion
 * object that holds one transform between two profiles, made before the first pixel. Strings and
 * handles given out belong to the caller until the matching release function, except the working
 * space, which is one shared static instance.
 */
#include <orvane/colour/LmICC.h>

#include <orvane/colour/IccFile.h>
#include <orvane/framework/Files.h>

#include <endian.h>
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace
{

constexpr long Failed = -1;

enum class Direction
{
    ToDevice,
    FromDevice
};

cmsUInt32Number ChannelsOf(const IccFile& file)
{
    return cmsChannelsOf(cmsGetColorSpace(file.Handle()));
}

bool IsIntent(int intent)
{
    // Little CMS also takes intents of its own above these four, such as the black-preserving ones
    // from 10; they are refused here.
    return intent >= icPerceptual && intent <= icAbsoluteColorimetric;
}

char* NewBuffer(const wxString& text)
{
    // The extra byte is for the terminator: "é" takes 2 bytes in UTF-8, so 3 are allocated. The
    // caller owns them, and they must be freed with delete[], as LmICC_releaseBuffer() does.
    const std::string bytes = text.utf8_string();
    return std::strcpy(new char[bytes.size() + 1], bytes.c_str());
}

void Store(const cmsCIEXYZ& colour, float xyz[3])
{
    xyz[0] = colour.X;
    xyz[1] = colour.Y;
    xyz[2] = colour.Z;
}

/// Sixteen bits drop the rounding noise that would give white and the greys a hue.
float ToDeviceValue(float value)
{
    constexpr float steps = 65535;
    // NaN fails the comparison and becomes 0, as a negative value does. 1.2 is cut to 1, and 0.5
    // becomes 32768 / 65535, about 0.500008.
    return value > 0 ? std::round(std::min(value, 1.0f) * steps) / steps : 0;
}

} // namespace

struct LmICCConversion
{
    explicit LmICCConversion(cmsHTRANSFORM made) : transform(made, cmsDeleteTransform) {}

    // Null when Little CMS could not make the transform; unique_ptr then skips the deleter.
    std::unique_ptr<void, void (*)(void*)> transform;
};

struct LmICCInstance
{
    explicit LmICCInstance(IccFile opened) : file(std::move(opened)) {}

    /// Converts one colour between XYZ and the device.
    bool Convert(Direction direction, int intent, const float* in, float* out) const
    {
        // Tested before the map is touched, which so holds at most eight entries: two directions
        // by four intents.
        if (!IsIntent(intent))
            return false;

        // Held until the colour is converted, so threads that share an instance take turns, and
        // none searches the map while another inserts.
        const std::lock_guard lock(m_mutex);
        auto made = m_conversions.find({direction, intent});
        // A transform that could not be made is stored as null too, so later calls with the same
        // key fail at once instead of trying again.
        if (made == m_conversions.end())
            made =
                m_conversions.emplace(std::pair(direction, intent), MakeTransform(direction, intent)).first;
        void* transform = made->second.transform.get();
        if (transform)
            cmsDoTransform(transform, in, out, 1);
        return transform != nullptr;
    }

    const IccFile file;

private:
    cmsHTRANSFORM MakeTransform(Direction direction, int intent) const
    {
        // A format that names no space takes inks as fractions too, not as percentages.
        const cmsUInt32Number device = FLOAT_SH(1) | CHANNELS_SH(ChannelsOf(file)) | BYTES_SH(sizeof(float));
        // Needed only while the transform is made: Little CMS does not go back to the profiles
        // afterwards.
        const IccFile xyz(cmsCreateXYZProfile());
        if (direction == Direction::ToDevice)
            return cmsCreateTransform(xyz.Handle(), TYPE_XYZ_FLT, file.Handle(), device, intent, 0);
        return cmsCreateTransform(file.Handle(), device, xyz.Handle(), TYPE_XYZ_FLT, intent, 0);
    }

    // These two are mutable because Convert() is const for its callers, yet fills the map on first
    // use.
    mutable std::mutex m_mutex;
    mutable std::map<std::pair<Direction, int>, LmICCConversion> m_conversions;
};

namespace
{

/// All who open the working space share this instance, and so its transforms.
LmICCInstance& WorkingSpace()
{
    static LmICCInstance space{IccFile(cmsCreate_sRGBProfile())};
    return space;
}

} // namespace

LmICCInstance* LmICC_getInstanceFromUTF8(const char* path)
{
    const auto bytes = path ? ReadWholeFile(path, LmICC_LargestProfile) : std::nullopt;
    return bytes ? LmICC_getInstanceFromBuffer(*bytes) : nullptr;
}

LmICCInstance* LmICC_getInstanceFromBuffer(std::string_view bytes)
{
    auto file = IccFile::Open(bytes);
    return file ? new LmICCInstance(std::move(*file)) : nullptr;
}

LmICCInstance* LmICC_getInstanceFromPredefined(int space)
{
    return space == LmICC_WorkingRGB ? &WorkingSpace() : nullptr;
}

void LmICC_releaseInstance(LmICCInstance** instance)
{
    // The working space was not made with new, so for it only the caller's pointer is cleared.
    // Deleting null does nothing.
    if (*instance != &WorkingSpace())
        delete *instance;
    *instance = nullptr;
}

void LmICC_releaseBuffer(char** buffer)
{
    delete[] std::exchange(*buffer, nullptr);
}

icProfileClassSignature LmICC_getProfileClass(const LmICCInstance* instance)
{
    return instance ? instance->file.Class() : 0;
}

icColorSpaceSignature LmICC_getColorSpaceType(const LmICCInstance* instance)
{
    return instance ? instance->file.ColorSpace() : 0;
}

uint32_t LmICC_getProfileVersion(const LmICCInstance* instance)
{
    return instance ? instance->file.Version() : 0;
}

int LmICC_getTagCount(const LmICCInstance* instance)
{
    return instance ? cmsGetTagCount(instance->file.Handle()) : 0;
}

icTagSignature LmICC_getTagSignatureAtIndex(const LmICCInstance* instance, int index)
{
    // A null instance has a tag count of 0, so no index is listed and the handle is not reached.
    const bool listed = index >= 0 && index < LmICC_getTagCount(instance);
    return listed ? icTagSignature(cmsGetTagSignature(instance->file.Handle(), index)) : 0;
}

char* LmICC_getDescription(const LmICCInstance* instance, const char* locale, const char* encoding)
{
    if (!instance || std::string_view(encoding) != "UTF8")
        return nullptr;
    const LocaleDescriptions descriptions = instance->file.Descriptions();
    // The result of FindDescription() is dereferenced, so an empty list has to be answered first.
    return descriptions.empty() ? nullptr : NewBuffer(FindDescription(descriptions, locale)->second);
}

long LmICC_getDescriptionLocales(const LmICCInstance* instance, char** locales, int* count)
{
    *locales = nullptr;
    *count = 0;
    if (!instance)
        return Failed;

    // A profile without descriptions still succeeds, with a count of 0 and an empty string that
    // the caller must release as well.
    wxArrayString names;
    for (const auto& entry : instance->file.Descriptions())
        names.push_back(entry.first);
    *locales = NewBuffer(wxJoin(names, ','));
    *count = names.size();
    return 0;
}

long LmICC_getColorantTableAtIndex(const LmICCInstance* instance, int index, char** name)
{
    // A null instance gives an empty table, in which no index is valid. An entry with an empty
    // name counts as found, since its buffer is not null.
    const wxArrayString names = instance ? instance->file.Colorants() : wxArrayString();
    *name = index >= 0 && size_t(index) < names.size() ? NewBuffer(names[index]) : nullptr;
    return *name ? 0 : Failed;
}

long LmICC_getCIEXYZFromXYZTypeTag(const LmICCInstance* instance, icTagSignature tag, float xyz[3])
{
    // The raw form tells the tag's type, which Little CMS does not: the type, a reserved number, X, Y and Z.
    std::array<uint32_t, 5> raw{};
    if (instance)
        cmsReadRawTag(instance->file.Handle(), cmsTagSignature(tag), raw.data(), sizeof raw);

    // The array starts as zeros, so a null instance or a failed read does not match the type.
    const bool found = be32toh(raw[0]) == cmsSigXYZType;
    // Each value is a signed big-endian number with 16 fractional bits: 0x00018000 is 98304 /
    // 65536 = 1.5, and 0xFFFF8000 is -0.5.
    for (int i = 0; i < 3; ++i)
        xyz[i] = found ? int32_t(be32toh(raw[2 + i])) / 65536.0f : 0;
    return found ? 0 : Failed;
}

void LmICC_getD50Illuminant(float xyz[3])
{
    Store(*cmsD50_XYZ(), xyz);
}

void LmICC_fromCIELABToCIEXYZ(const float lab[3], float xyz[3])
{
    const cmsCIELab in{lab[0], lab[1], lab[2]};
    cmsCIEXYZ out;
    // A null white point stands for D50 in Little CMS.
    cmsLab2XYZ(nullptr, &out, &in);
    Store(out, xyz);
}

void LmICC_fromCIEXYZToCIELAB(const float xyz[3], float lab[3])
{
    const cmsCIEXYZ in{xyz[0], xyz[1], xyz[2]};
    cmsCIELab out;
    cmsXYZ2Lab(nullptr, &out, &in);
    lab[0] = out.L;
    lab[1] = out.a;
    lab[2] = out.b;
}

long LmICC_fromCIEXYZToProfile(const LmICCInstance* instance, int intent, const float xyz[3], float* device)
{
    // On failure `device` stays as it was, whereas the reverse function sets its XYZ result to
    // zero.
    if (!instance || !instance->Convert(Direction::ToDevice, intent, xyz, device))
        return Failed;
    // A float transform can leave the range 0 to 1, so each channel is clipped. `device` needs
    // room for them all, four floats for CMYK.
    std::transform(device, device + ChannelsOf(instance->file), device, ToDeviceValue);
    return 0;
}

long LmICC_fromProfileToCIEXYZ(const LmICCInstance* instance, int intent, const float* device, float xyz[3])
{
    if (instance && instance->Convert(Direction::FromDevice, intent, device, xyz))
        return 0;
    Store({}, xyz);
    return Failed;
}

LmICCConversion* LmICC_getColorSpaceConversionInstance(const LmICCInstance* source,
                                                       const LmICCInstance* destination, int intent)
{
    if (!source || !destination || !IsIntent(intent))
        return nullptr;

    // One byte for each channel of the profile's own space: ten pixels from RGB to CMYK read 30
    // bytes and write 40.
    const auto bytesOf = [](const IccFile& file) {
        return cmsFormatterForColorspaceOfProfile(file.Handle(), 1, FALSE);
    };
    const cmsHTRANSFORM transform =
        cmsCreateTransform(source->file.Handle(), bytesOf(source->file), destination->file.Handle(),
                           bytesOf(destination->file), intent, 0);
    return transform ? new LmICCConversion(transform) : nullptr;
}

long LmICC_fromSourceToDestination(const LmICCConversion* conversion, const unsigned char* in,
                                   unsigned char* out, int pixels)
{
    // Little CMS takes an unsigned count, so a negative one would turn into a huge number. Zero
    // pixels is a success.
    if (!conversion || pixels < 0)
        return Failed;
    cmsDoTransform(conversion->transform.get(), in, out, pixels);
    return 0;
}

void LmICC_releaseColorSpaceConversionInstance(LmICCConversion** conversion)
{
    delete std::exchange(*conversion, nullptr);
}
