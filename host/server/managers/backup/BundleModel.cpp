/*
 * Works out, part by part, how a backup file fits the server it is to be restored on, and words a
 * sentence for what stays behind. One static table lists the parts with their stored rows and
 * capability conditions. ModelOf() brings a running server or a file's header into the same form,
 * so that one Has() tests both. The BundleFit constructor goes through the file's index once and
 * settles each part; Takes(), Removes() and LeftOut() only read that outcome.
 */
#include "server/managers/backup/BundleModel.h"

#include "server/HalvoServer.h"
#include "server/Store.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/StoredKeys.h"
#include "server/managers/backup/BackupCategories.h"

#include <orvane/backup/BackupBundle.h>

#include <algorithm>
#include <set>

namespace
{

constexpr auto BlackAndWhite = "BlackAndWhite";

std::string Capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

/// Whether the store holds anything of the part but its factory documents, which are always there.
bool HoldsAny(const Store& store, const ServerPart& part)
{
    for (const std::string_view prefix : part.rows)
    {
        for (const std::string& key : store.Keys(std::string(prefix)))
        {
            // A key found under the prefix counts only if its row belongs to this very part.
            // Comparing addresses is enough, as PartOf() points into the one static table.
            const StoredKey* row = StoredKeyOf(key);
            if (row && PartOf(*row) == &part && !IsFactoryDocument(*row))
                return true;
        }
    }
    return false;
}

} // namespace

// What each page of a server needs of its capabilities, as the server stores it.
const std::vector<ServerPart>& ServerParts()
{
    // Built once and never changed, so pointers to its elements stay valid. The fields go by
    // position: an empty {} keeps the place of `needs` or `needsOne`. Each text must begin with
    // "the ", which Note() cuts off by length.
    static const std::vector<ServerPart> parts{
        {"the profiles", 1, {"profiles", "profileFile/", "profileData/"}},
        {"the spot colours", 2, {"spotColors", "spotColors/colours/"}, {"GA1_TINTRA"}},
        {"the specialty colours", 2, {"specialityColors", "specialityColors/colours/"}, {"SpecialityColors"}},
        {"the virtual printers", 4, {"virtualPrinters", "jobDefaults"}, {"VirtualPrinter"}},
        {"the IPDS settings", 4, {"ipds.default", "ipds.trace"}, {"IPDS"}},
        {"the paper catalogue", 8, {"paper", "paperCatalog"}, {"PRODUCTION1_PAPER_CATALOG"}},
        {"the size catalogue", 8, {"sizeCatalog", "sizeCatalog.factory"}},
        {"the job presets", 32, {"jobPresets", "preflight", "workflows"}},
        {"the colour setup", 64, {"colorSetup"}, {}, {}, {BlackAndWhite}},
        {"the halftone screens", 64, {"halftone", "halftoneFactory"}, {}, {"GA1_HALFTONE", "GA2_HALFTONE"},
         {BlackAndWhite}},
        {"the trapping settings", 64, {"trapping", "trappingFactory"}, {"GA2_TRAPPING"}, {}, {BlackAndWhite}},
        {"the progressives settings", 64, {"progressives", "progressivesFactory"}, {"GA2_PROGRESSIVES"}, {},
         {BlackAndWhite}},
        {"the calibration settings", 64, {"calibration"}, {}, {"Calibration", "BW_SYSTEM_CALIB_SUPPORT"}},
        {"the Pigmo settings", 64, {"pigmo"}, {"GA2_PIGMO"}},
        {"the control bars", 128, {"controlBars.", "controlBarEps."}, {"GA2_CONTROLSTRIP"}, {}, {BlackAndWhite}},
        {"the users and groups", 256, {"users"}},
        {"the fonts", BackupBundle::Fonts, {"fonts", "font/PostScript/", "font/PCL/"}},
        {"the tray alignment", 1024, {"trayAlignment"}, {"TrayAlignment"}},
        {"the VDP resources", 1024, {"vdpResources"}},
        {"the image enhancement settings", 1024, {"imageEnhance"}, {"ZENTIQ"}},
    };
    return parts;
}

const ServerPart* PartOf(const StoredKey& row)
{
    for (const ServerPart& part : ServerParts())
    {
        // The row's key is compared whole, not as a prefix, so a table entry must repeat it
        // exactly, with its closing slash or dot.
        if (part.category == row.category && std::ranges::find(part.rows, row.key) != part.rows.end())
            return &part;
    }
    return nullptr;
}

bool IsFactoryDocument(const StoredKey& row)
{
    return row.kind == StoredKind::Document && !row.member &&
           (row.key.ends_with("Factory") || row.key.ends_with(".factory"));
}

std::optional<bool> ServerModel::Has(const ServerPart& part) const
{
    if (!capabilities)
        return std::nullopt;
    const auto has = [this](const char* name) { return std::ranges::find(*capabilities, name) != capabilities->end(); };
    // Empty `needs` and `without` lists pass by themselves, but any_of over an empty list is
    // false, hence the extra test. The trapping settings, for one, are ruled out by BlackAndWhite
    // even where GA2_TRAPPING is present.
    return std::ranges::all_of(part.needs, has) && (part.needsOne.empty() || std::ranges::any_of(part.needsOne, has)) &&
           std::ranges::none_of(part.without, has);
}

