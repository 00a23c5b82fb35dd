/*
 * Creates, copies, renames, moves, deletes and reverts colour groups. Callers mostly point at a
 * group by its row in the list this manager last gave out, while the change is made to the
 * document that the store holds, which may differ by then. So the methods turn the row into an id
 * first, and the function given to ChangeGroups looks that id up again and repeats the tests that
 * depend on other groups. It answers false when the stored groups no longer allow the change.
 */
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/SpotColorRules.h"

#include <orvane/framework/PlainTexts.h>

using namespace SpotDocuments;

namespace
{

constexpr long Refused = 1;

// Callers of this manager get 0 for success, the reverse of the bool used inside.
long Result(bool done)
{
    return done ? 0 : Refused;
}

/// The position of the group of that id in a groups document; -1 when there is none.
long PositionOf(const Json::Value& groups, const wxString& id)
{
    for (Json::ArrayIndex i = 0; i < groups.size(); ++i)
    {
        if (TextOf(groups[i]["id"]) == id)
            return static_cast<long>(i);
    }
    return -1;
}

/// Moves the element at `from` so that it ends before the one that was at `before`.
void MoveEntry(Json::Value& array, Json::ArrayIndex from, Json::ArrayIndex before)
{
    std::vector<Json::Value> entries(array.begin(), array.end());
    Json::Value moving = entries[from];
    // Taking the element out shifts all later ones down by one, so a target behind it has to shift
    // too. With A B C D, from 0 and before 2, the rest is B C D, before becomes 1 and the result
    // is B A C D. A target equal to the size puts the element last.
    entries.erase(entries.begin() + from);
    if (before > from)
        --before;
    entries.insert(entries.begin() + std::min<size_t>(before, entries.size()), moving);
    // Emptied first, because the loop appends; otherwise the old entries would stay in front of
    // the new order.
    array = Json::arrayValue;
    for (Json::Value& entry : entries)
        array.append(std::move(entry));
}

void InsertEntry(Json::Value& array, long before, Json::Value entry)
{
    std::vector<Json::Value> entries(array.begin(), array.end());
    // A negative position means the end, which lets callers pass on the -1 of PositionOf, and a
    // position past the end is cut back to it.
    const size_t at = before < 0 ? entries.size() : std::min<size_t>(before, entries.size());
    entries.insert(entries.begin() + at, std::move(entry));
    array = Json::arrayValue;
    for (Json::Value& item : entries)
        array.append(std::move(item));
}

// The exception is recognised by its address, so it must point to an element of this same array
// and not to a copy.
bool NameTaken(const Json::Value& groups, const wxString& name, const Json::Value* except = nullptr)
{
    for (const Json::Value& group : groups)
    {
        if (&group != except && TextOf(group["name"]) == name)
            return true;
    }
    return false;
}

} // namespace

std::string SimulatedSpotColors::NewGroupId(Json::Value& document) const
{
    // The counter is kept in the document and only goes up here, so the id of a deleted group is
    // not handed out again. With nextId at 4 the result is "group-4" and 5 is stored; a document
    // without the counter starts at 1.
    const Json::Int64 next = document.get("nextId", 1).asInt64();
    document["nextId"] = next + 1;
    return (m_speciality ? "special-" : "group-") + std::to_string(next);
}

// The common path of creating and copying. The caller fills in name and kind; id, count and time
// are set here. newColours may be empty, which gives a group without colours, and newId is written
// only when the group was added.
bool SimulatedSpotColors::AddGroup(const std::string& name, long row, Json::Value group,
                                   const NewColours& newColours, wxString* newId)
{
    const wxString groupName = TextOf(group["name"]);
    if (!IsGroupName(groupName))
        return false;
    // The row is one of the list as this manager last gave it; another client may have changed the order
    // since.
    const stProfile* next = GroupAt(row);
    // An empty id stands for a row without a group and puts the new group at the end.
    const wxString nextId = next ? next->id : wxString();
    return ChangeGroups(name, [&](Store& store, Json::Value& document) {
        Json::Value& groups = document["groups"];
        // Tested against the stored groups, since another client may have taken the name
        // meanwhile, and before NewGroupId so that a refusal uses up no number.
        if (NameTaken(groups, groupName))
            return false;
        const Colours colours = newColours ? newColours(store) : Colours();
        const std::string id = NewGroupId(document);
        group["id"] = id;
        group["count"] = Json::Int64(colours.size());
        group["modified"] = JsonOf(Now());
        // If the group that should follow has been removed since, PositionOf gives -1 and the new
        // group goes last instead of being refused.
        InsertEntry(groups, nextId.empty() ? -1 : PositionOf(groups, nextId), group);
        store.Put(ColoursKey(m_speciality, wxString::FromUTF8(id)), WriteColours(colours));
        if (newId)
            *newId = wxString::FromUTF8(id);
        return true;
    });
}

long SimulatedSpotColors::CreateColorProfile(const wxString&, long row, const wxString& name)
{
    Json::Value group;
    group["name"] = JsonOf(name);
    group["kind"] = Kind::Custom;
    return Result(AddGroup("CreateColorProfile", row, group, {}));
}

long SimulatedSpotColors::CreateSubstituteColorProfile(const wxString&, long row, const wxString& name)
{
    if (!IsSubsColorFeatureAvailable())
        return Refused;
    Json::Value group;
    group["name"] = JsonOf(name);
    group["kind"] = Kind::Substitute;
    return Result(AddGroup("CreateSubstituteColorProfile", row, group, {}));
}

