/*
 * Holds the table of what the server stores: which keys exist, to which backup category they
 * belong and how their content is checked. A row is either a single key or a family, whose key is
 * a prefix and whose rest has to pass a test. StoredKeyOf finds the row of a key, and the other
 * functions take from it the rest of the key, the list that should name the entry, and words for
 * messages. ListEntries looks up the entry that a key belongs to and keeps an index for each list,
 * so that many keys can be looked up quickly.
 */
#include "server/managers/StoredKeys.h"

#include "server/GeneralState.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/controlbars/BarFile.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "server/managers/profiles/DataSet.h"
#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/backup/BackupBundle.h>
#include <orvane/colour/LmICC.h>
#include <orvane/framework/Utf8.h>
#include <orvane/managers/FontFiles.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace
{

// The flags of the backup categories.
constexpr unsigned int Profiles = 1;
// Each category has a bit of its own, so several fit into one number: spot colours with catalogs
// are 2 + 8 = 10. A new category needs a bit that none of the others uses.
constexpr unsigned int SpotColors = 2;
constexpr unsigned int VirtualPrinters = 4;
constexpr unsigned int Catalogs = 8;
constexpr unsigned int JobPresets = 32;
constexpr unsigned int ColorSetup = 64;
constexpr unsigned int ControlBars = 128;
constexpr unsigned int Users = 256;
// Taken from the bundle, so that both mean the same category.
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
    // "12/" and "12/34" pass. "12" fails for want of a slash, "/34" for its empty first part and
    // "12/34/5" for the second slash in its output part.
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos || !IsOnePart(rest.substr(0, slash)))
        return false;
    const std::string_view output = rest.substr(slash + 1);
    return output.empty() || IsOnePart(output);
}

bool IsName(std::string_view rest)
{
    // Slashes are let through, unlike in IsOnePart, so a font named "A/B" is still one name.
    return !rest.empty();
}

constexpr std::array BarKinds{std::string_view("normal"), std::string_view("legacy"), std::string_view("editor")};

/// "<kind>", a bar set's index, or "<kind>/bar/<name>", one of its bars.
bool IsBarDocument(std::string_view rest)
{
    // Without a slash the whole text is taken as the kind. "normal" and "normal/bar/Strip" pass,
    // while "normal/bar/" has no name and "normal/Strip" lacks the middle part.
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
    // "editor/Strip" passes, "editor" and "editor/" do not. The name may itself contain slashes,
    // since the first one alone divides the text.
    const std::size_t slash = rest.find('/');
    return slash != std::string_view::npos && std::ranges::find(BarKinds, rest.substr(0, slash)) != BarKinds.end() &&
           slash + 1 < rest.size();
}

const Json::Value* MemberOf(const Json::Value& record, const char* name)
{
    // Null for a missing member and for a record that is no object. Looking a member up by name
    // in, say, a string value would be an error in the JSON library, so documents of unknown shape
    // go through here.
    return record.isObject() ? record.find(name, name + std::char_traits<char>::length(name)) : nullptr;
}

/// The entry of the list `Member` of the document that has the text `rest` (up to its first slash, for a
/// family whose members belong to one entry each) as its `Field`; null for none.
template <const char* Member, const char* Field, bool UpToSlash = false>
const Json::Value* Names(const Json::Value& document, std::string_view rest)
{
    // With UpToSlash set, "12/34" looks for the entry "12", so the data sets of one profile share
    // its entry.
    const std::string_view wanted = UpToSlash ? rest.substr(0, rest.find('/')) : rest;
    const Json::Value* entries = MemberOf(document, Member);
    if (!entries || !entries->isArray())
        return nullptr;
    for (const Json::Value& entry : *entries)
    {
        const Json::Value* named = MemberOf(entry, Field);
        const char* begin = nullptr;
        const char* end = nullptr;
        // Compares in place, without a copy of the text. An entry whose field is missing or is not
        // a string is passed over, so the number 12 does not match "12".
        if (named && named->isString() && named->getString(&begin, &end) &&
            std::string_view(begin, static_cast<std::size_t>(end - begin)) == wanted)
            return &entry;
    }
    return nullptr;
}

