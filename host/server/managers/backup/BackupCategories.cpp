/*
 * Holds the one table of backup categories and ties each to its store keys through the flag on the
 * rows of StoredKeys(). A run walks the table, tests each flag against its mask and asks for the
 * keys of the categories it wants. The table is built on the first call and does not change
 * afterwards, so pointers to its rows stay valid and can be compared for identity.
 */
#include "server/managers/backup/BackupCategories.h"

#include "server/Store.h"
#include "server/managers/StoredKeys.h"

#include <orvane/backup/BackupBundle.h>
#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/UsersManager.h>

#include <algorithm>
#include <set>

const std::vector<BackupCategory>& BackupCategories()
{
    using namespace ManagerId;
    // Keep the rows in ascending flag order: a backup writes the client's files just before the
    // first category with a higher flag.
    static const std::vector<BackupCategory> categories{
        {"Profiles", 1, {Profiles}, true},
        {"Spot Colors", 2, {SpotColors, SpecialityColors}, true},
        {"Virtual Printers", 4, {VirtualPrinters}, true},
        {"Paper and Size Catalogs", 8, {PaperCatalog, SizeCatalog}, false},
        {"Client Settings", BackupBundle::ClientSettings, {}, false},
        {"Job Presets", 32, {JobPresets, ServerPresets}, false},
        {"Color Setup", 64, {ColorManagement, Halftone, Trapping, Progressives, Calibrator, Pigmo}, true},
        {"Control Bars", 128, {ControlBar}, true},
        {"Users and Groups", 256, {UsersManager::Id}, true},
        {"Fonts", BackupBundle::Fonts, {Fonts}, false},
        {"Server Settings", 1024, {Tools, VdpResources, ImageEnhance}, true},
    };
    return categories;
}

const BackupCategory* BackupCategoryOf(unsigned int flag)
{
    const auto& categories = BackupCategories();
    const auto found = std::ranges::find(categories, flag, &BackupCategory::flag);
    // The match is exact, so a combined mask such as 3 gives null.
    return found == categories.end() ? nullptr : &*found;
}

bool BelongsTo(const BackupCategory& category, const std::string& key)
{
    const StoredKey* stored = StoredKeyOf(key);
    // Client settings are refused whatever the key, since their entries are client files.
    return stored && stored->category == category.flag && category.flag != BackupBundle::ClientSettings;
}

std::vector<std::string> StoreKeysOf(const Store& store, const BackupCategory& category)
{
    // The set gives the ascending order and drops duplicates.
    std::set<std::string> keys;
    for (const StoredKey& row : StoredKeys())
    {
        if (row.category != category.flag)
            continue;
        for (std::string& key : store.Keys(std::string(row.key)))
        {
            // What the store holds beside the server's own keys, under a name that only begins like one of them,
            // is no part of the category.
            if (StoredKeyOf(key) == &row)
                keys.insert(std::move(key));
        }
    }
    return {keys.begin(), keys.end()};
}

unsigned int AllBackupCategories()
{
    unsigned int all = 0;
    for (const BackupCategory& category : BackupCategories())
        all |= category.flag;
    return all;
}
