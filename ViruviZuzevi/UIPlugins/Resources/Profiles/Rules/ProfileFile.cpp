/*
 * Reads ICC profiles through LmICC and turns their headers and tags into plain values for the
 * import rules and the page. Files are opened and searched on a worker, while GetDeviceClass takes
 * the bytes of a server's profile from the manager. An instance may be null after a failed read
 * and is still handed to the helpers. Below these are the tables and tests for signatures,
 * colorant counts and file names.
 */
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"

#include "util/OutsideFile.h"

#include <orvane/framework/Utf8.h>

#include <wx/tokenzr.h>
#include <wx/translation.h>

#include <algorithm>
#include <span>

namespace
{

// Also the index of the first extra colorant, since the colorant table counts from 0.
constexpr int ProcessColorCount = 4;
constexpr int MostImportableColorants = 12;

struct SignatureName
{
    icSignature signature;
    const char* name;
};

constexpr SignatureName ClassNames[] = {
    {icSigInputClass, "Input"},         {icSigDisplayClass, "Display"},
    {icSigOutputClass, "Output"},       {icSigLinkClass, "Device-Link"},
    {IccSignature("abst"), "Abstract"}, {IccSignature("spac"), "Color space"},
    {icSigNamedColorClass, "Name"},
};

// Separate from ClassNames because these are shown translated; wxTRANSLATE only marks them, and
// GetDeviceClass looks them up.
constexpr SignatureName DeviceClassNames[] = {
    {icSigInputClass, wxTRANSLATE("Input")},
    {icSigDisplayClass, wxTRANSLATE("Display")},
    {icSigOutputClass, wxTRANSLATE("Output")},
    {icSigLinkClass, wxTRANSLATE("Link")},
};

// The trailing spaces belong to the signatures, which are always four characters long.
constexpr SignatureName SpaceNames[] = {
    {IccSignature("XYZ "), "XYZ"},  {IccSignature("Lab "), "Lab"}, {IccSignature("Luv "), "Luv"},
    {IccSignature("YCbr"), "YCbr"}, {IccSignature("Yxy "), "Yxy"}, {icSigRgbData, "RGB"},
    {icSigGrayData, "Gray"},        {IccSignature("HSV "), "HSV"}, {IccSignature("HLS "), "HLS"},
    {icSigCmykData, "CMYK"},        {IccSignature("CMY "), "CMY"}, {IccSignature("nmcl"), "Named"},
};

wxString NameOf(std::span<const SignatureName> names, icSignature signature, const char* fallback)
{
    const auto found = std::ranges::find(names, signature, &SignatureName::signature);
    return found == names.end() ? fallback : found->name;
}

/// The count of the spaces '1CLR' to 'GCLR'; 0 for any other.
int CountedColorants(icColorSpaceSignature signature)
{
    constexpr std::string_view Digits = "123456789ABCDEFG";
    constexpr icSignature SuffixMask = 0x00FFFFFF;
    // The top byte is the digit: '6CLR' finds index 5 and gives 6, 'GCLR' gives 16. The other
    // three bytes must be "CLR" too, or 'GRAY' would pass for 16 colorants because of its G.
    const size_t digit = Digits.find(static_cast<char>(signature >> 24));
    if ((signature & SuffixMask) != (IccSignature("1CLR") & SuffixMask) || digit == Digits.npos)
        return 0;
    return static_cast<int>(digit) + 1;
}

/// Null when the file cannot be read, with why in `read`, or when it holds no profile. For a worker, which
/// leaves the words for the reason to the interface thread.
LmICCInstancePtr Open(const wxString& path, FileRead& read)
{
    read = ReadRegularFile(path.utf8_string(), LmICC_LargestProfile);
    LmICCInstancePtr instance(read.bytes ? LmICC_getInstanceFromBuffer(*read.bytes) : nullptr);
    // The raw bytes are dropped as soon as the profile has been parsed; what stays in `read` is
    // what the caller needs to describe a failure.
    read.bytes.reset();
    return instance;
}

wxString DescriptionIn(const LmICCInstance* instance, const wxString& locale)
{
    const LmICCBufferPtr text(LmICC_getDescription(instance, locale.utf8_str(), "UTF8"));
    return GetAsciiFromUtf8(text.get());
}

wxString ExtraColorants(const LmICCInstance* instance)
{
    wxArrayString names;
    const int count = NColorCount(LmICC_getColorSpaceType(instance));
    // The count is 0 for anything but 5 to 12 colorants, so other profiles give an empty string.
    // Six colorants give the names at 4 and 5, joined as in "Orange_Green".
    for (int index = ProcessColorCount; index < count; ++index)
    {
        char* text = nullptr;
        LmICC_getColorantTableAtIndex(instance, index, &text);
        if (const LmICCBufferPtr name{text})
            names.push_back(GetAsciiFromUtf8(name.get()));
    }
    // The null escape character keeps wxJoin from escaping underscores inside a name.
    return wxJoin(names, '_', '\0');
}

ProfileInfo InfoOf(const LmICCInstance* instance)
{
    ProfileInfo info;
    // The major version is in the top byte: 0x04200000, version 4.2, gives 4. Profiles of other
    // versions return with no descriptions by locale.
    info.isVersion4 = LmICC_getProfileVersion(instance) >> 24 == 4;
    if (!info.isVersion4)
        return info;

    char* text = nullptr;
    int count = 0;
    const long status = LmICC_getDescriptionLocales(instance, &text, &count);
    // Takes ownership before the status is looked at, so the text is freed after a failure too.
    const LmICCBufferPtr owner(text);
    wxStringTokenizer locales(GetAsciiFromUtf8(text), ",");
    // Stops at the smaller of the reported count and the locales really in the text, and takes
    // none after a failure.
    for (int i = 0; status == 0 && i < count && locales.HasMoreTokens(); ++i)
    {
        const wxString locale = locales.GetNextToken();
        info.descriptions[locale] = DescriptionIn(instance, locale);
    }
    return info;
}

} // namespace

