/*
 * Converts between measured ramps and data set records, and can fill a record with built-in sample
 * patches. The two functions that make a record describe it in a MeasuredSet and pass that to
 * Store(), which turns it into heap blocks the record owns. The way back, dset_toMeasData(), cuts
 * one ramp after another off the record's flat data and hands each to SetMeasDataVec(). Both
 * directions rely on the same layout: set after set, and within a set sample after sample.
 */
#include "Ramps.h"
#include "Record.h"
#include "Report.h"

#include <corvelle/dset_meas.h>

#include <array>
#include <vector>

using namespace corvelle;

namespace
{

// A macro rather than a constant, so that it joins with the string literal written after it.
#define BYTE_ORDER_MARK "\xEF\xBB\xBF"

constexpr uint32_t DataSetVersion = 0x30000;
constexpr std::size_t LongestInstrumentName = 128;

constexpr int16_t MeasVersion = 3;
constexpr int16_t MeasInstrument = 17;
constexpr int16_t MeasType = 2;

using Xyz = std::array<float, 3>;

constexpr Xyz WhiteD50 = {96.42f, 100.0f, 82.49f};
constexpr Xyz WhiteIlluminantA = {109.85f, 100.0f, 35.58f};

/// The sample set measures these patches twice; the first is the paper.
constexpr Xyz SamplePatches[] = {
    {85.65f, 87.75f, 80.01f}, {24.21f, 34.33f, 65.12f}, {10.77f, 15.85f, 48.19f}, {55.35f, 36.37f, 40.74f},
    {40.00f, 20.13f, 16.29f}, {74.01f, 78.98f, 23.26f}, {70.13f, 71.09f, 6.38f},  {6.88f, 6.95f, 6.36f},
    {0.64f, 0.62f, 0.63f},    {24.21f, 34.33f, 65.12f}, {10.77f, 15.85f, 48.19f}, {55.35f, 36.37f, 40.74f},
    {40.00f, 20.13f, 16.29f}, {0.41f, 0.42f, 0.49f},
};

/// What tells one uncalibrated CMYK measurement from another.
struct MeasuredSet
{
    const char* description;
    const char* comments;
    std::string_view instrument;
    const char* user;
    dset_meas_space space;
    dset_meas_scale scale;
    Xyz whitePoint;
    uint32_t sets;
    uint32_t samplesPerSet;
    uint32_t measuredComponents;
    std::vector<const char*> attributes = {};
    std::vector<float> maxima = {};
    std::vector<float> data = {};
};

void SetPlainFields(s_color_dataset& dset, const MeasuredSet& set)
{
    dset.version = DataSetVersion;
    SetDateTime(dset, "19980717120000+0700");
    dset.dataType = DSET_TYPE_MEAS;
    dset.dataStyle = DSET_STYLE_UNCAL;
    dset.sourceSpace = DSET_SOURCE_CMYK;
    dset.measSpace = set.space;
    dset.measScale = set.scale;
    std::ranges::copy(set.whitePoint, dset.whitePoint);
    dset.numRepeats = 1;
    dset.numSetsPerRepeat = set.sets;
    // A sample in `data` is one input followed by its measured components: four floats for XYZ,
    // two for a single density.
    dset.numSourceComponents = 1;
    dset.numMeasComponents = set.measuredComponents;
    dset.splineMethod = DSET_SPLINE_QEL_1;
}

// Builds the record in a draft, so a failure on the way leaves `destination` as it was. `making`
// is set ahead of each step, because after an exception it is what tells the message which step
// failed.
int Store(const MeasuredSet& set, s_color_dataset& destination, const char* caller)
{
    DraftRecord dset;
    SetPlainFields(dset, set);
    const char* making = "descrip";
    const int error = Guarded(DSET_NO_MEMORY, [&] {
        dset.description = CopyText(set.description).release();
        making = "comments";
        dset.comments = CopyText(set.comments).release();
        making = "instr";
        dset.instrument = CopyText(set.instrument).release();
        making = "user";
        // A missing user stays null, while an empty one becomes an empty text.
        dset.username = set.user ? CopyText(set.user).release() : nullptr;
        making = "attr";
        CopyAttributes(dset, set.attributes);
        making = "origmax";
        HeapArray<float>(set.maxima).MoveTo(dset.origmax, dset.origmax_dimension_1_size);
        making = "currentmax";
        // A copy of its own, since MoveTo() hands over the block and both fields own theirs.
        HeapArray<float>(set.maxima).MoveTo(dset.currentmax, dset.currentmax_dimension_1_size);
        making = "nsamp";
        HeapArray<int32_t>(set.sets, set.samplesPerSet)
            .MoveTo(dset.numSamplesPerSet, dset.numSamplesPerSet_dimension_1_size);
        making = "data";
        HeapArray<float>(set.data).MoveTo(dset.data, dset.data_dimension_1_size);
        making = "nspline";
        // No spline points yet: one zero for each set.
        HeapArray<int32_t>(set.sets, 0)
            .MoveTo(dset.numCusSplinePointsPerSet, dset.numCusSplinePointsPerSet_dimension_1_size);
        return DSET_OK;
    });
    if (error)
        return FAIL(error, "%s: Unable to allocate memory for %s!\n", caller, making);
    dset.MoveTo(destination);
    return DSET_OK;
}

const char* InstrumentName(int16_t code)
{
    static constexpr std::pair<int16_t, const char*> Names[] = {
        {33, "INSTR_VTX_AC1"}, {34, "INSTR_VTX_AC2"}, {35, "INSTR_VTX_CC1"},
        {36, "INSTR_VTX_CC2"}, {81, "INSTR_FWA"},
    };
    for (const auto& [known, name] : Names)
        if (known == code)
            return name;
    return "INSTR_UNKNOWN";
}

/// Cuts `samples` (x, y) pairs off `data` and makes them a ramp.
bool TakeRamp(MeasData& meas, int position, std::span<float>& data, int32_t samples, int normalise)
{
    // A sample takes two floats, so 10 floats hold at most 5 samples. Testing first means that a
    // full pair is left for every turn of the loop, and that a refused ramp leaves `data` alone.
    if (samples < 1 || std::cmp_greater(samples, data.size() / 2))
        return false;
    const Vector x(fgetmem(samples));
    const Vector y(fgetmem(samples));
    if (!x || !y)
        return FAIL(false, "dset_toMeasData(): Unable to allocate memory.\n");
    for (int32_t i = 0; i < samples; ++i)
    {
        const auto pair = TakeUpTo(data, 2);
        x[i] = pair[0];
        y[i] = pair[1];
    }
    // SetMeasDataVec() copies both vectors, so these may go at the end of the scope.
    return SetMeasDataVec(&meas, x.get(), y.get(), samples, position, normalise) == CVL_OK;
}

} // namespace

