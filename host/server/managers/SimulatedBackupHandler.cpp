/*
 * Translates between the wizard's backup items and the category bits of a backup, in both
 * directions, and runs a restore from them. A restore turns its items into a mask, drops the
 * variable-data bit if names clash and may not be replaced, and hands the rest to BackupRun. The
 * clash check, the deletion of clashing rows and the restore all rest on the same comparison of
 * the first cells of the "vdpResources" rows in the file and on the server.
 */
#include "server/managers/SimulatedBackupHandler.h"

#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BackupRun.h"

#include <orvane/backup/BackupBundle.h>

#include <sys/stat.h>

#include <thread>

namespace
{

constexpr auto FontsCapability = "BackupRestoreFonts";
constexpr auto VdpCategory = 1024u; ///< where the variable-data resources go
constexpr mode_t PrivateFolder = 0700;
constexpr auto VdpDocument = "vdpResources";

// A row's first cell is its name. Being a set, it holds a repeated name once, and a document
// without rows gives an empty one.
std::set<wxString> VdpNames(const Json::Value& document)
{
    std::set<wxString> names;
    for (const Json::Value& row : document["rows"])
        names.insert(TextOf(row[0]));
    return names;
}

// Joins the bits of all items, so neither their order nor a repeated item matters, and no items
// give 0.
unsigned int MaskOf(const std::vector<enumBackupItemId>& items)
{
    unsigned int mask = 0;
    for (const enumBackupItemId item : items)
    {
        switch (item)
        {
        case BACKUP_ITEM_SERVER:
            mask |= AllBackupCategories();
            break;
        case BACKUP_ITEM_SETTINGS:
            // Settings leave out fonts and the client's settings. Choosing settings and fonts
            // together brings the fonts back, while the client's settings still stay out.
            mask |= AllBackupCategories() & ~(BackupBundle::Fonts | BackupBundle::ClientSettings);
            break;
        case BACKUP_ITEM_FONTS:
            mask |= BackupBundle::Fonts;
            break;
        case BACKUP_ITEM_VDP:
            mask |= VdpCategory;
            break;
        }
    }
    return mask;
}

/// How a restore of this door goes on: nothing aborts it, and it pauses as long as the run asks, so that one
/// that waits for another restore's turn, or that the server's backup delay slows, waits rather than spins.
bool PauseAndGoOn(std::chrono::milliseconds pause)
{
    std::this_thread::sleep_for(pause);
    return true;
}

// Keeps the last report at 100 percent or more and ignores those before it. If a run ends without
// such a report, the status stays BR_STATUS_NONE and the restore counts as failed. Report() is
// static because it is handed over as a plain function, with the outcome as its untyped last
// argument.
struct Outcome
{
    int status = BR_STATUS_NONE;
    unsigned int failed = 0;

    static void Report(_BR_STATUS status, float percent, unsigned int failed, void* outcome)
    {
        if (percent >= 100.0f)
            *static_cast<Outcome*>(outcome) = {status, failed};
    }
};

} // namespace

bool SimulatedBackupHandler::IsBackupSupported(enumBackupItemId item) const
{
    if (!IsBackupRestoreSupported() || !m_server.IsConnected())
        return false;
    // Fonts need a capability of their own besides the general one. There is no default case, so a
    // value outside the enumeration falls through to false.
    switch (item)
    {
    case BACKUP_ITEM_FONTS:
        return m_server.Has(FontsCapability);
    case BACKUP_ITEM_SERVER:
    case BACKUP_ITEM_SETTINGS:
    case BACKUP_ITEM_VDP:
        return true;
    }
    return false;
}

bool SimulatedBackupHandler::IsRestoreSupported(enumBackupItemId item) const
{
    return IsBackupSupported(item);
}

wxString SimulatedBackupHandler::GetDeviceName() const
{
    const wxString device = m_server.DataSource().getDeviceName();
    return device.empty() ? m_server.Name() : device;
}