/// The entries of the list `Member` of the document by their `Field`, the first of each name.
template <const char* Member, const char* Field>
std::unordered_map<std::string_view, const Json::Value*> IndexOf(const Json::Value& document)
{
    // The names and the pointers lead into the document, so the index is good just as long as the
    // document lives unchanged.
    std::unordered_map<std::string_view, const Json::Value*> index;
    const Json::Value* entries = MemberOf(document, Member);
    if (!entries || !entries->isArray())
        return index;
    index.reserve(entries->size());
    for (const Json::Value& entry : *entries)
    {
        const Json::Value* named = MemberOf(entry, Field);
        const char* begin = nullptr;
        const char* end = nullptr;
        // try_emplace keeps the first entry of a name, the one that Names would find, so both ways
        // of looking up agree.
        if (named && named->isString() && named->getString(&begin, &end))
            index.try_emplace(std::string_view(begin, static_cast<std::size_t>(end - begin)), &entry);
    }
    return index;
}

// The form of the lookup name for an index, matching what Names does when its own UpToSlash is
// set.
std::string_view UpToSlash(std::string_view rest)
{
    return rest.substr(0, rest.find('/'));
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

/// The text of the entry's member `name`, or `otherwise`.
std::string TextIn(const Json::Value* entry, const char* name, std::string_view otherwise)
{
    // A null entry is allowed, so messages can be worded for content that no list names.
    const Json::Value* text = entry ? MemberOf(*entry, name) : nullptr;
    return text && text->isString() ? text->asString() : std::string(otherwise);
}

/// A font's file is read as the server reads one that is added: a whole font of the kind of its list, which the
/// server keeps under the name that the font gives itself.
template <enumFontType Kind>
std::optional<std::string> UnreadableFont(const Json::Value*, std::string_view rest, std::string_view bytes)
{
    // No result means that the font is readable; otherwise the text says why not. A file that is a
    // whole font is still refused when the name inside differs from the one in its key, since the
    // server would keep it under the other name.
    const wxString name = TextOfUtf8(rest);
    const FontFileCheck check = CheckFontFile(Kind, bytes, name);
    if (!check.name)
        return check.problem.utf8_string();
    if (*check.name != name)
        return "The file of the font " + Quoted(rest) + " is the font " + Quoted(check.name->utf8_string()) + ".";
    return std::nullopt;
}

/// A font is kept without what follows its end, as the server keeps one that is added.
template <enumFontType Kind>
std::string_view KeptFont(std::string_view rest, std::string_view bytes)
{
    // The result is a view of the same bytes, not a copy. If a font ends after 1000 of 1024 bytes,
    // the first 1000 are kept.
    return bytes.substr(0, CheckFontFile(Kind, bytes, TextOfUtf8(rest)).length);
}

/// A profile's file is read as an import reads it, for the type that the profile's entry gives.
std::optional<std::string> UnreadableProfile(const Json::Value* entry, std::string_view rest, std::string_view bytes)
{
    // Without an entry, or without a type in it, the check is made with an empty type.
    const wxString type = TextOfUtf8(TextIn(entry, "type", ""));
    if (ProfileCatalog::TakesFile(TypeOfStrType(type), bytes))
        return std::nullopt;
    // Names the profile by its description, or by its id when there is none.
    return "The file of the profile " + Quoted(TextIn(entry, "description", rest)) +
           " is no whole ICC profile of its type.";
}

/// A data set is read by the colour library, as the profile's curves are.
std::optional<std::string> UnreadableDataSet(const Json::Value* entry, std::string_view rest, std::string_view bytes)
{
    if (DataSet::FromBlob(bytes))
        return std::nullopt;
    // Falls back to the part before the slash, the profile's id, and leaves out the output
    // profile.
    return "The data set of the profile " + Quoted(TextIn(entry, "description", rest.substr(0, rest.find('/')))) +
           " cannot be read.";
}

/// A bar's picture is taken as the bar manager takes one that is imported.
std::optional<std::string> UnreadableBarEps(const Json::Value*, std::string_view rest, std::string_view bytes)
{
    if (IsEps(bytes))
        return std::nullopt;
    // The message gives the name of the bar alone, without its kind.
    return "The picture of the control bar " + Quoted(rest.substr(rest.find('/') + 1)) + " is no EPS file.";
}

/// The document of the bar whose picture is "<kind>/<bar name>".
std::string BarOfEps(std::string_view rest)
{
    // "normal/Strip" becomes "controlBars.normal/bar/Strip", a key that IsBarDocument accepts
    // after its prefix. The two have to keep to the same form.
    const std::size_t slash = rest.find('/');
    return "controlBars." + std::string(rest.substr(0, slash)) + "/bar/" + std::string(rest.substr(slash + 1));
}

/// A bar names a picture of its own when its picture is a custom one.
const Json::Value* NamesItsEps(const Json::Value& bar, std::string_view)
{
    // May be null, which TextIn takes as no type, so a bar without picture data names no picture.
    // Here the document as a whole is the entry, as a bar has a document of its own and not a
    // place in a list.
    const Json::Value* eps = MemberOf(bar, "eps");
    return TextIn(eps, "type", "") == "CUSTOM" ? &bar : nullptr;
}

// Arrays and not plain literals, because a string literal cannot be a template argument while an
// array with static storage can.
constexpr char PostScript[] = "PostScript";
constexpr char Pcl[] = "PCL";
constexpr char NameField[] = "Name";
constexpr char ProfileList[] = "profiles";
constexpr char GroupList[] = "groups";
constexpr char IdField[] = "id";

} // namespace

