#pragma once

#include "Heap.h"

#include <corvelle/measure.h>

#include <orvane/numeric/Vectors.h>

namespace corvelle
{

struct VectorDeleter
{
    void operator()(double* vector) const { freemem(vector); }
};

/// One of the host's vectors; null when it could not be allocated.
using Vector = std::unique_ptr<double[], VectorDeleter>;

/// The point count of a ramp or curve; 0 when it lacks its vectors.
template <typename Pair>
int PointsOf(const Pair& pair)
{
    return pair.x && pair.y ? std::max(pair.n, 0) : 0;
}

template <typename Pair>
std::span<double> ValuesOf(const Pair& pair)
{
    return View(pair.y, PointsOf(pair));
}

/// Whether the record has room for the components and repeats that it announces.
inline bool HasRoom(const MeasData* meas)
{
    return meas && meas->ncomp >= 0 && meas->ncomp <= CVL_MAX_COMPONENTS && meas->nreps >= 0 &&
           meas->ncomp * meas->nreps <= CVL_MAX_RAMPS;
}

/// The ramps of all repeats; none when the record has no room for them.
template <typename Record>
auto RampsOf(Record& meas)
{
    return View(std::data(meas.xym), HasRoom(&meas) ? meas.ncomp * meas.nreps : 0);
}

} // namespace corvelle