wxString SimulatedBackupHandler::GetTemporaryDirectory() const
{
    // From the second call on, mkdir() finds the folder there and leaves it and its contents as
    // they are.
    const std::filesystem::path folder = PrivateTemporaryDir() / "backup-restore";
    // Made inside a folder that only this user can enter, so nobody else can have put anything there.
    mkdir(folder.c_str(), PrivateFolder);
    return wxString::FromUTF8(folder.string());
}

// Appends to `items` without clearing it, and leaves it alone when the header cannot be read. One
// mask can give several items: one with only the fonts bit gives the server and the fonts, but not
// the settings. An empty mask adds nothing and still answers true.
bool SimulatedBackupHandler::GetBackedupItems(const wxString& path, std::vector<enumBackupItemId>& items) const
{
    const auto header = ReadBackupHeader(path.utf8_string());
    if (!header)
        return false;
    if (header->mask != 0)
        items.push_back(BACKUP_ITEM_SERVER);
    if ((header->mask & ~(BackupBundle::Fonts | BackupBundle::ClientSettings)) != 0)
        items.push_back(BACKUP_ITEM_SETTINGS);
    if ((header->mask & BackupBundle::Fonts) != 0)
        items.push_back(BACKUP_ITEM_FONTS);
    if ((header->mask & VdpCategory) != 0)
        items.push_back(BACKUP_ITEM_VDP);
    return true;
}

std::set<wxString> SimulatedBackupHandler::DuplicateVdpNames(const wxString& path) const
{
    const BackupReader reader(path.utf8_string());
    std::set<wxString> duplicates;
    for (const BackupEntry& entry : reader.Entries())
    {
        if (entry.path != VdpDocument)
            continue;
        const auto bytes = reader.Read(entry);
        const auto document = bytes ? ParseJson(*bytes) : std::nullopt;
        // An entry that cannot be read or parsed gives no names to compare, so the callers see no
        // duplicates.
        if (!document)
            return {};
        const std::set<wxString> ours = VdpNames(m_server.Data().Get(VdpDocument));
        for (const wxString& name : VdpNames(*document))
        {
            if (ours.contains(name))
                duplicates.insert(name);
        }
    }
    return duplicates;
}

bool SimulatedBackupHandler::CheckForVDPDuplicateTreeNode(const wxString& path) const
{
    return !DuplicateVdpNames(path).empty();
}

bool SimulatedBackupHandler::DeleteVDPDuplicateObject(const wxString& path)
{
    const std::set<wxString> duplicates = DuplicateVdpNames(path);
    // With no duplicates the answer is true and the server is not changed at all.
    return duplicates.empty() || m_server.Change("DeleteVDPDuplicates", [&](Store& store) {
        Json::Value document = store.Get(VdpDocument);
        // Starts as an array rather than null, so that "rows" stays a list even when every row
        // goes.
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& row : document["rows"])
        {
            if (!duplicates.contains(TextOf(row[0])))
                kept.append(row);
        }
        document["rows"] = kept;
        store.Put(VdpDocument, document);
        return true;
    });
}

bool SimulatedBackupHandler::Restore(const std::vector<enumBackupItemId>& items, const wxString& path, bool replace)
{
    unsigned int mask = MaskOf(items);
    // One shared name is enough to leave out the whole category: a mask of 1024 becomes 0, and the
    // file's other variable-data resources are not restored either.
    if (!replace && CheckForVDPDuplicateTreeNode(path))
        mask &= ~VdpCategory;
    Outcome outcome;
    // The run reports into a local variable that is read on the next line, so its reports have to
    // be finished when Run() returns.
    BackupRun::Run(m_server, {false, mask, path.utf8_string(), m_server.UserLevel()},
                   {Outcome::Report, nullptr, nullptr, &outcome}, PauseAndGoOn);
    // A run that is done but reports failed parts is no success.
    return outcome.status == BR_STATUS_DONE && outcome.failed == 0;
}