ServerModel ModelOf(const HalvoServer& server)
{
    // A set, so that a name used by several parts, as BlackAndWhite is, gets asked for and listed
    // once.
    std::set<std::string> read;
    for (const ServerPart& part : ServerParts())
    {
        read.insert(part.needs.begin(), part.needs.end());
        read.insert(part.needsOne.begin(), part.needsOne.end());
        read.insert(part.without.begin(), part.without.end());
    }
    std::vector<std::string> capabilities;
    std::ranges::copy_if(read, std::back_inserter(capabilities), [&](const std::string& name) { return server.Has(name); });
    // The list is set even when it is empty: a running server's capabilities are known, so Has()
    // gives a definite answer for it.
    return {server.Text("DeviceName").utf8_string(), server.Name().utf8_string(), std::move(capabilities)};
}

ServerModel ModelOf(const BackupHeader& header)
{
    return {header.device, header.server, header.capabilities};
}

// The members are initialised in the order of their declaration, so m_here and m_there must stay
// declared before m_sameModel. Two unknown models do not count as the same.
BundleFit::BundleFit(ServerModel here, const BackupReader& reader)
    : m_here(std::move(here)), m_there(ModelOf(reader.Header())),
      m_sameModel(!m_here.model.empty() && m_here.model == m_there.model), m_mask(reader.Header().mask)
{
    for (const ServerPart& part : ServerParts())
        m_parts.push_back({&part, m_there.Has(part), m_here.Has(part).value_or(false)});
    for (const BackupEntry& entry : reader.Entries())
    {
        if (entry.kind == BackupEntryKind::ClientFile)
        {
            // Client files belong to no part, so they offer their category whatever the server's
            // capabilities are.
            m_offered |= entry.category;
            continue;
        }
        const StoredKey* row = StoredKeyOf(entry.path);
        // A known key filed under another category than its row's is as strange as an unknown key.
        const ServerPart* part = row && row->category == entry.category ? PartOf(*row) : nullptr;
        if (!part)
        {
            m_strange |= entry.category;
            continue;
        }
        // The search cannot fail, as m_parts has an entry for each element of the table that
        // PartOf() searches.
        Part& found = *std::ranges::find(m_parts, part, &Part::part);
        if (IsFactoryDocument(*row))
            found.factoryHeld.push_back(row);
        // A file of another model that holds only "trappingFactory" of the trapping settings thus
        // leaves that part not held, and so not taken.
        if (!IsFactoryDocument(*row) || m_sameModel)
            found.held = true;
    }
    for (Part& part : m_parts)
    {
        // A file that does not say what its server had is judged by what it holds.
        part.taken = part.here && part.had.value_or(true) && part.held;
        if (part.taken)
            m_offered |= part.part->category;
    }
    m_offered = (m_offered | m_strange) & m_mask;
}

bool BundleFit::Takes(const StoredKey& row) const
{
    const ServerPart* part = PartOf(row);
    if (!part || (IsFactoryDocument(row) && !m_sameModel))
        return false;
    return std::ranges::find(m_parts, part, &Part::part)->taken;
}

bool BundleFit::Removes(const StoredKey& row) const
{
    // A factory document of the same model may thus be overwritten, but is not removed.
    return Takes(row) && !IsFactoryDocument(row);
}

std::string BundleFit::FactoryNote(const Part& part) const
{
    // Two documents are joined as "the ... and the ...". LeftOut() calls this only with at least
    // one document listed, so the sentence has a subject.
    std::string what;
    for (const StoredKey* row : part.factoryHeld)
        what += (what.empty() ? "the " : " and the ") + WhatIsStoredAt(row->key);
    const std::string model = m_there.model.empty() ? "the backup does not say which model it was made on"
                                                    : "the backup was made on a " + m_there.model;
    return what + " of the backup " + IsOrAre(what) + " left out, as this server's model has its own and " + model +
           ".";
}

std::string BundleFit::Note(const Part& part) const
{
    const std::string& what = part.part->what;
    const std::string leftOut = what + " of the backup " + IsOrAre(what) + " left out, as ";
    // What neither server has is nothing to tell of.
    if (!part.here)
        return part.held && part.had != false ? leftOut + "this server has none." : std::string();
    const std::string kept = "; this server keeps its own.";
    const std::string none = what.substr(std::string_view("the ").size());
    if (part.had == false)
    {
        const std::string where = m_there.name.empty() ? "the server that it was made on" : m_there.name;
        return part.held ? leftOut + where + " has none" + kept : Capitalised(where) + " has no " + none + kept;
    }
    // Only a part that is not held gets here: this server has it and the other is not known to
    // lack it, so holding it would have made it taken.
    return "The backup holds no " + none + kept;
}

std::vector<std::string> BundleFit::LeftOut(unsigned int asked, const Store& store) const
{
    std::vector<std::string> notes;
    for (const BackupCategory& category : BackupCategories())
    {
        const unsigned int flag = category.flag;
        const bool offered = (m_offered & flag) != 0;
        // With 64 and 256 in the file and only 256 offered, asking for 256 tells of both; asking
        // for nothing tells of 64 alone.
        if ((m_mask & flag) == 0 || (offered && (asked & flag) == 0))
            continue;
        const std::string name = std::string(category.name) + ": ";
        for (const Part& part : m_parts)
        {
            if (part.part->category != flag)
                continue;
            std::string note;
            if (part.taken)
                note = m_sameModel || part.factoryHeld.empty() ? std::string() : FactoryNote(part);
            else if (part.held || HoldsAny(store, *part.part))
                note = Note(part);
            if (!note.empty())
                notes.push_back(name + Capitalised(note));
        }
    }
    return notes;
}