int dset_fill(s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_fill: Null dset pointer!\n");
    return Guarded(DSET_NO_MEMORY, [&] {
        MeasuredSet set{.description = BYTE_ORDER_MARK "Sample XYZ measurements",
                        .comments = BYTE_ORDER_MARK "Test only: From XYZ example file",
                        .instrument = "INSTR_TOP_CM1000",
                        .user = "FACTORY_USER",
                        .space = DSET_MEAS_CIEXYZ,
                        .scale = DSET_SCALE_ABSOLUTE,
                        .whitePoint = WhiteD50,
                        .sets = 1,
                        .samplesPerSet = 2 * std::size(SamplePatches),
                        .measuredComponents = std::tuple_size_v<Xyz>,
                        .attributes = {"MEDIA_SETTING=MEDIA_INKJET"}};
        set.maxima.assign(SamplePatches[0].begin(), SamplePatches[0].end());
        // Makes 28 samples from 14 patches, so samples 1 and 15 are both the paper. The input is
        // just the sample's number.
        for (uint32_t i = 0; i < set.samplesPerSet; ++i)
        {
            const auto [x, y, z] = SamplePatches[i % std::size(SamplePatches)];
            set.data.insert(set.data.end(), {static_cast<float>(i + 1), x, y, z});
        }
        return Store(set, *dset, "dset_fill");
    });
}

