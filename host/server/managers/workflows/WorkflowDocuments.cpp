/*
 * Translates between the JSON documents and VirtualPrinterData records, and merges edits that
 * operators make side by side. Passwords are sealed in the JSON and clear in the records:
 * SettingsOf opens them on the way in, and the JsonOf overload for settings seals them on the way
 * out, so settings lists must pass through this pair. SealStoredSecrets brings documents that
 * still hold clear passwords into that form and should run before they are read. MergedEdit works
 * on records alone and leaves storing the result to its caller.
 */
#include "server/managers/workflows/WorkflowDocuments.h"

#include "server/managers/ChangeMerge.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Logger.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace
{

/// The job settings that are passwords. Their values are kept sealed; the managers open them for the record
/// that a caller asks for, and nothing else sees them in clear.
/// Stands before a sealed value, so that a store of an older server, which kept them in clear, still reads.
constexpr std::string_view SealedMark = "{sealed}";

bool IsSealed(const std::string& value)
{
    return value.starts_with(SealedMark);
}

/// A stored value of a secret key as the caller receives it.
wxString OpenedValue(const Json::Value& stored)
{
    // asString throws for an array or an object, so anything but a string is taken as unsealed and
    // left to TextOf.
    const std::string value = stored.isString() ? stored.asString() : std::string();
    if (!IsSealed(value))
        return TextOf(stored);
    // The mark is cut off first: "{sealed}abc" hands "abc" to Crypt::Open.
    if (const std::optional<std::string> opened = Crypt::Open(std::string_view(value).substr(SealedMark.size())))
        return wxString::FromUTF8(*opened);
    // Sealed under another key, or damaged: the printer keeps no password rather than a wrong one.
    ORVANE_LOG(Warning) << "A stored password of a job setting could not be opened; it is left empty";
    return {};
}

Json::Value SealedValue(const wxString& value)
{
    // An empty password is stored as it is, which keeps "no password" recognisable without opening
    // anything; IsClearSecret skips it for the same reason.
    if (value.empty())
        return JsonOf(value);
    const std::optional<std::string> sealed = Crypt::Seal(value.utf8_string());
    // Throwing abandons the conversion, so a password that cannot be sealed does not slip into the
    // document in clear.
    if (!sealed)
        throw StoreError("A password of a job setting could not be sealed");
    return std::string(SealedMark) + *sealed;
}

bool IsClearSecret(const Json::Value& pair)
{
    // The shape is tested before the contents, since asString and the index access rely on it. For
    // a secret key, ["key", "abc"] is in clear, while ["key", ""] and ["key", "{sealed}..."] are
    // not.
    return pair.isArray() && pair.size() == 2 && pair[0].isString() &&
           VirtualPrinterData::IsSecretKey(TextOf(pair[0])) && pair[1].isString() &&
           !pair[1].asString().empty() && !IsSealed(pair[1].asString());
}

/// Whether the pairs hold a password in clear.
bool HoldsClearSecret(const Json::Value& pairs)
{
    return pairs.isArray() && std::ranges::any_of(pairs, IsClearSecret);
}

/// Seals the passwords of the pairs that are in clear, and leaves every other pair as it is.
void SealPairs(Json::Value& pairs)
{
    if (!pairs.isArray())
        return;
    for (Json::Value& pair : pairs)
    {
        // Sealed values fail this test, so running over the same pairs again changes nothing and
        // does not seal twice.
        if (IsClearSecret(pair))
            pair[1] = SealedValue(TextOf(pair[1]));
    }
}

} // namespace

// Keeps the order of the pairs and any repeated keys. A secret that cannot be opened still yields
// its pair, with an empty value.
VirtualPrinterData::Settings SettingsOf(const Json::Value& pairs)
{
    VirtualPrinterData::Settings settings;
    settings.reserve(pairs.size());
    for (const Json::Value& pair : pairs)
    {
        const wxString key = TextOf(pair[0]);
        const bool secret = VirtualPrinterData::IsSecretKey(key);
        settings.emplace_back(key, secret ? OpenedValue(pair[1]) : TextOf(pair[1]));
    }
    return settings;
}

