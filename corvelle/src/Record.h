#pragma once

#include "Heap.h"

#include <corvelle/dset.h>

namespace corvelle
{

/// Cyan, magenta, yellow and black.
inline constexpr int ProcessColours = 4;
inline constexpr std::size_t WheelValueCount = 10;

/// How the keys of the attributes that name separations begin.
inline constexpr char PlateMark[] = "PLATE";

/// A record that is being built, and is freed with its scope unless it has been handed over.
struct DraftRecord : s_color_dataset
{
    DraftRecord() { dset_init(this); }
    DraftRecord(const DraftRecord&) = delete;
    DraftRecord& operator=(const DraftRecord&) = delete;
    ~DraftRecord() { dset_free(this); }

    /// Overwrites `destination` without freeing it.
    void MoveTo(s_color_dataset& destination) noexcept
    {
        destination = *this;
        dset_init(this);
    }
};

struct RecordDeleter
{
    void operator()(s_color_dataset* dset) const
    {
        dset_free(dset);
        std::free(dset);
    }
};

using RecordPtr = std::unique_ptr<s_color_dataset, RecordDeleter>;

/// A cleared record on the C heap, or null when memory runs out.
RecordPtr NewRecord() noexcept;

void SetDateTime(s_color_dataset& dset, std::string_view stamp);

/// Gives a record without attributes copies of `texts`; a null entry stays null.
void CopyAttributes(s_color_dataset& dset, std::span<const char* const> texts);

// A record's arrays, as far as they exist.

inline std::span<char*> Attributes(const s_color_dataset& dset)
{
    return View(dset.attributes, dset.attributes_dimension_1_size);
}

inline std::span<float> OriginalMaxima(const s_color_dataset& dset)
{
    return View(dset.origmax, dset.origmax_dimension_1_size);
}

inline std::span<float> CurrentMaxima(const s_color_dataset& dset)
{
    return View(dset.currentmax, dset.currentmax_dimension_1_size);
}

inline std::span<int32_t> SampleCounts(const s_color_dataset& dset)
{
    return View(dset.numSamplesPerSet, dset.numSamplesPerSet_dimension_1_size);
}

inline std::span<float> Data(const s_color_dataset& dset)
{
    return View(dset.data, dset.data_dimension_1_size);
}

inline std::span<int32_t> PointCounts(const s_color_dataset& dset)
{
    return View(dset.numCusSplinePointsPerSet, dset.numCusSplinePointsPerSet_dimension_1_size);
}

inline std::span<float> PointFloats(const s_color_dataset& dset)
{
    return View(dset.cusSplinePoints, dset.cusSplinePoints_dimension_1_size);
}

/// Cuts up to `count` elements off the front of `rest`.
template <typename T>
std::span<T> TakeUpTo(std::span<T>& rest, std::size_t count)
{
    const auto taken = rest.first(std::min(count, rest.size()));
    rest = rest.subspan(taken.size());
    return taken;
}

} // namespace corvelle
