/*
 * Reads, writes and reorders the names of a record's channels, which are kept as attributes such
 * as "PLATE_0=Cyan". SeparationNames collects them, or falls back to the usual names of the source
 * space, and the position of a name in that list ties it to the channel with the same index.
 * Changes are prepared beside the record and put in at the end, so a failure on the way leaves it
 * as it was.
 */
#include "Separations.h"

#include "Channels.h"

#include <corvelle/dset_attr.h>

#include <cstring>
#include <string>

using namespace corvelle;

namespace
{

/// The key of a channel's name is this and the channel's number.
constexpr char PlateKey[] = "PLATE_";

// The order matters, because Plates pairs these names with the record's channels by index. A
// source space without a fixed set of names gives an empty list.
std::vector<const char*> DefaultNames(int32_t sourceSpace)
{
    const auto [cyan, magenta, yellow, black] = ProcessColourNames;
    switch (sourceSpace)
    {
    case DSET_SOURCE_CMYK:
        return {cyan, magenta, yellow, black};
    case DSET_SOURCE_RGB:
        return {"Red", "Green", "Blue"};
    case DSET_SOURCE_CMY:
        return {cyan, magenta, yellow};
    case DSET_SOURCE_CMYKcm:
        return {cyan, magenta, yellow, black, "Light Cyan", "Light Magenta"};
    case DSET_SOURCE_CMYKOG:
        return {cyan, magenta, yellow, black, "Orange", "Green"};
    case DSET_SOURCE_K:
        return {black};
    case DSET_SOURCE_CMYKOV:
        return {cyan, magenta, yellow, black, "Orange", "Violet"};
    default:
        return {};
    }
}

// Points into the attribute instead of copying: "PLATE_2=Orange" gives its "Orange" part. The
// attribute must not be null, since std::strchr reads it at once.
const char* PlateName(const char* attribute)
{
    const char* equals = std::strchr(attribute, '=');
    return equals && TextOf(attribute).starts_with(PlateKey) ? equals + 1 : nullptr;
}

std::vector<s_plate_entry> Plates(const s_color_dataset& dset, std::span<const char* const> names)
{
    std::vector<s_plate_entry> plates;
    // value() throws when the floats cannot be split into channels, so callers have to run this
    // under Guarded. The entries point into the record's own data.
    const auto channels = ChannelFloats(dset).value();
    // A point is two floats, so a channel of 6 floats has 3 points. A channel past the end of the
    // names gets a null name, which findName skips.
    for (std::size_t c = 0; c < channels.size(); ++c)
        plates.push_back({channels[c].data(), static_cast<uint32_t>(channels[c].size() / 2),
                          c < names.size() ? names[c] : nullptr});
    return plates;
}

} // namespace

std::vector<const char*> corvelle::SeparationNames(const s_color_dataset& dset)
{
    // Names follow the order of the attributes; the number in the key is not read. An attribute
    // that starts with PLATE but lacks the full key or an '=' adds a null, so it still takes up a
    // position and rules out the defaults. Names taken from attributes are valid only as long as
    // those attributes.
    std::vector<const char*> names;
    for (const char* attribute : Attributes(dset))
        if (TextOf(attribute).starts_with(PlateMark))
            names.push_back(PlateName(attribute));
    return names.empty() ? DefaultNames(dset.sourceSpace) : names;
}

int dset_attr_getSeparationPlateInfo(const s_color_dataset* dset, char*** names, unsigned* count)
{
    if (!dset || !names || !count)
        return DSET_ERROR;
    *names = nullptr;
    *count = 0;
    return Guarded(DSET_ERROR, [&] {
        // A list of names has the shape of a record's attributes, so a draft owns it until it is complete.
        DraftRecord owner;
        CopyAttributes(owner, SeparationNames(*dset));
        *names = std::exchange(owner.attributes, nullptr);
        *count = owner.attributes_dimension_1_size;
        // A record for which no list of names results is reported as an error.
        return *names ? DSET_OK : DSET_ERROR;
    });
}

int dset_attr_setSeparationPlateInfo(s_color_dataset* dset, const char* const* names, unsigned count)
{
    if (!dset || (!names && count > 0))
        return DSET_ERROR;
    return Guarded(DSET_ERROR, [&]() -> int {
        DraftRecord draft;
        // The work is done on a copy of the attributes, so an error in the loop leaves the record
        // unchanged. It also keeps the old texts alive, in case `names` points into them.
        CopyAttributes(draft, Attributes(*dset));
        dset_attr_removeAttrsWithInitialText(&draft, PlateKey);
        for (unsigned i = 0; i < count; ++i)
            if (const int error =
                    dset_attr_setValueForKey(&draft, (PlateKey + std::to_string(i)).c_str(), names[i]))
                return error;
        // After the swap the draft holds the old attributes and frees them when it goes out of
        // scope.
        std::swap(dset->attributes, draft.attributes);
        std::swap(dset->attributes_dimension_1_size, draft.attributes_dimension_1_size);
        return DSET_OK;
    });
}

int dset_attr_freeSeparationPlateInfo(char*** names, unsigned count)
{
    if (!names || !*names)
        return DSET_FAILED;
    // `count` has to be the one returned with the list, or names are missed or read past its end.
    for (char* name : View(*names, count))
        std::free(name);
    Replace(*names, nullptr);
    return DSET_OK;
}

int dset_reorderCustomPlates(s_color_dataset* dset, const char* const* names, unsigned count)
{
    if (!dset)
        return DSET_ERROR;
    return Guarded(DSET_ERROR, [&]() -> int {
        const auto oldNames = SeparationNames(*dset);
        // Without old names there is nothing to match the new ones against.
        if (oldNames.empty())
            return DSET_ERROR;

        const auto plates = Plates(*dset, oldNames);
        Channels channels;
        for (const char* name : View(names, count))
        {
            // A name that the record does not have gets an empty channel, which is later sampled
            // as the identity. Going from Cyan, Magenta to Magenta, Orange keeps Magenta's points
            // as channel 0, leaves channel 1 empty and drops Cyan's points.
            const int found = findName(plates.data(), plates.size(), name);
            const s_plate_entry plate = found < 0 ? s_plate_entry{} : plates[found];
            channels.push_back(ToChannel(View(plate.points, std::size_t{2} * plate.count)));
        }

        // Packed before the names change, so running out of memory here leaves the record intact.
        // Setting the names frees the old attributes that `oldNames` and `plates` may point into,
        // so neither may be used after that.
        PackedChannels packed(channels);
        if (const int error = dset_attr_setSeparationPlateInfo(dset, names, count))
            return error;
        packed.MoveTo(*dset);
        return DSET_OK;
    });
}

int findName(const s_plate_entry* entries, unsigned count, const char* name)
{
    // The first exact match wins, and case counts. A null list, a null name or no match gives -1.
    for (unsigned i = 0; entries && name && i < count; ++i)
        if (entries[i].name && std::strcmp(entries[i].name, name) == 0)
            return static_cast<int>(i);
    return -1;
}
