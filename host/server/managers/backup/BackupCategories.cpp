#include "server/managers/backup/BackupCategories.h"

#include "server/Store.h"

#include <orvane/backup/BackupBundle.h>
#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/UsersManager.h>

#include <algorithm>
#include <set>

const std::vector<BackupCategory>& BackupCategories()
{
    using namespace ManagerId;
    static const std::vector<BackupCategory> categories{
        {"Profiles", 1, {"profiles", "profileFile/", "profileData/"}, {Profiles}, true},
        {"Spot Colors", 2, {"spotColors", "specialityColors", "twoColorMapping"}, {SpotColors, SpecialityColors},
         true},
        {"Virtual Printers", 4, {"virtualPrinters", "jobDefaults", "ipds."}, {VirtualPrinters}, true},
        {"Paper and Size Catalogs", 8, {"paper", "sizeCatalog"}, {PaperCatalog, SizeCatalog}, false},
        {"Client Settings", BackupBundle::ClientSettings, {}, {}, false},
        {"Job Presets", 32, {"jobPresets", "preflight", "workflows"}, {JobPresets, ServerPresets}, false},
        {"Color Setup",
         64,
         {"colorSetup", "halftone", "trapping", "progressives", "calibration", "pigmo"},
         {ColorManagement, Halftone, Trapping, Progressives, Calibrator, Pigmo},
         true},
        {"Control Bars", 128, {"controlBar"}, {ControlBar}, true},
        {"Users and Groups", 256, {"users"}, {UsersManager::Id}, true},
        {"Fonts", BackupBundle::Fonts, {"fonts", "font/"}, {Fonts}, false},
        {"Server Settings", 1024, {"trayAlignment", "vdpResources", "imageEnhance"}, {Tools, VdpResources, ImageEnhance},
         true},
    };
    return categories;
}

const BackupCategory* BackupCategoryOf(unsigned int flag)
{
    const auto& categories = BackupCategories();
    const auto found = std::ranges::find(categories, flag, &BackupCategory::flag);
    return found == categories.end() ? nullptr : &*found;
}

bool BelongsTo(const BackupCategory& category, const std::string& key)
{
    return std::ranges::any_of(category.prefixes, [&](const std::string& prefix) { return key.starts_with(prefix); });
}

std::vector<std::string> StoreKeysOf(const Store& store, const BackupCategory& category)
{
    std::set<std::string> keys;
    for (const std::string& prefix : category.prefixes)
    {
        for (std::string& key : store.Keys(prefix))
            keys.insert(std::move(key));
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
