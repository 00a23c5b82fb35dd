/*
 * Converts colour wheel settings between the form callers use and the form a dataset stores, and
 * derives the process channels' curve points from them. The Settings table drives this: writing,
 * reading, range checks and the default test walk it in step with the dataset's data array, so its
 * order fixes the stored layout. A write turns settings into stored values, derives channels from
 * those, and puts both in the dataset through StoreWheel. Entry points that build channels do so
 * inside Guarded, with DSET_FAILED as the fallback result.
 */
#include "Separations.h"
#include "WheelValues.h"

#include <corvelle/colorwheel.h>

#include <stdexcept>

using namespace corvelle;

namespace
{

constexpr std::size_t MostChannels = 64;
constexpr float LargestHue = 360;

constexpr double EndAmountFactor = 0.325;
constexpr double EndLevelFactor = 0.5;
constexpr double MidLevelFactor = 0.65;

/// How one setting becomes its stored value, and back.
struct Setting
{
    enum Kind
    {
        Hue,    ///< Stored as it is.
        Amount, ///< Stored as a fraction of `factor`.
        Level   ///< Its distance from neutral is narrowed by `factor`.
    };

    float RasterData::*member;
    Kind kind;
    double factor = 1;

    float Default() const { return kind == Level ? NeutralLevel : 0; }

    // A Level 20 above neutral with a factor of 0.5 is stored as 10 above neutral. An Amount of
    // FullLevel with a factor of 0.325 is stored as 0.325.
    float ToStored(float value) const
    {
        const auto scale = static_cast<float>(factor);
        if (kind == Level)
            return (value - NeutralLevel) * scale + NeutralLevel;
        return kind == Amount ? value * scale / FullLevel : value;
    }

    // Undoes ToStored, so a stored 10 above neutral comes back as 20 at a factor of 0.5. Both
    // scaled kinds divide by the factor, which therefore must not be 0.
    template <typename Real>
    Real FromStored(Real stored) const
    {
        const auto scale = static_cast<Real>(factor);
        if (kind == Level)
            return (stored - NeutralLevel) / scale + NeutralLevel;
        return kind == Amount ? stored * FullLevel / scale : stored;
    }

    // The lower limit applies to the stored number and the upper one to the setting it stands for.
    // NaN fails the first comparison and is out of range.
    bool InRange(float stored) const
    {
        const double value = kind == Level ? FromStored<double>(stored) : FromStored(stored);
        return stored >= 0 && value <= (kind == Hue ? LargestHue : FullLevel);
    }
};

/// In the order of WheelValue.
constexpr Setting Settings[WheelValueCount] = {
    {&RasterData::highlightHue, Setting::Hue},
    {&RasterData::highlightAmount, Setting::Amount, EndAmountFactor},
    {&RasterData::midtoneHue, Setting::Hue},
    {&RasterData::midtoneAmount, Setting::Amount},
    {&RasterData::shadowHue, Setting::Hue},
    {&RasterData::shadowAmount, Setting::Amount, EndAmountFactor},
    {&RasterData::highlightBlack, Setting::Level, EndLevelFactor},
    {&RasterData::midtoneBlack, Setting::Level, MidLevelFactor},
    {&RasterData::shadowBlack, Setting::Level, EndLevelFactor},
    {&RasterData::brightness, Setting::Level, MidLevelFactor},
};

WheelValues ToStored(const RasterData& settings)
{
    WheelValues values;
    std::ranges::transform(Settings, values.begin(), [&](const Setting& setting) {
        return setting.ToStored(settings.*setting.member);
    });
    return values;
}

// Gives nothing unless the array holds exactly WheelValueCount entries, so callers can index the
// result without a check. The values are copied out of the dataset.
std::optional<WheelValues> StoredValues(const s_color_dataset* dset)
{
    if (!dset || Data(*dset).size() != WheelValueCount)
        return std::nullopt;
    WheelValues values;
    std::ranges::copy(Data(*dset), values.begin());
    return values;
}

/// `channels` with the first four derived from the settings.
Channels Derived(Channels channels, const WheelValues& values)
{
    // The move below overwrites the front of the list without checking its size, so shorter lists
    // must be stopped here. `channels` is a copy, which leaves the caller's list with its old
    // points.
    if (channels.size() < ProcessColours || channels.size() > MostChannels)
        throw std::length_error("the colour wheel cannot shape this many channels");
    std::ranges::move(DeriveProcessChannels(values), channels.begin());
    return channels;
}

/// A channel for each separation name: a process colour's derived points, else what was saved in its place.
Channels MergedByName(const s_color_dataset& dset, const Channels& derived, const Channels& saved)
{
    const auto names = SeparationNames(dset);
    // Names that match the process colours in the same order need no rearranging, and neither does
    // a dataset without names.
    if (names.empty() || std::ranges::equal(names, ProcessColourNames, {}, TextOf, TextOf))
        return derived;
    if (names.size() > MostChannels)
        throw std::length_error("too many separations");

    Channels merged;
    for (std::size_t k = 0; k < names.size(); ++k)
    {
        // A process colour is found by name wherever it stands, other names by position. If
        // names[0] is a spot colour and names[1] the first process colour, the result is saved[0],
        // then derived[0]. A name past the end of `saved` gets a straight channel.
        const auto process = std::ranges::find(ProcessColourNames, TextOf(names[k]), TextOf);
        if (process != ProcessColourNames.end())
            merged.push_back(derived.at(process - ProcessColourNames.begin()));
        else
            merged.push_back(k < saved.size() ? saved[k] : StraightChannel());
    }
    return merged;
}

/// Stores the settings and their curves, or throws and changes nothing.
void StoreWheel(s_color_dataset& dset, const WheelValues& values, const Channels& channels)
{
    // Both arrays are built before the dataset is touched. StoreChannels, which can still throw,
    // has to run ahead of the two moves, or a failure would leave new settings beside old curves.
    HeapArray<float> data(values);
    HeapArray<int32_t> oneSample(1, 1);
    StoreChannels(dset, channels);
    data.MoveTo(dset.data, dset.data_dimension_1_size);
    oneSample.MoveTo(dset.numSamplesPerSet, dset.numSamplesPerSet_dimension_1_size);
}

} // namespace

