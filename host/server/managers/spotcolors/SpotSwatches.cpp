/*
 * Reads and changes the colours of a spot-colour group. Reads take the shared list from ColoursOf
 * and turn its colours, with their colorants for one output profile, into stSwatch records.
 * Changes check the group and the arguments first, then edit the list inside ChangeGroup, where
 * returning false refuses the change. Colours are found there by name, since the list may differ
 * from what the caller read. Flags and records for the caller are filled in once the change has
 * gone through, and edits and renames tell a colour deleted by another operator from a plain
 * refusal.
 */
#include "server/managers/spotcolors/SimulatedSpotColors.h"

#include "server/managers/ChangeMerge.h"

#include <set>

using namespace SpotDocuments;

namespace
{

constexpr long Refused = 1;
constexpr size_t LongestName = 31;
constexpr auto ClearName = "Clear";

long Result(bool done)
{
    return done ? 0 : Refused;
}

Inks InksOfRecord(const stSwatch& swatch)
{
    Inks inks{};
    // SwatchOf splits the colorants at the same place, index 4; the two must agree, or colorants
    // would change places between storing and reading.
    std::copy(std::begin(swatch.cmyk), std::end(swatch.cmyk), inks.begin());
    std::copy(std::begin(swatch.extra), std::end(swatch.extra), inks.begin() + 4);
    return inks;
}

/// A colour's values as the edits of two operators are compared: its Lab and its colorants for one output
/// profile.
Json::Value ValuesOf(const Lab16& lab, const Inks& inks)
{
    // LabOfValues and InksOfValues read these same names back after a merge, so a name changed
    // here must change there.
    Json::Value values(Json::objectValue);
    for (const auto& [name, value] : {std::pair{"L", lab[0]}, {"a", lab[1]}, {"b", lab[2]}})
        values[name] = Json::Int64{value};
    Json::Value& colorants = values["colorants"] = Json::arrayValue;
    for (const unsigned char ink : inks)
        colorants.append(ink);
    return values;
}

Json::Value ValuesOf(const stSwatch& swatch)
{
    return ValuesOf({swatch.L, swatch.a, swatch.b}, InksOfRecord(swatch));
}

Lab16 LabOfValues(const Json::Value& values)
{
    return {values["L"].asInt64(), values["a"].asInt64(), values["b"].asInt64()};
}

Inks InksOfValues(const Json::Value& values)
{
    Inks inks{};
    // Counts on one array element for each colorant, as ValuesOf writes them.
    for (Json::ArrayIndex i = 0; i < inks.size(); ++i)
        inks[i] = static_cast<unsigned char>(values["colorants"][i].asUInt());
    return inks;
}

bool IsValidName(const wxString& name)
{
    // From 1 to 31 ASCII characters; added colours and new names in a rename are both held to
    // this.
    return !name.empty() && name.length() <= LongestName && name.IsAscii();
}

} // namespace

stSwatch* SimulatedSpotColors::SwatchOf(const Colour& colour, const wxString& outputProfileId,
                                        long index) const
{
    return SwatchOf(colour, InksFor(colour, outputProfileId), index);
}

stSwatch* SimulatedSpotColors::SwatchOf(const Colour& colour, const Inks& inks, long index)
{
    // The record belongs to the caller. Those in a list are freed by ReleaseAllColorSwatches; a
    // method here that needs one just for a moment puts it in a unique_ptr.
    auto* swatch = new stSwatch;
    swatch->name = colour.name;
    swatch->strength = 100;
    swatch->L = colour.lab[0];
    swatch->a = colour.lab[1];
    swatch->b = colour.lab[2];
    std::copy(inks.begin(), inks.begin() + 4, swatch->cmyk);
    std::copy(inks.begin() + 4, inks.end(), swatch->extra);
    swatch->serverIndex = index;
    return swatch;
}

long SimulatedSpotColors::GetAllColorSwatches(const wxString& outputProfileId, const wxString& groupId,
                                              SwatchList& swatches)
{
    if (!Group(groupId))
        return Refused;
    const std::shared_ptr<const Colours> colours = ColoursOf(groupId);
    // The inks are worked out from this very list, so entry i of both belongs to the same colour.
    const GroupInks inks = InksOfGroup(groupId, colours, outputProfileId);
    // The swatches are appended: what the list already holds stays in front.
    swatches.reserve(swatches.size() + colours->size());
    for (size_t i = 0; i < colours->size(); ++i)
        swatches.push_back(SwatchOf((*colours)[i], (*inks)[i], static_cast<long>(i)));
    return 0;
}