const std::vector<StoredKey>& StoredKeys()
{
    // Built once, at the first call, and constant afterwards, so the row pointers that StoredKeyOf
    // gives stay valid. Rows with a member test are families and match by prefix; the others match
    // the whole key. A family's named and indexOf functions have to use the same list and field,
    // since either may answer for it.
    static const std::vector<StoredKey> keys{
        {"profiles", Document, Profiles},
        {"profileFile/", Blob, Profiles, IsOnePart, "profiles", Names<ProfileList, IdField>, LmICC_LargestProfile,
         nullptr, UnreadableProfile, IndexOf<ProfileList, IdField>},
        {"profileData/", Blob, Profiles, IsDataSet, "profiles", Names<ProfileList, IdField, true>, 0, nullptr,
         UnreadableDataSet, IndexOf<ProfileList, IdField>, UpToSlash},

        {"spotColors", Document, SpotColors},
        {"spotColors/colours/", Document, SpotColors, IsOnePart, "spotColors", Names<GroupList, IdField>, 0, nullptr,
         nullptr, IndexOf<GroupList, IdField>},
        {"specialityColors", Document, SpotColors},
        {"specialityColors/colours/", Document, SpotColors, IsOnePart, "specialityColors",
         Names<GroupList, IdField>, 0, nullptr, nullptr, IndexOf<GroupList, IdField>},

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
        {"controlBarEps.", Blob, ControlBars, IsBarEps, {}, NamesItsEps, LargestEps, BarOfEps, UnreadableBarEps},

        {"users", Document, Users},

        {SimulatedFonts::Document, Document, Fonts},
        {"font/PostScript/", Blob, Fonts, IsName, SimulatedFonts::Document, Names<PostScript, NameField>,
         SimulatedFonts::LargestFile, nullptr, UnreadableFont<PS_FONT>, IndexOf<PostScript, NameField>, nullptr,
         KeptFont<PS_FONT>},
        {"font/PCL/", Blob, Fonts, IsName, SimulatedFonts::Document, Names<Pcl, NameField>, SimulatedFonts::LargestFile,
         nullptr, UnreadableFont<PCL_FONT>, IndexOf<Pcl, NameField>, nullptr, KeptFont<PCL_FONT>},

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
        // "spotColors" matches its own row exactly. "spotColors/colours/7" fails there and goes on
        // to the family, where the rest "7" is tested. The bare prefix "spotColors/colours/"
        // matches nothing, as its rest is empty.
        if (row.member ? key.starts_with(row.key) && row.member(key.substr(row.key.size())) : key == row.key)
            return &row;
    }
    return nullptr;
}

std::string_view MemberPartOf(const StoredKey& row, std::string_view key)
{
    // For "profileData/12/34" this is "12/34". The row has to be the one found for this key, since
    // the prefix is cut off by length and not compared again.
    return row.member ? key.substr(row.key.size()) : std::string_view();
}

std::string ListKeyOf(const StoredKey& row, std::string_view key)
{
    // Most families have one fixed list. Where the list depends on the key, as for a bar's
    // picture, it is worked out from the rest. The result is empty for a row that has no list.
    if (row.listOf)
        return row.listOf(MemberPartOf(row, key));
    return std::string(row.list);
}

