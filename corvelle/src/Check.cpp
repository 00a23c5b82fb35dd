/*
 * Verifies that a record's counts, arrays and enumerations agree with one another, without
 * changing it. dset_check() runs a list of rules that share one signature, and most of them work
 * out an expected length and leave the comparison and its trace line to CheckSize(). Every rule
 * runs even after an earlier one has failed, so a single call reports all it can find. For that
 * reason each rule has to cope with counts that are already known to be wrong.
 */
#include "Fields.h"
#include "Record.h"
#include "Report.h"

#include <corvelle/dset_attr.h>

#include <cinttypes>
#include <cstring>
#include <numeric>
#include <optional>

using namespace corvelle;

namespace
{

constexpr int ColorimetricChannels = 3;
constexpr int SixInkChannels = 6;

/// A product that does not wrap: what is too large is larger than any count.
int64_t Product(int64_t a, int64_t b)
{
    int64_t product = 0;
    // Two 32-bit counts can exceed int64_t, as 4294967295 times itself does. INT64_MAX then equals
    // no stored size, so the comparison fails as it should.
    return __builtin_mul_overflow(a, b, &product) ? INT64_MAX : product;
}

int64_t Sum(std::span<const int32_t> counts)
{
    // The 64-bit start value makes the whole sum 64 bits wide; two counts of 2000000000 would
    // overflow an int.
    return std::accumulate(counts.begin(), counts.end(), int64_t{0});
}

// Needed beside the sum, which can hide a negative count: 5 and -2 add up to a plausible 3.
bool AnyNegative(std::span<const int32_t> counts)
{
    return std::ranges::any_of(counts, [](int32_t count) { return count < 0; });
}

/// `sound` is false when the counts behind `expected` are themselves wrong.
bool CheckSize(const char* name, const void* array, int64_t count, int64_t expected, bool sound = true)
{
    // A missing array is accepted only with a count of 0.
    if (!sound || count != expected || (count > 0 && !array))
        return FAIL(false, "dset_check: Bad %s size: %" PRId64 " (should be %" PRId64 ")\n", name, count,
                    expected);
    ctrace(CVL_TRACE_DETAIL, "dset_check: Good %s size: %" PRId64 "\n", name, count);
    return true;
}

bool CheckAttributes(const s_color_dataset& dset)
{
    bool valid = true;
    for (int i = 0; i < dset.attributes_dimension_1_size; ++i)
    {
        // With a positive count but no array, every index is reported as a null attribute instead
        // of being read.
        const char* attribute = dset.attributes ? dset.attributes[i] : nullptr;
        if (!attribute)
            valid = FAIL(false, "dset_check: Bad attribute[%d] - NULL ptr!\n", i);
        else if (const std::size_t length = std::strlen(attribute); length > LongTextLimit)
            valid = FAIL(false, "dset_check: Bad attribute: %d size: %zu\n", i, length);
        else
            ctrace(CVL_TRACE_DETAIL, "dset_check: Probably good attribute: %d size: %zu\n", i, length);
    }
    return valid;
}

/// How many maxima a repeat has; nothing when the two spaces do not go together.
std::optional<int64_t> MaximaPerRepeat(const s_color_dataset& dset)
{
    // The ranges include both ends and rely on the order of dset_meas_space, so a value inserted
    // there can change which rule applies.
    const auto measured = [&](int first, int last) {
        return dset.measSpace >= first && dset.measSpace <= last;
    };
    const bool density = measured(DSET_MEAS_DENS_T_1, DSET_MEAS_DENS_A_4);
    switch (dset.sourceSpace)
    {
    case DSET_SOURCE_CMYK:
        if (density || dset.measSpace == DSET_MEAS_UNNAMED)
            return ProcessColours;
        if (measured(DSET_MEAS_CIEXYZ, DSET_MEAS_CIELAB))
            return ColorimetricChannels;
        // The RGB and VISCAL spaces go with CMYK but have no maxima, so both arrays must be empty.
        // An empty result, as for PERCPERC, means a mismatch instead.
        return measured(DSET_MEAS_RGB, DSET_MEAS_VISCALALL) ? std::optional(0) : std::nullopt;
    case DSET_SOURCE_K:
        return dset.measSpace == DSET_MEAS_PERCPERC ? std::optional(1) : std::nullopt;
    case DSET_SOURCE_CMYKcm:
    case DSET_SOURCE_CMYKOG:
    case DSET_SOURCE_CMYKOV:
        return density ? std::optional(SixInkChannels) : std::nullopt;
    case DSET_SOURCE_RASTEREDIT:
        // The record's own length serves as the expectation. With one repeat this only requires
        // `currentmax` to be as long as `origmax`; with two, a length of 4 is checked against 8
        // and fails.
        return dset.origmax_dimension_1_size;
    case DSET_SOURCE_NCOLOR:
        return dset.numSetsPerRepeat;
    default:
        // Reported but not failed here: the 0 still demands that both maxima arrays are empty.
        ctrace(CVL_TRACE_ERROR, "dset_check: Unknown sourceSpace: %d\n", dset.sourceSpace);
        return 0;
    }
}

bool CheckMaxima(const s_color_dataset& dset)
{
    ctrace(CVL_TRACE_DETAIL, "dset_check: numRepeats: %d,   numSetsPerRepeat: %d   \n", dset.numRepeats,
           dset.numSetsPerRepeat);
    const auto perRepeat = MaximaPerRepeat(dset);
    bool valid = perRepeat || FAIL(false, "dset_check: Invalid measSpace: %d\n", dset.measSpace);
    // A CMYK density record with 2 repeats needs 2 * 4 = 8 values in each array. After a mismatch
    // the expected size is 0, so maxima that are present get reported as well.
    const int64_t expected = Product(dset.numRepeats, perRepeat.value_or(0));
    valid &= CheckSize("origmax", dset.origmax, dset.origmax_dimension_1_size, expected);
    valid &= CheckSize("currentmax", dset.currentmax, dset.currentmax_dimension_1_size, expected);
    return valid;
}

bool CheckSets(const s_color_dataset& dset)
{
    return CheckSize("numSamplesPerSet", dset.numSamplesPerSet, dset.numSamplesPerSet_dimension_1_size,
                     Product(dset.numRepeats, dset.numSetsPerRepeat));
}

bool CheckData(const s_color_dataset& dset)
{
    const auto counts = SampleCounts(dset);
    // Widened before adding, so two large component counts cannot wrap. Four sets of 10 samples
    // with 1 source and 1 measured value need 40 * 2 = 80 floats.
    const int64_t perSample = int64_t{dset.numSourceComponents} + dset.numMeasComponents;
    return CheckSize("data", dset.data, dset.data_dimension_1_size, Product(Sum(counts), perSample),
                     !AnyNegative(counts));
}

bool CheckTargetRises(const s_color_dataset& dset)
{
    if (dset.dataType != DSET_TYPE_GOAL)
        return true;

    bool valid = true;
    auto rest = Data(dset);
    const auto counts = SampleCounts(dset);
    for (std::size_t set = 0; set < counts.size(); ++set)
    {
        // Takes two floats a sample whatever the component counts say. The size may already have
        // failed its own rule, so negative counts become 0 and the slice ends with the data.
        const auto pairs = TakeUpTo(rest, std::size_t{2} * std::max(counts[set], 0));
        // Compares each pair with the one before it in the same set, and equal values pass. (0,
        // 0), (0.5, 0.4), (0.5, 0.3) fails at sample 2, because y falls.
        for (std::size_t i = 2; i + 1 < pairs.size(); i += 2)
            if (pairs[i] < pairs[i - 2] || pairs[i + 1] < pairs[i - 1])
                valid = FAIL(false, "dset_check: The goal data is not monotonically increasing at %zu, %zu.",
                             set, i / 2);
    }
    if (valid)
        ctrace(CVL_TRACE_DETAIL, "dset_check: Good target data.\n");
    return valid;
}

bool CheckChannelCount(const s_color_dataset& dset)
{
    const int32_t channels = dset.numCusSplinePointsPerSet_dimension_1_size;
    const bool anyCount = dset.measSpace == DSET_MEAS_PERCPERC || dset.measSpace == DSET_MEAS_RASTEREDIT;
    // cmp_equal() keeps a negative channel count from matching a huge unsigned one.
    if (anyCount || std::cmp_equal(channels, dset.numSetsPerRepeat) ||
        (dset.numSetsPerRepeat == 0 && channels == ProcessColours))
    {
        ctrace(CVL_TRACE_DETAIL, "dset_check: Good numCusSplinePointsPerSet size: %d\n", channels);
        return true;
    }
    const int plates = dset_attr_countAttrsWithInitialText(&dset, PlateMark);
    // Separations may outnumber the sets: 6 channels over 4 sets pass with 6 plate attributes. No
    // channels at all is valid too, and a negative size is left for CheckPoints() to refuse.
    if (channels == plates || channels < 1)
        return true;
    return FAIL(false, "dset_check: Bad numCusSplinePointsPerSet size: %d (should be %d or %d)\n", channels,
                dset.numSetsPerRepeat, plates);
}

bool CheckPoints(const s_color_dataset& dset)
{
    const auto counts = PointCounts(dset);
    // A view's length is never negative, so a negative stored size fails this comparison, as does
    // a counts array that cannot be viewed in full.
    const bool sound =
        std::ssize(counts) == dset.numCusSplinePointsPerSet_dimension_1_size && !AnyNegative(counts);
    return CheckSize("cusSplinePoints", dset.cusSplinePoints, dset.cusSplinePoints_dimension_1_size,
                     Product(Sum(counts), 2), sound);
}

} // namespace

int dset_check(const s_color_dataset* dset)
{
    if (!dset)
        return FAIL(DSET_ERROR, "dset_check: Null dset pointer!\n");

    bool valid = true;
    for (const auto rule : {CheckAttributes, CheckMaxima, CheckSets, CheckData, CheckTargetRises,
                            CheckChannelCount, CheckPoints})
        valid &= rule(*dset);
    ctrace(CVL_TRACE_DETAIL, valid ? "dset_check: OK\n" : "dset_check: FAIL\n");
    return valid ? DSET_OK : DSET_FAILED;
}