int dset_mptr2dset(s_color_dataset* dset, const MeasData* meas, const char* instrument, const char* user,
                   const char* const* attributes, unsigned attributeCount, unsigned samples)
{
    if (!dset)
        return FAIL(DSET_FAILED, "mptr2dset: Null dset pointer!\n");
    if (!meas)
        return FAIL(DSET_FAILED, "mptr2dset: Null mptr pointer!\n");
    return Guarded(DSET_NO_MEMORY, [&]() -> int {
        // A name given by the caller wins over the code in `meas`. The view into it is enough,
        // because Store() copies the text before this function returns.
        const std::string_view name = instrument ? instrument : InstrumentName(meas->instr);
        MeasuredSet set{.description = BYTE_ORDER_MARK "QEL generated",
                        .comments = BYTE_ORDER_MARK "QEL generated",
                        .instrument = name.substr(0, LongestInstrumentName),
                        .user = user,
                        .space = DSET_MEAS_DENS_T_1,
                        .scale = DSET_SCALE_RELATIVE,
                        .whitePoint = WhiteIlluminantA,
                        .sets = ProcessColours,
                        .samplesPerSet = samples,
                        .measuredComponents = 1};
        // Null entries are left out, and a null list counts as empty.
        std::ranges::remove_copy(View(attributes, attributeCount), std::back_inserter(set.attributes),
                                 nullptr);
        for (int c = 0; c < ProcessColours; ++c)
        {
            const XYMPair& ramp = meas->xym[c];
            // Points beyond `samples` are ignored, but a shorter ramp would be read past its end.
            if (std::cmp_less(PointsOf(ramp), samples))
                return FAIL(DSET_FAILED, "mptr2dset: Ramp %d has fewer than %u samples!\n", c, samples);
            set.maxima.push_back(static_cast<float>(meas->maxgoals[c]));
            // The ramps follow one another, x before y, which is the order dset_toMeasData()
            // reads.
            for (unsigned i = 0; i < samples; ++i)
                set.data.insert(set.data.end(),
                                {static_cast<float>(ramp.x[i]), static_cast<float>(ramp.y[i])});
        }
        return Store(set, *dset, "dset_mptr2dset");
    });
}

int dset_toMeasData(MeasData* meas, const s_color_dataset* dset, int normalise)
{
    // The limits come before the casts to int16_t, which would otherwise cut larger counts.
    if (!meas || !dset || dset->numSetsPerRepeat > CVL_MAX_COMPONENTS || dset->numRepeats > INT16_MAX)
        return DSET_FAILED;
    const auto sets = static_cast<int16_t>(dset->numSetsPerRepeat);
    // Resets the header but not the ramps, so `meas` must have been initialised beforehand:
    // SetMeasDataVec() frees the vectors a ramp had.
    SetMeasDataInfo(meas, MeasVersion, MeasInstrument, MeasType, 0, 0, sets,
                    static_cast<int16_t>(dset->numRepeats));

    auto data = Data(*dset);
    // `data` shrinks with each ramp, so the sets must be taken in order. A failure in this loop
    // leaves the earlier ramps filled.
    for (int set = 0; set < sets; ++set)
    {
        if (set >= std::ssize(CurrentMaxima(*dset)) || set >= std::ssize(SampleCounts(*dset)))
            return DSET_FAILED;
        meas->maxgoals[set] = dset->currentmax[set];
        if (!TakeRamp(*meas, set, data, dset->numSamplesPerSet[set], normalise))
            return DSET_FAILED;
    }
    return DSET_OK;
}