Json::Value JsonOf(const VirtualPrinterData::Settings& settings)
{
    // An array of [key, value] pairs rather than an object, because a Json object sorts its
    // members and holds a key once, and the order of the settings would be lost.
    Json::Value pairs(Json::arrayValue);
    for (const auto& [key, value] : settings)
    {
        Json::Value pair(Json::arrayValue);
        pair.append(JsonOf(key));
        pair.append(VirtualPrinterData::IsSecretKey(key) ? SealedValue(value) : JsonOf(value));
        pairs.append(std::move(pair));
    }
    return pairs;
}

// Handles the printers, the defaults and the job presets in turn. `pairsIn` finds the lists of
// pairs in a given document, and a document that cannot be edited is logged without stopping the
// others.
void SealStoredSecrets(HalvoServer& server)
{
    using Places = std::vector<Json::Value*>;
    // The isMember test keeps the lookup from adding an empty member to the object. The collected
    // pointers lead into the document that was passed in, and are good only while it lives
    // unchanged.
    const auto member = [](Json::Value& object, const char* name, Places& places) {
        if (object.isObject() && object.isMember(name))
            places.push_back(&object[name]);
    };
    bool sealed = false;
    const auto seal = [&](const char* key, const std::function<Places(Json::Value&)>& pairsIn) {
        // Read first, so that a store that holds no password in clear is not written.
        Json::Value document = server.Data().Get(key);
        const Places found = pairsIn(document);
        if (std::ranges::none_of(found, [](const Json::Value* pairs) { return HoldsClearSecret(*pairs); }))
            return;
        // The lists are searched for again in `stored`: the pointers in `found` belong to the copy
        // read above, and sealing through them would not reach the store.
        if (server.Edit(key, [&](Json::Value& stored) {
                for (Json::Value* pairs : pairsIn(stored))
                    SealPairs(*pairs);
            }))
            sealed = true;
        else
            ORVANE_LOG(Warning) << "The passwords of the job settings in " << key << " could not be sealed";
    };

    seal(WorkflowDocument::Printers, [&](Json::Value& document) {
        Places places;
        // isObject comes first because looking up a member by name throws on an array or a string.
        if (document.isObject() && document["printers"].isArray())
        {
            for (Json::Value& printer : document["printers"])
            {
                member(printer, "properties", places);
                member(printer, "imposition", places);
            }
        }
        return places;
    });
    seal(WorkflowDocument::Defaults, [&](Json::Value& document) {
        Places places;
        member(document, "properties", places);
        member(document, "imposition", places);
        return places;
    });
    // The job presets are a bare array, and only their properties are searched.
    seal(WorkflowDocument::JobPresets, [&](Json::Value& document) {
        Places places;
        if (document.isArray())
        {
            for (Json::Value& preset : document)
                member(preset, "properties", places);
        }
        return places;
    });
    // The pages that held them in clear are free now, but still in the file, and a copy of the file would
    // carry them.
    if (sealed && !server.Compact())
        ORVANE_LOG(Warning) << "The server's file could not be written anew without the passwords it held in clear";
}

VirtualPrinterData::Texts TextListOf(const Json::Value& texts)
{
    // A missing list arrives as null, which has no elements, and so gives an empty list.
    VirtualPrinterData::Texts list;
    for (const Json::Value& text : texts)
        list.push_back(TextOf(text));
    return list;
}

Json::Value JsonOf(const VirtualPrinterData::Texts& texts)
{
    Json::Value list(Json::arrayValue);
    for (const wxString& text : texts)
        list.append(JsonOf(text));
    return list;
}

namespace
{

void Unzip(const VirtualPrinterData::Settings& settings, VirtualPrinterData::Texts& keys,
           VirtualPrinterData::Texts& values)
{
    // Clearing first lets a caller use the same two lists for several settings in a row, as
    // PrinterOf does.
    keys.clear();
    values.clear();
    for (const auto& [key, value] : settings)
    {
        keys.push_back(key);
        values.push_back(value);
    }
}

} // namespace