long SimulatedSpotColors::GetColorSwatch(const wxString& outputProfileId, const wxString& groupId,
                                         const wxString& name, stSwatch& swatch)
{
    if (!Group(groupId))
        return Refused;
    const std::shared_ptr<const Colours> colours = ColoursOf(groupId);
    const long index = FindColour(*colours, name);
    if (index < 0)
        return Refused;
    // The caller's serverIndex is passed through, so that the assignment below keeps it. On a
    // refusal the record is untouched.
    const std::unique_ptr<stSwatch> found(SwatchOf((*colours)[index], outputProfileId, swatch.serverIndex));
    swatch = *found;
    return 0;
}

void SimulatedSpotColors::ReleaseAllColorSwatches(SwatchList& swatches)
{
    // Null entries do no harm to delete. Pointers copied out of the list beforehand are dangling
    // after this.
    for (stSwatch* swatch : swatches)
        delete swatch;
    swatches.clear();
}

long SimulatedSpotColors::GetSpecialColorSwatches(const wxString& outputProfileName, const wxString& groupId,
                                                  SwatchList& swatches)
{
    wxString outputId;
    {
        // Held for the search alone and let go before the swatches are read. The profile may be
        // given by display name or by id; if several match, the last one counts.
        const std::lock_guard lock(m_mutex);
        for (const stProfile* output : m_outputs)
        {
            if (output->GetDisplayName() == outputProfileName || output->id == outputProfileName)
                outputId = output->id;
        }
    }
    return GetAllColorSwatches(outputId, groupId, swatches);
}

void SimulatedSpotColors::ReArrangeClearTonerSwatches(SwatchList& swatches) const
{
    // Brings "Clear" to the front. The partition is stable, so the others keep their order, null
    // entries among them.
    std::stable_partition(swatches.begin(), swatches.end(),
                          [](const stSwatch* swatch) { return swatch && swatch->name == ClearName; });
}

void SimulatedSpotColors::ReArrangeSepcialTonerSwatches(const wxString& groupId, SwatchList& swatches) const
{
    // The same move for the group's built-in colour: with B built in, the list A, B, C becomes B,
    // A, C.
    std::stable_partition(swatches.begin(), swatches.end(), [&](const stSwatch* swatch) {
        return swatch && IsDefaultSwatchForSpecialColor(groupId, swatch->name);
    });
}

long SimulatedSpotColors::AddColor(const wxString& outputProfileId, const wxString& groupId, long position,
                                   const stSwatch* swatch, bool)
{
    const stProfile* group = Group(groupId);
    // A locked group takes new colours just where addColorAllowed is set.
    if (!swatch || !group || !IsValidName(swatch->name) || (group->IsLocked() && !group->addColorAllowed))
        return Refused;
    return Result(ChangeGroup("AddColor", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
        // Looked up inside the change, on the list that is about to be stored, so that a name
        // added since the caller read the group is seen too.
        if (FindColour(colours, swatch->name) >= 0)
            return false;
        // The missing factory values mark the colour as added by an operator: MayDelete lets such
        // a colour go from a locked group, and RevertSwatch refuses it.
        Colour colour{swatch->name, {swatch->L, swatch->a, swatch->b}, {}, std::nullopt};
        if (!outputProfileId.empty())
            colour.inks[outputProfileId.utf8_string()] = InksOfRecord(*swatch);
        // A negative position means the end, and one past the end is cut back to it: in a group of
        // 5, both -1 and 9 insert at 5.
        const size_t at = position < 0 ? colours.size() : std::min<size_t>(position, colours.size());
        colours.insert(colours.begin() + at, std::move(colour));
        return true;
    }));
}