int DSETAPI_InitRasterData(RasterData* settings)
{
    if (!settings)
        return DSET_FAILED;
    for (const Setting& setting : Settings)
        settings->*setting.member = setting.Default();
    return DSET_OK;
}

int DSETAPI_SetDObjData(DObj object, const RasterData* settings)
{
    if (!object || !settings)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        const WheelValues values = ToStored(*settings);
        // The saved channels are needed twice: Derived reshapes a copy, while MergedByName takes
        // the untouched ones for names that are not process colours.
        const Channels saved = ReadChannels(*object);
        StoreWheel(*object, values, MergedByName(*object, Derived(saved, values), saved));
        return DSET_OK;
    });
}

// Unlike DSETAPI_SetDObjData, ignores the separation names: the derived channels go to the front
// and the others keep their places.
int DSETAPI_SetDObjData_orig(DObj object, const RasterData* settings)
{
    if (!object || !settings)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        const WheelValues values = ToStored(*settings);
        StoreWheel(*object, values, Derived(ReadChannels(*object), values));
        return DSET_OK;
    });
}

// Rebuilds the curves from the values already in the dataset, which are in stored form and so skip
// ToStored. The values themselves are not rewritten.
int UpdateDatasetSplinePoints(DObj object)
{
    const auto values = StoredValues(object);
    if (!values)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        StoreChannels(*object, Derived(ReadChannels(*object), *values));
        return DSET_OK;
    });
}

int DSETUTIL_updateSplinePointsFromData(DObj object)
{
    return UpdateDatasetSplinePoints(object);
}

// Here the dataset's present channels take the part of the derived ones, and the caller's saved
// points fill the places of the other names.
int DSETAPI_mergeCustomPoints(DObj object, const float* savedPoints, const unsigned* savedCounts,
                              int savedChannels)
{
    if (!object)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        const Channels saved = ToChannels(savedPoints, savedCounts, savedChannels);
        StoreChannels(*object, MergedByName(*object, ReadChannels(*object), saved));
        return DSET_OK;
    });
}

int DSETAPI_GetDObjData(const s_color_dataset* object, RasterData* settings)
{
    const auto values = StoredValues(object);
    // Both checks come before the first write, so a failed call leaves `settings` as it was.
    if (!values || !settings)
        return DSET_FAILED;
    for (std::size_t i = 0; i < WheelValueCount; ++i)
        settings->*Settings[i].member = Settings[i].FromStored((*values)[i]);
    return DSET_OK;
}

int DSETAPI_DObjRemoveColorwheelData(DObj object)
{
    if (!object)
        return DSET_FAILED;
    // The size is cleared along with the pointer so that the two agree. The channels' curve points
    // stay as they are.
    Replace(object->data, nullptr);
    object->data_dimension_1_size = 0;
    if (!SampleCounts(*object).empty())
        object->numSamplesPerSet[0] = 0;
    return DSET_OK;
}

int DSETAPI_DObjCheckForColorwheelData(const s_color_dataset* object)
{
    constexpr int Unusable = 1;
    if (!object)
        return DSET_FAILED;
    // An array of the wrong length compares unequal before or after its values are tested, so it
    // is reported as Unusable, just like a value out of range.
    if (!std::ranges::equal(Settings, Data(*object), &Setting::InRange))
        return Unusable;
    return DSET_OK;
}

int DSETAPI_DObjIsDefaultColorWheelData(const s_color_dataset* object)
{
    if (!object)
        return DSET_FAILED;
    auto counts = PointCounts(*object);
    // Settings count as default only if the process channels also have the point count that
    // derivation gives. The defaults can be compared with stored values directly, because 0 and
    // NeutralLevel convert to themselves whatever the factor.
    return std::ranges::all_of(TakeUpTo(counts, ProcessColours),
                               [](int32_t count) { return count == DerivedPointCount; }) &&
           std::ranges::equal(Settings, Data(*object), isfloatequal, &Setting::Default);
}