// Missing members are tolerated: a missing flag reads as false, a missing list as empty and a
// missing kind as 5. The "rules" of an entry are not part of the record.
VirtualPrinterData PrinterOf(const Json::Value& printer)
{
    const auto kind = static_cast<enumJobQueue>(printer.get("kind", 5).asInt());
    VirtualPrinterData record(TextOf(printer["name"]), nullptr, kind, false);
    VirtualPrinterData::Texts keys, values;
    Unzip(SettingsOf(printer["properties"]), keys, values);
    record.SetSettings(keys, values, TextListOf(printer["lockedKeys"]), true);
    Unzip(SettingsOf(printer["imposition"]), keys, values);
    record.SetImposeData(keys, values);
    record.SetIPDSType(printer["ipds"].asBool());
    record.SetLocked(printer["locked"].asBool());
    record.SetQueueEditable(printer["queueEditable"].asBool());
    record.SetMarkedForDelete(printer["markedForDelete"].asBool());
    record.SetPublished(printer["published"].asBool());
    record.SetAllowOverrideProperties(printer["allowOverride"].asBool());
    record.SetQueueType(TextOf(printer["action"]));
    record.SetComments(TextOf(printer["comments"]));
    return record;
}

// Overwrites the members listed here and leaves the others in `into` alone. UpdateVirtualPrinter
// relies on this to keep the stored "rules" of an entry.
void StorePrinter(const VirtualPrinterData& printer, Json::Value& into)
{
    into["name"] = JsonOf(printer.GetName());
    into["kind"] = printer.GetQueueType();
    into["ipds"] = printer.IsIPDSType();
    into["locked"] = printer.IsLocked();
    into["queueEditable"] = printer.IsQueueEditable();
    into["markedForDelete"] = printer.GetMarkedForDelete();
    into["published"] = printer.GetPublished();
    into["allowOverride"] = printer.GetAllowOverrideProperties();
    // Two different things have similar names: GetQueueType gives the number stored as "kind",
    // GetVPQueueType the text stored as "action".
    into["action"] = JsonOf(printer.GetVPQueueType());
    into["comments"] = JsonOf(printer.GetComments());
    into["properties"] = JsonOf(printer.Properties());
    into["lockedKeys"] = JsonOf(printer.LockedKeys());
    into["imposition"] = JsonOf(printer.Imposition());
}

VirtualPrinterData DefaultsOf(const Json::Value& document)
{
    // In the defaults "locked" is the list of locked keys. In a printer that list is "lockedKeys",
    // and "locked" is a flag.
    VirtualPrinterData defaults(SettingsOf(document["properties"]), TextListOf(document["locked"]),
                                SettingsOf(document["imposition"]));
    defaults.SetQueueType(TextOf(document["action"]));
    defaults.SetComments(TextOf(document["comments"]));
    defaults.SetAllowOverrideProperties(document["allowOverride"].asBool());
    VirtualPrinterData::Texts keys, values;
    Unzip(SettingsOf(document["outputProfiles"]), keys, values);
    defaults.SetOutputProfiles(keys, values);
    return defaults;
}

void StoreDefaults(const VirtualPrinterData& defaults, Json::Value& into)
{
    into["properties"] = JsonOf(defaults.Properties());
    into["locked"] = JsonOf(defaults.LockedKeys());
    into["imposition"] = JsonOf(defaults.Imposition());
    into["action"] = JsonOf(defaults.GetVPQueueType());
    into["comments"] = JsonOf(defaults.GetComments());
    into["allowOverride"] = defaults.GetAllowOverrideProperties();
    into["outputProfiles"] = JsonOf(defaults.OutputProfiles());
    // DefaultsOf does not read the factory colours, so a record made from the document has none to
    // give back. Writing the empty list would wipe out the stored ones.
    if (!defaults.FactoryColors().empty())
        into["factoryColors"] = JsonOf(defaults.FactoryColors());
}

