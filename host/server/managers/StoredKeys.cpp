#include "server/managers/StoredKeys.h"

#include "server/GeneralState.h"
#include "server/managers/fonts/SimulatedFonts.h"

#include <orvane/backup/BackupBundle.h>

#include <algorithm>
#include <array>

namespace
{

// The flags of the backup categories.
constexpr unsigned int Profiles = 1;
constexpr unsigned int SpotColors = 2;
constexpr unsigned int VirtualPrinters = 4;
constexpr unsigned int Catalogs = 8;
constexpr unsigned int JobPresets = 32;
constexpr unsigned int ColorSetup = 64;
constexpr unsigned int ControlBars = 128;
constexpr unsigned int Users = 256;
constexpr unsigned int Fonts = BackupBundle::Fonts;
constexpr unsigned int ServerSettings = 1024;

constexpr auto Document = StoredKind::Document;
constexpr auto Blob = StoredKind::Blob;

/// One part of a key: not empty, and no slash.
bool IsOnePart(std::string_view part)
{
    return !part.empty() && part.find('/') == std::string_view::npos;
}

/// "<profile id>/<output profile id>", the second empty for a profile's own data set.
bool IsDataSet(std::string_view rest)
{
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos || !IsOnePart(rest.substr(0, slash)))
        return false;
    const std::string_view output = rest.substr(slash + 1);
    return output.empty() || IsOnePart(output);
}

bool IsName(std::string_view rest)
{
    return !rest.empty();
}

constexpr std::array BarKinds{std::string_view("normal"), std::string_view("legacy"), std::string_view("editor")};

/// "<kind>", a bar set's index, or "<kind>/bar/<name>", one of its bars.
bool IsBarDocument(std::string_view rest)
{
    const std::size_t slash = rest.find('/');
    if (std::ranges::find(BarKinds, rest.substr(0, slash)) == BarKinds.end())
        return false;
    if (slash == std::string_view::npos)
        return true;
    constexpr std::string_view bar = "/bar/";
    return rest.substr(slash, bar.size()) == bar && rest.size() > slash + bar.size();
}

/// "<kind>/<bar name>", the EPS file of a bar.
bool IsBarEps(std::string_view rest)
{
    const std::size_t slash = rest.find('/');
    return slash != std::string_view::npos && std::ranges::find(BarKinds, rest.substr(0, slash)) != BarKinds.end() &&
           slash + 1 < rest.size();
}

template <const char* Member>
bool NamesFont(const Json::Value& list, std::string_view name)
{
    if (!list.isObject())
        return false;
    const Json::Value* fonts = list.find(Member, Member + std::char_traits<char>::length(Member));
    if (!fonts || !fonts->isArray())
        return false;
    return std::ranges::any_of(*fonts, [&](const Json::Value& font) {
        const Json::Value* named = font.isObject() ? font.find("Name", "Name" + 4) : nullptr;
        return named && named->isString() && named->asString() == name;
    });
}

constexpr char PostScript[] = "PostScript";
constexpr char Pcl[] = "PCL";

} // namespace

const std::vector<StoredKey>& StoredKeys()
{
    static const std::vector<StoredKey> keys{
        {"profiles", Document, Profiles},
        {"profileFile/", Blob, Profiles, IsOnePart},
        {"profileData/", Blob, Profiles, IsDataSet},

        {"spotColors", Document, SpotColors},
        {"spotColors/colours/", Document, SpotColors, IsOnePart},
        {"specialityColors", Document, SpotColors},
        {"specialityColors/colours/", Document, SpotColors, IsOnePart},

        {"virtualPrinters", Document, VirtualPrinters},
        {"jobDefaults", Document, VirtualPrinters},
        {"ipds.default", Document, VirtualPrinters},
        {"ipds.trace", Document, VirtualPrinters},

        {"paper", Document, Catalogs},
        {"paperCatalog", Document, Catalogs},
        {"sizeCatalog", Document, Catalogs},
        {"sizeCatalog.factory", Document, Catalogs},

        {"jobPresets", Document, JobPresets},
        {"preflight", Document, JobPresets},
        {"workflows", Document, JobPresets},

        {"colorSetup", Document, ColorSetup},
        {"halftone", Document, ColorSetup},
        {"halftoneFactory", Document, ColorSetup},
        {"trapping", Document, ColorSetup},
        {"trappingFactory", Document, ColorSetup},
        {"progressives", Document, ColorSetup},
        {"progressivesFactory", Document, ColorSetup},
        {"calibration", Document, ColorSetup},
        {"pigmo", Document, ColorSetup},

        {"controlBars.", Document, ControlBars, IsBarDocument},
        {"controlBarEps.", Blob, ControlBars, IsBarEps},

        {"users", Document, Users},

        {SimulatedFonts::Document, Document, Fonts},
        {"font/PostScript/", Blob, Fonts, IsName, SimulatedFonts::Document, NamesFont<PostScript>,
         SimulatedFonts::LargestFile},
        {"font/PCL/", Blob, Fonts, IsName, SimulatedFonts::Document, NamesFont<Pcl>, SimulatedFonts::LargestFile},

        {"trayAlignment", Document, ServerSettings},
        {"vdpResources", Document, ServerSettings},
        {"imageEnhance", Document, ServerSettings},

        // The server's own state.
        {"capabilities", Document},
        {GeneralDocument::Description, Document},
        {GeneralDocument::Disk, Document},
        {GeneralDocument::Consumables, Document},
        {GeneralDocument::Setup, Document},
        {GeneralDocument::Summary, Document},
        {GeneralDocument::Updates, Document},
        {GeneralDocument::JobProperties, Document},
        {"jobLog", Document},
        {"jobs", Document},
        {"spotPrinter", Document},
        {"spotPrintJobs", Document},
        {"spotJobProperties", Document},
        {"system", Document},
        {"diagnosis", Document},
        {"restoreCommit", Document},
    };
    return keys;
}

const StoredKey* StoredKeyOf(std::string_view key)
{
    for (const StoredKey& row : StoredKeys())
    {
        if (row.member ? key.starts_with(row.key) && row.member(key.substr(row.key.size())) : key == row.key)
            return &row;
    }
    return nullptr;
}

std::string_view MemberPartOf(const StoredKey& row, std::string_view key)
{
    return row.member ? key.substr(row.key.size()) : std::string_view();
}