long SimulatedSpotColors::AddColors(const wxString& outputProfileId, const wxString& groupId, long position,
                                    const std::vector<const stSwatch*>& swatches, bool,
                                    std::vector<bool>& added)
{
    // One flag for each swatch passed in. They stay false until the change has gone through, so
    // that a refusal reports none as added.
    added.assign(swatches.size(), false);
    const stProfile* group = Group(groupId);
    if (!group || (group->IsLocked() && !group->addColorAllowed))
        return Refused;
    std::vector<bool> taken(swatches.size(), false);
    const bool done =
        ChangeGroup("AddColor", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            std::set<wxString> names;
            // The set starts with the group's names and takes up each added one, so that a single
            // test catches both a name already there and one listed twice.
            for (const Colour& colour : colours)
                names.insert(colour.name);
            const size_t at = position < 0 ? colours.size() : std::min<size_t>(position, colours.size());
            Colours inserted;
            for (size_t i = 0; i < swatches.size(); ++i)
            {
                const stSwatch* swatch = swatches[i];
                // A swatch that does not qualify is left out without stopping the others. The name
                // is inserted last in this test, so that a swatch skipped for another reason does
                // not occupy it.
                if (!swatch || !IsValidName(swatch->name) || !names.insert(swatch->name).second)
                    continue;
                Colour colour{swatch->name, {swatch->L, swatch->a, swatch->b}, {}, std::nullopt};
                if (!outputProfileId.empty())
                    colour.inks[outputProfileId.utf8_string()] = InksOfRecord(*swatch);
                // Each colour goes in front of the one before: A, B, C end up as C, B, A, as if
                // inserted one by one at the same place.
                inserted.insert(inserted.begin(), std::move(colour));
                taken[i] = true;
            }
            colours.insert(colours.begin() + at, std::make_move_iterator(inserted.begin()),
                           std::make_move_iterator(inserted.end()));
            // Accepted even when no swatch was taken; the caller then gets 0 with all flags false.
            return true;
        });
    if (!done)
        return Refused;
    added = taken;
    return 0;
}

long SimulatedSpotColors::EditSwatch(const wxString& outputProfileId, const wxString& groupId,
                                     const stSwatch* swatch, const stSwatch* read)
{
    // `read` is the swatch as the operator got it, `swatch` what they made of it. The name finds
    // the colour and is not part of the merge, so both must carry the same one.
    if (!swatch || !read || swatch->name != read->name || !Group(groupId))
        return Refused;
    // The colours are converted through the output profile inside the change. It is found first, so that no
    // lock of the manager's is held while the change waits for another operator's hold on the file.
    const std::shared_ptr<const InkConversion> conversion =
        outputProfileId.empty() ? nullptr : Conversion(outputProfileId);
    const std::string outputKey = outputProfileId.utf8_string();
    // Both flags are set inside the change, so that the reason for its refusal is still known
    // afterwards.
    bool conflict = false;
    bool gone = false;
    const bool done =
        ChangeGroup("EditSwatch", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            const long index = FindColour(colours, swatch->name);
            // Another operator deleted or renamed it since it was read.
            gone = index < 0;
            if (gone)
                return false;
            Colour& colour = colours[index];
            const auto stored = colour.inks.find(outputKey);
            // Only what the operator changed, over what the colour now is: another operator may have changed
            // its other values since it was read.
            Json::Value values = ValuesOf(
                colour.lab, stored != colour.inks.end() ? stored->second : InksThrough(conversion, colour));
            // Say L was read as 50 and a as 10, and the operator set L to 55 while another stored
            // 12 for a: the result is L 55 and a 12. Two different edits of the same value are a
            // conflict.
            if (!MergeChanges(ValuesOf(*read), ValuesOf(*swatch), values))
            {
                conflict = true;
                return false;
            }
            const Lab16 lab = LabOfValues(values);
            if (colour.lab != lab)
            {
                // New Lab: the colorants of the other output profiles follow from it again.
                colour.lab = lab;
                // This must come before the colorants for the edited output profile are put in
                // below, or they would be lost as well. With the Lab unchanged, the other profiles
                // keep theirs.
                colour.inks.clear();
            }
            if (!outputProfileId.empty())
                colour.inks[outputProfileId.utf8_string()] = InksOfValues(values);
            return true;
        });
    if (conflict)
        return ChangedByAnotherOperator;
    return gone ? DeletedByAnotherOperator : Result(done);
}

bool SimulatedSpotColors::CanDeleteColorSwatch(const stProfile* group, const stSwatch* swatch) const
{
    if (!group || !swatch || IsReadOnlyUser())
        return false;
    const std::shared_ptr<const Colours> colours = ColoursOf(group->id);
    const long index = FindColour(*colours, swatch->name);
    // A colour that the group does not hold is the server's to refuse when it is asked to delete it.
    return index < 0 ? MayDelete(*group, swatch->name, nullptr)
                     : MayDelete(*group, swatch->name, &(*colours)[index]);
}

