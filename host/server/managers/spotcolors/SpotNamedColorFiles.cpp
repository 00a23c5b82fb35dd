/*
 * Moves spot-colour groups out to files and back in. Both exports of a group get its bytes from
 * NamedColorBytes, which joins the group's colours with their colorants for one output profile,
 * and write them to a path made by PathOf. An import goes the other way: ReadImport fetches the
 * bytes, NamedColorFile::Read turns them into colours, and AddGroup stores them as a custom group.
 * The exports and the import return 0 on success and Refused otherwise.
 */
#include "server/managers/spotcolors/NamedColorFile.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"

#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/framework/Files.h>

#include <sys/stat.h>

using namespace SpotDocuments;

namespace
{

constexpr long Refused = 1;
// 64 MiB, that is 67,108,864 bytes; a file of exactly this size still passes the check in
// ReadImport.
constexpr off_t LargestImport = 64 * 1024 * 1024;
constexpr int ProcessChannels = 4;

std::filesystem::path PathOf(const wxString& folder, const wxString& fileName)
{
    return std::filesystem::path(folder.utf8_string()) / fileName.utf8_string();
}

/// The bytes of a regular file of a sensible size; nothing for anything else.
std::optional<std::string> ReadImport(const wxString& path)
{
    struct stat status
    {
    };
    // A link is refused here; the size is judged again on what is read, should the file grow meanwhile.
    if (lstat(path.utf8_string().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > LargestImport)
        return std::nullopt;
    return ReadWholeFile(path.utf8_string(), LargestImport);
}

} // namespace

long SimulatedSpotColors::ExportProfile(enumProfileType type, const wxString& id, const wxString& folder,
                                        const wxString& fileName)
{
    const std::filesystem::path path = PathOf(folder, fileName);
    if (type == enumProfileType::Output)
    {
        // An output profile is exported as the page's working copy for its conversions.
        const std::optional<std::string> bytes = m_server.Data().GetBlob(ProfileFileKey(id));
        return bytes && WriteScratchFile(path, *bytes) ? 0 : Refused;
    }
    const stProfile* group = Group(id);
    if (!group || !group->isUploadable)
        return Refused;
    // The caller names no output profile here, so the colorants written are those for the default
    // one; ExportNonUploadableProfile gets the profile from its caller instead.
    wxString outputId;
    GetDefaultProfile(enumProfileType::Output, outputId);
    const std::optional<std::string> bytes = NamedColorBytes(outputId, id);
    return bytes && WriteWholeFile(path, *bytes) ? 0 : Refused;
}

std::optional<std::string> SimulatedSpotColors::NamedColorBytes(const wxString& outputProfileId,
                                                                const wxString& groupId) const
{
    const stProfile* group = Group(groupId);
    if (!group)
        return std::nullopt;
    const std::shared_ptr<const InkConversion> conversion = Conversion(outputProfileId);
    // A profile without a conversion does not stop the export: the file is then written with four
    // channels.
    const int channels = conversion ? conversion->Channels() : ProcessChannels;

    const std::shared_ptr<const Colours> colours = ColoursOf(groupId);
    const GroupInks inks = InksOfGroup(groupId, colours, outputProfileId);
    return NamedColorFile::Write(group->description, *colours, *inks, channels);
}

long SimulatedSpotColors::ExportNonUploadableProfile(const wxString& outputProfileId, const wxString& groupId,
                                                     long, const wxString& folder, wxString& path)
{
    const std::optional<std::string> bytes = NamedColorBytes(outputProfileId, groupId);
    wxString safeName = groupId + "_" + outputProfileId;
    // A slash left in an id would be read as a folder: group "a/b" with profile "c" gives
    // "a_b_c.icc".
    safeName.Replace("/", "_");
    const std::filesystem::path target = PathOf(folder, safeName + ".icc");
    if (!bytes || !WriteWholeFile(target, *bytes))
        return Refused;
    path = wxString::FromUTF8(target.string());
    return 0;
}

long SimulatedSpotColors::ImportProfile(enumProfileType type, const wxString& name, const wxString&,
                                        const wxString& path, long row, wxString& text)
{
    // A manager serves either speciality groups or spot-colour groups, and takes in just its own
    // kind.
    if (type != (m_speciality ? enumProfileType::SpecialityGroup : enumProfileType::SpotColorGroup))
        return Refused;
    const std::optional<std::string> bytes = ReadImport(path);
    if (!bytes)
        return Refused;
    // Parsed before AddGroup is called, so that a file which does not hold named colours starts no
    // change.
    const std::optional<Colours> colours = NamedColorFile::Read(*bytes);
    if (!colours)
        return Refused;
    Json::Value group;
    group["name"] = JsonOf(name);
    group["kind"] = SpotDocuments::Kind::Custom;
    return AddGroup("ImportProfile", row, group, [&](const Store&) { return *colours; }, &text) ? 0 : Refused;
}