namespace
{

Json::Value ByKey(const VirtualPrinterData::Settings& settings)
{
    Json::Value values(Json::objectValue);
    for (const auto& [key, value] : settings)
    {
        const std::string name = key.utf8_string();
        // The first of several equal keys counts: a=1 followed by a=2 gives a=1. Case matters
        // here, unlike in ResolveResets.
        if (!values.isMember(name))
            values[name] = JsonOf(value);
    }
    return values;
}

/// What two operators' edits of a printer, or of the defaults, are compared by: the settings by their keys,
/// secrets in clear, and the values beside them.
Json::Value EditedValues(const VirtualPrinterData& printer)
{
    Json::Value values(Json::objectValue);
    values["properties"] = ByKey(printer.Properties());
    values["imposition"] = ByKey(printer.Imposition());
    values["outputProfiles"] = ByKey(printer.OutputProfiles());
    // The assignment yields the member itself, so what is appended to `locked` lands in `values`.
    Json::Value& locked = values["lockedKeys"] = Json::arrayValue;
    for (const wxString& key : printer.LockedKeys())
        locked.append(JsonOf(key));
    values["published"] = printer.GetPublished();
    values["allowOverride"] = printer.GetAllowOverrideProperties();
    values["action"] = JsonOf(printer.GetVPQueueType());
    values["comments"] = JsonOf(printer.GetComments());
    return values;
}

/// The merged settings, in the order that the stored ones had, then those that are new in the operator's.
void InOrder(const Json::Value& merged, const VirtualPrinterData::Settings& stored,
             const VirtualPrinterData::Settings& edited, VirtualPrinterData::Texts& keys,
             VirtualPrinterData::Texts& values)
{
    keys.clear();
    values.clear();
    std::set<std::string> listed;
    // The stored list goes first and sets the order. With a, b, c stored and c, b, d edited, a
    // merge that holds b, c and d gives b, c, d.
    for (const auto* settings : {&stored, &edited})
    {
        for (const auto& [key, value] : *settings)
        {
            const std::string name = key.utf8_string();
            // A key that the merge dropped is passed over, and `listed` keeps one that stands in
            // both lists from being added twice.
            if (merged.isMember(name) && listed.insert(name).second)
            {
                keys.push_back(key);
                values.push_back(TextOf(merged[name]));
            }
        }
    }
}

/// The stored record with the values that the merge gave: what it does not compare stays as the record has it.
VirtualPrinterData Merged(const Json::Value& merged, const VirtualPrinterData& stored, const VirtualPrinterData& edited)
{
    VirtualPrinterData record = stored;
    VirtualPrinterData::Texts keys, values, locked;
    for (const Json::Value& key : merged["lockedKeys"])
        locked.push_back(TextOf(key));
    // SetSettings takes the locked keys together with the properties, so `locked` has to be filled
    // before this point.
    InOrder(merged["properties"], stored.Properties(), edited.Properties(), keys, values);
    record.SetSettings(keys, values, locked, true);
    InOrder(merged["imposition"], stored.Imposition(), edited.Imposition(), keys, values);
    record.SetImposeData(keys, values);
    InOrder(merged["outputProfiles"], stored.OutputProfiles(), edited.OutputProfiles(), keys, values);
    record.SetOutputProfiles(keys, values);
    record.SetPublished(merged["published"].asBool());
    record.SetAllowOverrideProperties(merged["allowOverride"].asBool());
    record.SetQueueType(TextOf(merged["action"]));
    record.SetComments(TextOf(merged["comments"]));
    return record;
}

} // namespace

// Starts from the stored values and lays over them what differs between `read` and `edited`. If
// the operator turned a=1 into a=2 while someone else stored b=3, the result has both. No value
// means that the edits cannot be combined, which the callers report as ChangedByAnotherOperator.
std::optional<VirtualPrinterData> MergedEdit(const VirtualPrinterData& read, const VirtualPrinterData& edited,
                                             const VirtualPrinterData& stored)
{
    // MergeChanges writes its result into `values`, so it must be filled from the stored record
    // beforehand.
    Json::Value values = EditedValues(stored);
    if (!MergeChanges(EditedValues(read), EditedValues(edited), values))
        return std::nullopt;
    return Merged(values, stored, edited);
}

