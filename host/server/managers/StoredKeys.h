#pragma once

#include "server/Store.h"

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// What an entry of the store holds.
enum class StoredKind
{
    Document, ///< JSON, read through Store::Get() and its manager's check
    Blob      ///< bytes that a manager reads as they are
};

/// One key, or one family of keys, that the server keeps in its store. This is the server's own list of what
/// it stores: what a key holds and which backup category it belongs to come from here, never from a backup file.
struct StoredKey
{
    std::string_view key; ///< the key, or the prefix of a family
    StoredKind kind;
    unsigned int category = 0; ///< the flag of its backup category; 0 for the server's own state, which no
                               ///< backup holds and no restore writes
    /// For a family: whether what follows the prefix names a member of it. Null for a single key.
    bool (*member)(std::string_view rest) = nullptr;
    /// For a member of a family that a list names (a font's file, a profile's, a group's colours): the list's key
    /// within the same category, and the list's entry that names the member, or null. A member that its list does
    /// not name is refused.
    std::string_view list = {};
    const Json::Value* (*named)(const Json::Value& list, std::string_view rest) = nullptr;
    std::uint64_t largest = 0; ///< the most bytes that the server takes for one; 0 for no bound of its own
    /// For a list that is a document of its own for each member (a bar's, for its picture): its key. Then
    /// `list` is empty.
    std::string (*listOf)(std::string_view rest) = nullptr;
    /// For a blob: why the manager that reads it would not take the bytes, in a sentence for the operator, given
    /// the list's entry that names it (null for a blob that no list names); nothing when it takes them.
    std::optional<std::string> (*unreadable)(const Json::Value* entry, std::string_view rest,
                                             std::string_view bytes) = nullptr;
    /// For a list whose entries each name a member by a field: its entries by that name, which `named` would
    /// find one by one, and what of the member's part is the name.
    std::unordered_map<std::string_view, const Json::Value*> (*indexOf)(const Json::Value& list) = nullptr;
    std::string_view (*nameIn)(std::string_view rest) = nullptr;
    /// For a blob that its reader takes: the part of the bytes that its manager keeps, where it keeps less than
    /// the whole (a font, without what follows its end); null where it keeps them all.
    std::string_view (*kept)(std::string_view rest, std::string_view bytes) = nullptr;
};

/// Finds the entries of lists that name the members of families, reading each list once however many members it
/// names. The lists must outlive it.
class ListEntries
{
public:
    /// The entry of `list`, the list of the member `key` of `row`, that names it; null for none.
    const Json::Value* Find(const StoredKey& row, std::string_view key, const Json::Value& list);

private:
    using Index = std::unordered_map<std::string_view, const Json::Value*>;
    std::map<std::pair<const Json::Value*, Index (*)(const Json::Value&)>, Index> m_indexes;
};

/// Every key and family that the server stores.
const std::vector<StoredKey>& StoredKeys();
/// What the store keeps under `key`; null for a key that the server never stores.
const StoredKey* StoredKeyOf(std::string_view key);
/// What follows the prefix of the key's row: empty for a single key.
std::string_view MemberPartOf(const StoredKey& row, std::string_view key);
/// The key of the list that names the member `key` of the row; empty for a row that no list names.
std::string ListKeyOf(const StoredKey& row, std::string_view key);

/// What an operator calls the value under `key` ("size catalogue"), or the key in quotes.
std::string WhatIsStoredAt(std::string_view key);
/// What DamagedReads found, in a sentence for the operator for each document ("The server's size catalogue is
/// damaged: ..."); empty when it found nothing. A finding without a key is a reading that was refused, and
/// its problem is said as it is.
std::string DamageOf(const std::vector<DamagedReads::Found>& damaged);