bool SimulatedSpotColors::MayDelete(const stProfile& group, const wxString& name, const Colour* stored) const
{
    // The built-in colour, and "Clear" in a clear toner group, stay even when the group is not
    // locked.
    if (IsDefaultSwatchForSpecialColor(group.id, name))
        return false;
    if (IsClearTonerGroup(&group) && name == ClearName)
        return false;
    // In a factory group only what the operator added can go.
    return !group.IsLocked() || (stored && !stored->factory);
}

long SimulatedSpotColors::DeleteSwatch(const wxString& outputProfileId, const wxString& groupId,
                                       const stSwatch* swatch, bool speciality)
{
    std::vector<bool> deleted;
    // A null swatch is skipped there, so nothing is deleted and the result is Refused.
    return DeleteSwatches(outputProfileId, groupId, {swatch}, speciality, deleted);
}

long SimulatedSpotColors::DeleteSwatches(const wxString&, const wxString& groupId,
                                         const std::vector<const stSwatch*>& swatches, bool,
                                         std::vector<bool>& deleted)
{
    deleted.assign(swatches.size(), false);
    const stProfile* group = Group(groupId);
    if (!group || IsReadOnlyUser())
        return Refused;
    std::vector<bool> going(swatches.size(), false);
    const bool done =
        ChangeGroup("DeleteSwatch", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            // Colours are marked by row first and removed after the loop, so that the row numbers
            // in this map stay valid throughout.
            std::map<wxString, size_t> rows;
            for (size_t row = 0; row < colours.size(); ++row)
                rows.emplace(colours[row].name, row);
            std::vector<bool> erased(colours.size(), false);
            bool any = false;
            for (size_t i = 0; i < swatches.size(); ++i)
            {
                if (!swatches[i])
                    continue;
                const auto found = rows.find(swatches[i]->name);
                // The mark also catches a swatch listed twice: the second Red finds its row
                // already erased, and its flag stays false.
                if (found == rows.end() || erased[found->second] ||
                    !MayDelete(*group, found->first, &colours[found->second]))
                    continue;
                erased[found->second] = true;
                going[i] = true;
                any = true;
            }
            Colours kept;
            kept.reserve(colours.size());
            for (size_t row = 0; row < colours.size(); ++row)
            {
                if (!erased[row])
                    kept.push_back(std::move(colours[row]));
            }
            colours = std::move(kept);
            // One deletion is enough for the change to go through; if no swatch could go, it is
            // refused.
            return any;
        });
    if (!done)
        return Refused;
    deleted = going;
    return 0;
}

long SimulatedSpotColors::RenameSwatches(const wxString&, const wxString& groupId, const SwatchList& swatches,
                                         const wxArrayString& names, bool)
{
    const stProfile* group = Group(groupId);
    // A factory group that takes colours lets the operator rename those, and only those.
    const bool factory = group && group->IsLocked();
    if (!group || (factory && !group->addColorAllowed) || swatches.size() != names.size())
        return Refused;
    for (const wxString& name : names)
    {
        // All names are checked before the change begins, including those that stay as they are.
        if (!IsValidName(name))
            return Refused;
    }
    bool gone = false;
    const bool done =
        ChangeGroup("RenameSwatches", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            for (size_t i = 0; i < swatches.size(); ++i)
            {
                if (!swatches[i])
                    return false;
                const long index = FindColour(colours, swatches[i]->name);
                // Another operator deleted or renamed it since the list was read: a colour that keeps its
                // name here is no part of this change.
                if (index < 0 && names[i] == swatches[i]->name)
                    continue;
                if (index < 0)
                {
                    gone = true;
                    return false;
                }
                // Such a colour may be in the list under the name it has; giving it a new one
                // refuses the whole change.
                if ((IsDefaultSwatchForSpecialColor(groupId, colours[index].name) ||
                     (factory && colours[index].factory)) &&
                    names[i] != colours[index].name)
                    return false;
                colours[index].name = names[i];
            }
            // Checked over the whole group, so that a clash with a colour outside the list is
            // found too: renaming Blue to Red beside an existing Red refuses all the renames.
            std::set<wxString> seen;
            for (const Colour& colour : colours)
            {
                if (!seen.insert(colour.name).second)
                    return false;
            }
            return true;
        });
    return gone ? DeletedByAnotherOperator : Result(done);
}

