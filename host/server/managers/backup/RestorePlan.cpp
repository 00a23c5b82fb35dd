#include "server/managers/backup/RestorePlan.h"

#include "server/Store.h"
#include "server/managers/DocumentChecks.h"
#include "server/managers/backup/BackupCategories.h"

#include <orvane/framework/PlainTexts.h>

#include <wx/string.h>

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

std::string Damaged(const BackupEntry& entry)
{
    return "The backup file is damaged: " + Quoted(entry.path) + " cannot be read whole.";
}

} // namespace

PrepareResult PrepareCategory(const BackupReader& reader, const BackupCategory& category,
                              const std::function<bool()>& step, PreparedCategory& prepared, std::string& problem)
{
    prepared = {&category, {}};
    for (const BackupEntry& entry : reader.Entries())
    {
        if (entry.category != category.flag)
            continue;
        if (!step())
            return PrepareResult::Aborted;
        const bool isDocument = entry.kind == BackupEntryKind::Document;
        const std::uint64_t bound = isDocument ? BackupFormat::LargestDocument : BackupFormat::LargestEntry;
        if (entry.size > bound)
        {
            problem = Quoted(entry.path) + " holds " + SizeOf(entry.size) + ", more than the " + SizeOf(bound) +
                      " that the server takes.";
            return PrepareResult::Refused;
        }
        PreparedCategory::Item item{&entry, {}};
        if (isDocument)
        {
            const auto bytes = reader.Read(entry);
            if (!bytes)
            {
                problem = Damaged(entry);
                return PrepareResult::Refused;
            }
            item.document = ParseJson(*bytes);
            if (!item.document)
            {
                problem = Quoted(entry.path) + " is not a document that the server can read.";
                return PrepareResult::Refused;
            }
            if (auto wrong = ProblemWithDocument(entry.path, *item.document))
            {
                problem = std::move(*wrong);
                return PrepareResult::Refused;
            }
        }
        prepared.items.push_back(std::move(item));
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
            if (!kept.contains(key))
                store.Remove(key);
        }
        for (const PreparedCategory::Item& item : prepared.items)
        {
            if (!step())
                return false;
            const std::string& key = item.entry->path;
            if (item.document)
            {
                if (!store.IsDocument(key) || store.Get(key) != *item.document)
                    store.Put(key, *item.document);
                continue;
            }
            const auto bytes = reader.ReadInto(*item.entry, buffer);
            if (!bytes)
            {
                damaged = {prepared.category, Damaged(*item.entry)};
                return false;
            }
            if (store.IsDocument(key) || store.GetBlob(key) != *bytes)
                store.PutBlob(key, *bytes);
        }
        if (between)
            between(*prepared.category);
    }
    return true;
}