std::string WhatIsStoredAt(std::string_view key)
{
    // Families stand here under their prefix, in the same spelling as in the table of keys.
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"sizeCatalog", "size catalogue"},
        {"sizeCatalog.factory", "factory size catalogue"},
        {"paperCatalog", "paper catalogue"},
        {"paper", "list of papers"},
        {"fonts", "font list"},
        {"profiles", "profile catalogue"},
        {"spotColors", "list of spot colour groups"},
        {"spotColors/colours/", "colours of a spot colour group"},
        {"specialityColors", "list of specialty colour groups"},
        {"specialityColors/colours/", "colours of a specialty colour group"},
        {"virtualPrinters", "list of virtual printers"},
        {"jobDefaults", "default job settings"},
        {"ipds.default", "IPDS settings"},
        {"ipds.trace", "IPDS trace settings"},
        {"jobPresets", "list of job presets"},
        {"preflight", "preflight settings"},
        {"workflows", "list of workflows"},
        {"colorSetup", "colour setup"},
        {"halftone", "list of halftone screens"},
        {"halftoneFactory", "factory halftone screens"},
        {"trapping", "trapping settings"},
        {"trappingFactory", "factory trapping settings"},
        {"progressives", "progressives settings"},
        {"progressivesFactory", "factory progressives settings"},
        {"calibration", "calibration settings"},
        {"pigmo", "Pigmo settings"},
        {"controlBars.", "control bars"},
        {"users", "list of users"},
        {"trayAlignment", "tray alignment"},
        {"vdpResources", "list of VDP resources"},
        {"imageEnhance", "image enhancement settings"},
        {"jobLog", "job log"},
        {"setup", "setup state"},
    };
    const StoredKey* stored = StoredKeyOf(key);
    // A member is named by its family, so "spotColors/colours/7" gives "colours of a spot colour
    // group" without saying which group. A key that the table does not know is looked up as it is.
    const std::string_view row = stored ? stored->key : key;
    for (const auto& [name, what] : names)
    {
        if (name == row)
            return std::string(what);
    }
    // For keys without words of their own: "jobs" gives the word entry and the key in quotes.
    return "entry " + Quoted(key);
}

std::string DamageOf(const std::vector<DamagedReads::Found>& damaged)
{
    std::string sentences;
    for (const DamagedReads::Found& found : damaged)
    {
        // The line break goes between sentences, so the text does not end in one and is empty when
        // nothing is damaged.
        if (!sentences.empty())
            sentences += '\n';
        // Without a key, what could not be read at all.
        if (found.key.empty())
        {
            sentences += found.problem;
            continue;
        }
        // "It is not a document." reads on after the colon as "it is not a document."
        std::string problem = found.problem;
        // The second letter has to be small, so that a problem that begins with an abbreviation
        // such as "ICC" keeps its capital. The casts are needed because these functions are
        // undefined for negative values, which a char outside ASCII can have.
        if (problem.size() > 1 && std::isupper(static_cast<unsigned char>(problem[0])) &&
            std::islower(static_cast<unsigned char>(problem[1])))
            problem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(problem[0])));
        const std::string what = WhatIsStoredAt(found.key);
        sentences += "The server's " + what + ' ' + IsOrAre(what) + " damaged: " + problem;
    }
    return sentences;
}

const Json::Value* ListEntries::Find(const StoredKey& row, std::string_view key, const Json::Value& list)
{
    const std::string_view rest = MemberPartOf(row, key);
    // A family without an index is searched directly, and one that has no way to name its entries
    // gives null.
    if (!row.indexOf)
        return row.named ? row.named(list, rest) : nullptr;
    // The key is the address of the list together with the function, as one document can hold
    // several lists, such as the PostScript and the PCL fonts. The list must therefore stay in
    // place and unchanged between lookups.
    auto [index, added] = m_indexes.try_emplace({&list, row.indexOf});
    // The first lookup in a list goes through it once; the later ones use the index. For 500
    // profile files that is one pass in place of 500 searches.
    if (added)
        index->second = row.indexOf(list);
    // The index holds plain ids, so the "12/34" of a data set is first cut to "12". Without the
    // cut it would not be found.
    const auto found = index->second.find(row.nameIn ? row.nameIn(rest) : rest);
    return found == index->second.end() ? nullptr : found->second;
}