long SimulatedSpotColors::RenameProfile(long row, const wxString& name)
{
    const stProfile* record = GroupAt(row);
    if (!record || record->IsLocked() || !IsGroupName(name))
        return Refused;
    // Nothing to change counts as success, and the modified time stays as it was.
    if (record->description == name)
        return 0;
    const wxString id = record->id;
    return Result(ChangeGroups("RenameProfile", [&](Store&, Json::Value& document) {
        Json::Value* group = FindGroup(document["groups"], id);
        // The group itself is left out of the comparison, so the rename still succeeds if the
        // stored group already has the new name.
        if (!group || NameTaken(document["groups"], name, group))
            return false;
        (*group)["name"] = JsonOf(name);
        (*group)["modified"] = JsonOf(Now());
        return true;
    }));
}

long SimulatedSpotColors::DeleteProfile(long row)
{
    const stProfile* record = GroupAt(row);
    if (!CanDeleteColorGroup(record))
        return Refused;
    const wxString id = record->id;
    return Result(ChangeGroups("DeleteProfile", [&](Store& store, Json::Value& document) {
        Json::Value& groups = document["groups"];
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& group : groups)
        {
            if (TextOf(group["id"]) != id)
                kept.append(group);
        }
        // Nothing was left out, so the group was already gone from the store.
        if (kept.size() == groups.size())
            return false;
        groups = kept;
        // The colours have a document of their own, which would stay behind without its group. The
        // copy in m_colours goes as well, under the mutex that guards the manager's lists.
        store.Remove(ColoursKey(m_speciality, id));
        const std::lock_guard lock(m_mutex);
        m_colours.erase(id);
        return true;
    }));
}

long SimulatedSpotColors::CopyProfile(const wxString&, long source, long destination, const wxString& prefix,
                                      const wxString& suffix)
{
    const stProfile* record = GroupAt(source);
    if (!record)
        return Refused;
    Json::Value group;
    {
        const std::lock_guard lock(m_mutex);
        group = m_groupDocs[record->id];
    }
    const wxString kind = TextOf(group["kind"]);
    if (kind == Kind::ClearToner || kind == Kind::CustomRed)
        return Refused;

    // Colour names change only when both parts are given: "A-" and "-B" turn "Red" into "A-Red-B",
    // while a prefix alone leaves it "Red".
    const bool rename = !prefix.empty() && !suffix.empty();
    const wxString sourceId = record->id;
    // The colours are those that the store holds when the copy is made.
    const auto copied = [&](const Store& store) {
        Colours colours = ReadColours(store.Get(ColoursKey(m_speciality, sourceId)));
        for (Colour& colour : colours)
        {
            if (rename)
                colour.name = prefix + colour.name + suffix;
            // The copy is an ordinary group, so its colours keep no factory values to go back to.
            colour.factory.reset();
        }
        return colours;
    };
    wxString name;
    GetUniqueProfileName(record->description + " " + EnglishText("Copy"), name);
    group["name"] = JsonOf(name);
    group["factory"] = false;
    // A copy of these two kinds becomes a custom group; other kinds that get this far, such as
    // substitute, are kept.
    if (kind == Kind::Factory || kind == Kind::SuperImpose)
        group["kind"] = Kind::Custom;
    group.removeMember("id");
    return Result(AddGroup("CopyProfile", destination, group, copied));
}

long SimulatedSpotColors::SetSTPriorityList(long destination, long source)
{
    // The rows are those of the list as this manager last gave it. Another client may have added, removed or
    // moved groups since, so the move names the groups and finds them in what the store holds.
    wxString movingId, beforeId;
    {
        const std::lock_guard lock(m_mutex);
        const long count = static_cast<long>(m_groups.size());
        // The destination is the row to move in front of, so it may equal the count, which means
        // the end of the list.
        if (source < 0 || source >= count || destination < 0 || destination > count)
            return Refused;
        // Moving a row before itself or before its next neighbour leaves the order alone: in A B
        // C, row 1 stays put for destinations 1 and 2.
        if (destination == source || destination == source + 1)
            return 0;
        movingId = m_groups[source]->id;
        if (destination < count)
            beforeId = m_groups[destination]->id;
    }
    return Result(ChangeGroups("SetSTPriorityList", [&](Store&, Json::Value& document) {
        Json::Value& groups = document["groups"];
        const long from = PositionOf(groups, movingId);
        const long before = beforeId.empty() ? static_cast<long>(groups.size()) : PositionOf(groups, beforeId);
        // Unlike in AddGroup, a neighbour that has gone missing refuses the move, as the intended
        // place is no longer known.
        if (from < 0 || before < 0)
            return false;
        // The same test as above, now with the stored positions: another client may already have
        // brought about this order.
        if (before == from || before == from + 1)
            return true;
        MoveEntry(groups, static_cast<Json::ArrayIndex>(from), static_cast<Json::ArrayIndex>(before));
        return true;
    }));
}

long SimulatedSpotColors::RevertColorTable(const wxString&, const wxString& groupId)
{
    const stProfile* record = Group(groupId);
    if (!record || !record->IsLocked())
        return Refused;
    return Result(
        ChangeGroup("RevertColorTable", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            Colours reverted;
            for (const Colour& colour : colours)
            {
                if (!colour.factory)
                    continue; // added by the operator: a factory table does not have it
                // Starts from the whole colour, so the name and the factory values stay and the
                // table can be reverted again later.
                Colour original = colour;
                original.lab = colour.factory->first;
                original.inks = colour.factory->second;
                reverted.push_back(std::move(original));
            }
            colours = std::move(reverted);
            return true;
        }));
}
