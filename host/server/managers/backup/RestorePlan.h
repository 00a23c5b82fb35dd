#pragma once

#include "server/managers/backup/BackupArchive.h"

#include <json/value.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct BackupCategory;
class Store;

/// A category of the store as a backup file holds it, read and checked whole before anything is written.
struct PreparedCategory
{
    struct Item
    {
        const BackupEntry* entry = nullptr;
        std::optional<Json::Value> document;
        /// A blob's bytes while they fit within what a restore holds; read again when it is written otherwise.
        std::optional<std::string> bytes;
    };

    const BackupCategory* category = nullptr;
    std::vector<Item> items;
};

enum class PrepareResult
{
    Ready,
    Refused, ///< the category cannot be restored; the problem says why
    Aborted  ///< `step` answered false
};

/// How many bytes of blobs a restore holds at once; past it they are read a second time, as they are written.
constexpr std::uint64_t HeldBlobBytes = 512ull << 20;

/// Reads and checks the entries of `category` in the file: each within its bound, whole by its CRC, and each
/// document one that its manager takes (ProblemWithDocument()). `step` is called for each entry, and may end
/// the work. On Refused, `problem` says what is wrong in a sentence for the operator.
PrepareResult PrepareCategory(const BackupReader& reader, const BackupCategory& category,
                              std::uint64_t& heldBytes, const std::function<bool()>& step,
                              PreparedCategory& prepared, std::string& problem);

/// Makes the store's part of each prepared category what the file holds, inside the caller's transaction, and
/// calls `between` after each category. False when `step` ends the work or an entry can no longer be read
/// whole (then `problem` says which); the caller then drops the transaction, so that nothing of it is kept.
bool WriteCategories(Store& store, const BackupReader& reader, const std::vector<PreparedCategory>& categories,
                     const std::function<bool()>& step, std::string& problem,
                     const std::function<void(const BackupCategory&)>& between = {});
