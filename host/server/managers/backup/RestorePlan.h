#pragma once

#include "server/managers/backup/BackupArchive.h"

#include <json/value.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct BackupCategory;
class BundleFit;
class Store;

/// A category of the store as a backup file holds it, read and checked whole before anything is written.
struct PreparedCategory
{
    struct Item
    {
        const BackupEntry* entry = nullptr;
        std::optional<Json::Value> document; ///< parsed and checked; a blob is read as it is written
        /// For a member that a list names: the entry of that list, in the document of another item of the
        /// category, which therefore is moved and never copied.
        const Json::Value* listEntry = nullptr;
    };

    const BackupCategory* category = nullptr;
    /// What of the file the server takes; it outlives the prepared category.
    const BundleFit* fit = nullptr;
    std::vector<Item> items;
};

enum class PrepareResult
{
    Ready,
    Refused, ///< the category cannot be restored; the problem says why
    Aborted  ///< `step` answered false
};

/// Checks the entries of `category` in the file against what the server stores (StoredKeys()): each a key
/// that the server keeps in the category, of the kind that it keeps there, once, and within its bound; each
/// document whole by its CRC and one that its manager takes on the server of `store` (ProblemWithDocumentOn());
/// each file that a list names named by that list in the file. What `fit` does not take of it is passed over.
/// Blobs are read once, as they are written (WriteCategories()). `step` is called for each entry, and may end the
/// work. On Refused, `problem` says what is wrong in a sentence for the operator.
PrepareResult PrepareCategory(const Store& store, const BackupReader& reader, const BackupCategory& category,
                              const BundleFit& fit,
                              const std::function<bool()>& step, PreparedCategory& prepared, std::string& problem);

/// Why WriteCategories() stopped when the file let it down: the category of the entry that could not be read
/// whole, and a sentence for the operator.
struct DamagedCategory
{
    const BackupCategory* category = nullptr;
    std::string problem;
};

/// Makes what the fit takes of each prepared category what the file holds, inside the caller's transaction, and
/// calls `between` after each category. Each blob is read by the reader of the manager that will read it (a font as
/// one that is added, a profile's file as one that is imported, ...) before it is written. False when `step` ends
/// the work, or a blob cannot be read whole or is not what its manager takes (then `damaged` says which and why);
/// the caller then drops the transaction, so that nothing of it is kept.
bool WriteCategories(Store& store, const BackupReader& reader, const std::vector<PreparedCategory>& categories,
                     const std::function<bool()>& step, DamagedCategory& damaged,
                     const std::function<void(const BackupCategory&)>& between = {});
