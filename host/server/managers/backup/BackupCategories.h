#pragma once

#include <string>
#include <vector>

class Store;

/// One kind of thing that a backup can hold: a set of the server's store entries, or the client's own
/// folders. Category i has the flag 1 << i. Which keys of the store belong to it is the server's list of what it
/// stores (StoredKeys()).
struct BackupCategory
{
    const char* name;           ///< as the operator reads it
    unsigned int flag;
    std::vector<long> managers; ///< the managers that keep any of it in memory
    bool restricted;            ///< for an administrator only
};

/// In the order of their flags.
const std::vector<BackupCategory>& BackupCategories();
/// Null for a flag that is not one category's.
const BackupCategory* BackupCategoryOf(unsigned int flag);
/// Whether the server stores `key` as part of the category.
bool BelongsTo(const BackupCategory& category, const std::string& key);
/// The keys of the store that belong to the category, in ascending order.
std::vector<std::string> StoreKeysOf(const Store& store, const BackupCategory& category);
/// Every category's flag.
unsigned int AllBackupCategories();
