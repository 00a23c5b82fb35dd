#include "server/managers/backup/RestorePlan.h"

#include "server/Store.h"
#include "server/managers/DocumentChecks.h"
#include "server/managers/StoredKeys.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BundleModel.h"

#include <orvane/framework/PlainTexts.h>

#include <wx/string.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace
{

std::string Quoted(const std::string& key)
{
    return "\"" + key + "\"";
}

std::string SizeOf(std::uint64_t bytes)
{
    return ByteSizeText(bytes, 1, EnglishText("Not available")).utf8_string();
}

/// "Spot Colors" as it reads within a sentence.
std::string Lowered(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string Damaged(const BackupEntry& entry)
{
    return "The backup file is damaged: " + Quoted(entry.path) + " cannot be read whole.";
}

} // namespace

PrepareResult PrepareCategory(const Store& store, const BackupReader& reader, const BackupCategory& category,
                              const BundleFit& fit,
                              const std::function<bool()>& step, PreparedCategory& prepared, std::string& problem)
{
    prepared = {&category, &fit, {}};
    const auto refuse = [&](std::string why) {
        problem = std::move(why);
        return PrepareResult::Refused;
    };
    std::set<std::string_view> seen;
    for (const BackupEntry& entry : reader.Entries())
    {
        if (entry.category != category.flag)
            continue;
        if (!step())
            return PrepareResult::Aborted;
        // What the entry is, and whether it may be written, is the server's to say, not the file's.
        const StoredKey* stored = StoredKeyOf(entry.path);
        if (!stored || stored->category != category.flag)
            return refuse(Quoted(entry.path) + " is nothing that the server keeps among its " +
                          Lowered(category.name) + ".");
        if (!seen.insert(entry.path).second)
            return refuse(Quoted(entry.path) + " is in the backup file twice.");
        // What this server does not have, or what the backed-up one did not, is neither checked nor taken.
        if (!fit.Takes(*stored))
            continue;
        const bool isDocument = stored->kind == StoredKind::Document;
        if (isDocument != (entry.kind == BackupEntryKind::Document))
            return refuse(Quoted(entry.path) + (isDocument ? " is held as a file, but the server keeps a document there."
                                                           : " is held as a document, but the server keeps a file there."));
        std::uint64_t bound = isDocument ? BackupFormat::LargestDocument : BackupFormat::LargestEntry;
        if (stored->largest != 0)
            bound = std::min(bound, stored->largest);
        if (entry.size > bound)
            return refuse(Quoted(entry.path) + " holds " + SizeOf(entry.size) + ", more than the " + SizeOf(bound) +
                          " that the server takes.");
        PreparedCategory::Item item{&entry, {}};
        if (isDocument)
        {
            const auto bytes = reader.Read(entry);
            if (!bytes)
                return refuse(Damaged(entry));
            item.document = ParseJson(*bytes);
            if (!item.document)
                return refuse(Quoted(entry.path) + " is not a document that the server can read.");
            // The same checks as the store's reading of it and as the page's own doors, so that what is restored
            // is what its page reads and would take.
            if (auto wrong = ProblemWithDocumentOn(store, entry.path, *item.document))
                return refuse(std::move(*wrong));
        }
        prepared.items.push_back(std::move(item));
    }
    std::map<std::string_view, std::size_t> documents;
    for (std::size_t i = 0; i < prepared.items.size(); ++i)
    {
        if (prepared.items[i].document)
            documents[prepared.items[i].entry->path] = i;
    }
    // A file that a list names is taken only with the list that names it.
    ListEntries lists;
    for (PreparedCategory::Item& item : prepared.items)
    {
        const StoredKey& stored = *StoredKeyOf(item.entry->path);
        if (!stored.named)
            continue;
        const std::string listKey = ListKeyOf(stored, item.entry->path);
        const auto list = documents.find(listKey);
        item.listEntry = list == documents.end()
                             ? nullptr
                             : lists.Find(stored, item.entry->path, *prepared.items[list->second].document);
        if (!item.listEntry)
            return refuse(Quoted(item.entry->path) + " is named by no entry of " + Quoted(listKey) +
                          " in the backup file.");
    }
    return PrepareResult::Ready;
}

bool WriteCategories(Store& store, const BackupReader& reader, const std::vector<PreparedCategory>& categories,
                     const std::function<bool()>& step, DamagedCategory& damaged,
                     const std::function<void(const BackupCategory&)>& between)
{
    std::string buffer;
    for (const PreparedCategory& prepared : categories)
    {
        // What the server holds as it was is left alone; only what differs is written.
        std::set<std::string> kept;
        for (const PreparedCategory::Item& item : prepared.items)
            kept.insert(item.entry->path);
        for (const std::string& key : StoreKeysOf(store, *prepared.category))
        {
            if (!kept.contains(key) && prepared.fit->Removes(*StoredKeyOf(key)))
                store.Remove(key);
        }
        for (const PreparedCategory::Item& item : prepared.items)
        {
            if (!step())
                return false;
            const std::string& key = item.entry->path;
            if (item.document)
            {
                // What is held is compared as it stands, unchecked: a damaged document is what a restore mends,
                // and reading it through the check would refuse the whole transaction.
                const auto held = store.IsDocument(key) ? store.GetBlob(key) : std::nullopt;
                if (!held || ParseJson(*held) != *item.document)
                    store.Put(key, *item.document);
                continue;
            }
            const auto bytes = reader.ReadInto(*item.entry, buffer);
            if (!bytes)
            {
                damaged = {prepared.category, Damaged(*item.entry)};
                return false;
            }
            // Read as its manager will read it, so that what is restored is what its page can show.
            const StoredKey& stored = *StoredKeyOf(key);
            if (stored.unreadable)
            {
                if (auto why = stored.unreadable(item.listEntry, MemberPartOf(stored, key), *bytes))
                {
                    damaged = {prepared.category, std::move(*why)};
                    return false;
                }
            }
            const std::string_view kept = stored.kept ? stored.kept(MemberPartOf(stored, key), *bytes) : *bytes;
            if (store.IsDocument(key) || store.GetBlob(key) != kept)
                store.PutBlob(key, kept);
        }
        if (between)
            between(*prepared.category);
    }
    return true;
}