// A large file takes long to read and to look through, so both are done on a worker.

FileProfileData GetFileProfileData(const wxString& path, const wxString& locale)
{
    FileProfileData data;
    FileRead read;
    // The lambda writes to locals by reference, so this relies on the work being finished when the
    // call returns.
    RunOffTheInterfaceThread([&] {
        const LmICCInstancePtr instance = Open(path, read);
        data = {.path = path,
                .description = DescriptionIn(instance.get(), locale),
                .profileClass = LmICC_getProfileClass(instance.get()),
                .colorSpace = LmICC_getColorSpaceType(instance.get()),
                .extraColorants = ExtraColorants(instance.get()),
                .hasRGBTag = ProfileHasRGBTag(instance.get()),
                .descriptions = InfoOf(instance.get()).descriptions,
                .error = {}};
    });
    // Has to come after the worker, which overwrites the whole of `data`, and on this thread,
    // because the words are made here. OnMenuImport takes an empty error as success.
    data.error = DescribeReadFailure(read, path.utf8_string(), LmICC_LargestProfile);
    return data;
}

ProfileInfo GetProfileInfo(const wxString& path)
{
    ProfileInfo info;
    RunOffTheInterfaceThread([&] {
        // Kept inside the worker because the reason for a failure is not passed on to the caller.
        FileRead read;
        info = InfoOf(Open(path, read).get());
    });
    return info;
}

wxString GetDeviceClass(ProfilesManager& manager, stProfile* profile)
{
    if (!profile)
        return {};
    // The class is kept in the profile after the first reading, so its buffer is fetched only
    // while this is empty.
    if (!profile->deviceClass.empty())
        return profile->deviceClass;

    const std::string* bytes = nullptr;
    const bool read = manager.GetProfileBuffer(profile, &bytes) == 0 && bytes;
    const LmICCInstancePtr instance(read ? LmICC_getInstanceFromBuffer(*bytes) : nullptr);
    const wxString name = NameOf(DeviceClassNames, LmICC_getProfileClass(instance.get()), "");
    // Comes after the class has been read from the instance, and runs whether or not the buffer
    // was obtained.
    manager.ReleaseProfileBuffer(&bytes);
    // A class outside the table is not stored, so the next call reads the profile again.
    if (!name.empty())
        profile->deviceClass = wxGetTranslation(name);
    return profile->deviceClass;
}

bool HasTagSignature(const LmICCInstance* instance, icTagSignature signature)
{
    const int count = LmICC_getTagCount(instance);
    for (int index = 0; index < count; ++index)
    {
        if (LmICC_getTagSignatureAtIndex(instance, index) == signature)
            return true;
    }
    return false;
}

bool ProfileHasRGBTag(const LmICCInstance* instance)
{
    return HasTagSignature(instance, icSigPressRgbTag);
}

wxString GetClassString(icProfileClassSignature signature)
{
    return NameOf(ClassNames, signature, "Others Non selectable Classes");
}

wxString GetSpaceString(icColorSpaceSignature signature)
{
    // Counted spaces are not in SpaceNames and go first. The full count is used here, not the
    // importable range, so '3CLR' is still shown as "3-Color".
    if (const int count = CountedColorants(signature))
        return wxString::Format("%d-Color", count);
    return NameOf(SpaceNames, signature, "Others Non selectable Space");
}

int NColorCount(icColorSpaceSignature signature)
{
    const int count = CountedColorants(signature);
    // Only 5 to 12 pass: '4CLR' and 'DCLR', with 13, both give 0, which callers take as not an
    // n-colour profile.
    return count > ProcessColorCount && count <= MostImportableColorants ? count : 0;
}

wxString GetAsciiFromUtf8(const char* text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Null is read as empty text, so results of the library can be passed in unchecked.
    std::string_view bytes = text ? text : "";
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    return TextOfUtf8(bytes);
}

bool HasProfileExtension(const wxString& fileName)
{
    const wxString name = fileName.Lower();
    return name.EndsWith(".icc") || name.EndsWith(".icm");
}

wxString PlainFileName(const wxString& name)
{
    // Both kinds of slash are cut, whatever the platform: "a\b/c.icc" gives "c.icc". A name that
    // ends in a slash gives an empty string, as do "." and "..", which would name a folder.
    const wxString last = name.AfterLast('/').AfterLast('\\');
    return last == "." || last == ".." ? wxString() : last;
}

bool IsPlainFileName(const wxString& name)
{
    // True only if nothing had to be cut off: "c.icc" passes, "a/c.icc" and ".." do not.
    return !name.empty() && PlainFileName(name) == name;
}