long SimulatedSpotColors::ReorderSwatches(const wxString&, const wxString& groupId,
                                          const wxArrayString& names)
{
    const stProfile* group = Group(groupId);
    if (!group || IsSuperImposeColorGroup(group))
        return Refused;
    return Result(
        ChangeGroup("ReorderSwatches", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            // The names must be the whole group in its new order. A list read before another
            // operator added, deleted or renamed a colour fails here or at the lookup below.
            if (names.size() != colours.size())
                return false;
            std::map<wxString, Colour> byName;
            // The colours are moved out, so the list holds emptied entries until `ordered`
            // replaces it; a false return before that relies on the list not being stored.
            for (Colour& colour : colours)
                byName.emplace(colour.name, std::move(colour));
            Colours ordered;
            for (const wxString& name : names)
            {
                const auto found = byName.find(name);
                if (found == byName.end())
                    return false;
                ordered.push_back(std::move(found->second));
                // Each colour can be used once: for a group of A, B, C the names A, A, B fail at
                // the second A. With equal counts and no repeats, no colour is lost.
                byName.erase(found);
            }
            colours = std::move(ordered);
            return true;
        }));
}

long SimulatedSpotColors::RevertSwatch(const wxString& outputProfileId, const wxString& groupId,
                                       stSwatch* swatch)
{
    if (!swatch || !Group(groupId))
        return Refused;
    // A copy of the colour as it was restored, from which the caller's record is filled once the
    // change is through.
    std::optional<Colour> reverted;
    const bool done =
        ChangeGroup("RevertSwatch", groupId, [&](Store&, Json::Value&, Json::Value&, Colours& colours) {
            const long index = FindColour(colours, swatch->name);
            // A colour added by an operator has no factory values to go back to.
            if (index < 0 || !colours[index].factory)
                return false;
            Colour& colour = colours[index];
            colour.lab = colour.factory->first;
            // This restores the colorants of all output profiles at once; the profile passed in
            // just decides which of them the caller's record shows.
            colour.inks = colour.factory->second;
            reverted = colour;
            return true;
        });
    if (!done || !reverted)
        return Refused;
    std::unique_ptr<stSwatch> fresh(SwatchOf(*reverted, outputProfileId, swatch->serverIndex));
    *swatch = *fresh;
    return 0;
}

bool SimulatedSpotColors::IsDefaultSwatchForSpecialColor(const wxString& groupId,
                                                         const wxString& swatchName) const
{
    // The lock is taken anew for each call; MayDelete and RenameSwatches call this without holding
    // it.
    const std::lock_guard lock(m_mutex);
    const auto found = m_groupDocs.find(groupId);
    return found != m_groupDocs.end() && found->second.isMember("builtIn") &&
           TextOf(found->second["builtIn"]) == swatchName;
}

bool SimulatedSpotColors::GetSpecialityTonerRGBColor(const wxString& groupId, wxColour& colour) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_groupDocs.find(groupId);
    // Without a screen colour in the group's document, `colour` is left as the caller passed it.
    if (found == m_groupDocs.end() || !found->second.isMember("screenColour"))
        return false;
    colour.Set(TextOf(found->second["screenColour"]));
    return colour.IsOk();
}

void SimulatedSpotColors::GetPrefices(const wxString&, const wxString& groupId, wxArrayString& prefixes) const
{
    const std::lock_guard lock(m_mutex);
    // Cleared before the search, so that an unknown group gives an empty list and not the caller's
    // old entries.
    prefixes.clear();
    const auto found = m_groupDocs.find(groupId);
    if (found != m_groupDocs.end())
    {
        // A document without "prefixes" gives null here, which jsoncpp iterates as empty.
        for (const Json::Value& prefix : found->second["prefixes"])
            prefixes.push_back(TextOf(prefix));
    }
}

void SimulatedSpotColors::GetSuffices(const wxString&, const wxString& groupId, wxArrayString& suffixes) const
{
    const std::lock_guard lock(m_mutex);
    suffixes.clear();
    const auto found = m_groupDocs.find(groupId);
    if (found != m_groupDocs.end())
    {
        // As with the prefixes, a document without "suffixes" leaves the list empty.
        for (const Json::Value& suffix : found->second["suffixes"])
            suffixes.push_back(TextOf(suffix));
    }
}
