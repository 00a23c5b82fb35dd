/*
 * Manages the life of measured ramps and transfer curves, whose x and y vectors are owned by the
 * pair that holds them. Initialising gives null vectors, setting puts copies of the caller's
 * values in place, and freeing releases them and marks the counts with -1. Initialising must come
 * first, because setting and freeing both release the pointers they find. The structures
 * themselves stay with the caller. Both setters share ReplaceVectors().
 */
#include "Ramps.h"
#include "Report.h"

using namespace corvelle;

namespace
{

constexpr int16_t Released = -1;
constexpr double NotSet = -1.0;
// A ramp whose largest value is not above this is left as it is, which keeps zero out of the
// division.
constexpr double LeastScale = 1e-5;

template <typename Pair>
void ReleaseVectors(Pair& pair)
{
    // Nulling the pointers leaves no stale ones for a later release.
    freemem(std::exchange(pair.x, nullptr));
    freemem(std::exchange(pair.y, nullptr));
    pair.n = 0;
}

/// Copies before it releases, so `x` and `y` may be the pair's own. A failure leaves the pair empty.
template <typename Pair>
int16_t ReplaceVectors(Pair& pair, const double* x, const double* y, int n, const char* caller)
{
    Vector newX(fgetmem(n));
    Vector newY(fgetmem(n));
    if (!newX || !newY)
    {
        ReleaseVectors(pair);
        return FAIL(CVL_NO_STORAGE, "%s can't allocate %s\n", caller, newX ? "xyp->y" : "xyp->x");
    }
    std::copy_n(x, n, newX.get());
    std::copy_n(y, n, newY.get());
    ReleaseVectors(pair);
    pair.x = newX.release();
    pair.y = newY.release();
    pair.n = n;
    return CVL_OK;
}

} // namespace

int16_t SetMeasDataInfo(MeasData* meas, int16_t vers, int16_t instr, int16_t meastype, int16_t white,
                        int16_t goaltype, int16_t ncomp, int16_t nreps)
{
    if (!meas)
        return CVL_NO_STORAGE;
    meas->vers = vers;
    meas->date[0] = meas->time[0] = '\0';
    meas->instr = instr;
    meas->meastype = meastype;
    meas->white = white;
    meas->goaltype = goaltype;
    meas->ncomp = ncomp;
    std::ranges::fill(meas->maxgoals, NotSet);
    meas->nreps = nreps;
    return CVL_OK;
}

int16_t InitMeasData(MeasData* meas, int16_t vers, int16_t instr, int16_t meastype, int16_t white,
                     int16_t goaltype, int16_t ncomp, int16_t nreps)
{
    if (const int16_t error = SetMeasDataInfo(meas, vers, instr, meastype, white, goaltype, ncomp, nreps))
        return error;
    // Overwrites the ramps' pointers without freeing them, so a filled MeasData has to go through
    // FreeMeasData() first.
    for (XYMPair& ramp : meas->xym)
        if (const int16_t error = InitXYMPair(&ramp))
            return FAIL(error, "InitMeasData: InitXYMPair acerr=%d\n", error);
    return CVL_OK;
}

int16_t FreeMeasData(MeasData* meas)
{
    if (!meas)
        return CVL_NO_STORAGE;
    meas->vers = meas->instr = meas->meastype = meas->white = Released;
    meas->goaltype = meas->ncomp = meas->nreps = Released;
    meas->date[0] = meas->time[0] = '\0';
    for (XYMPair& ramp : meas->xym)
        FreeXYMPair(&ramp);
    return CVL_OK;
}

int16_t SetMeasDataVec(MeasData* meas, const double* x, const double* y, int n, int position, int normalise)
{
    if (n < 1)
        return CVL_TOO_FEW;
    if (!meas || !x || !y || position < 0 || position >= CVL_MAX_RAMPS)
        return CVL_NO_STORAGE;

    XYMPair& ramp = meas->xym[position];
    // Set first, so that a failed replacement leaves no old maximum beside an empty ramp.
    ramp.ymax = NotSet;
    if (const int16_t error = ReplaceVectors(ramp, x, y, n, "SetMeasDataVec"))
        return error;
    // n is at least 1 here, so there is a largest value. It stays in ymax after normalising: 0,
    // 0.5, 2 become 0, 0.25, 1 with ymax 2.
    ramp.ymax = std::ranges::max(ValuesOf(ramp));
    if (normalise == 1 && ramp.ymax > LeastScale)
        for (double& value : ValuesOf(ramp))
            value /= ramp.ymax;
    return CVL_OK;
}

int16_t InitXYMPair(XYMPair* ramp)
{
    if (!ramp)
        return CVL_NO_STORAGE;
    *ramp = {0, NotSet, nullptr, nullptr};
    return CVL_OK;
}

int16_t FreeXYMPair(XYMPair* ramp)
{
    if (!ramp)
        return CVL_NO_STORAGE;
    ReleaseVectors(*ramp);
    // Comes after ReleaseVectors(), which sets n to 0; -1 tells a freed ramp from an empty one.
    ramp->n = Released;
    ramp->ymax = NotSet;
    return CVL_OK;
}

int16_t InitXYPair(XYPair* pair)
{
    if (!pair)
        return CVL_NO_STORAGE;
    *pair = {};
    return CVL_OK;
}

int16_t FreeXYPair(XYPair* pair)
{
    if (!pair)
        return CVL_NO_STORAGE;
    ReleaseVectors(*pair);
    pair->n = Released;
    return CVL_OK;
}

int16_t InitTransCurve(TransCurve* transfer, int16_t ncomp)
{
    if (!transfer)
        return CVL_NO_STORAGE;
    *transfer = {ncomp, {}};
    return CVL_OK;
}

int16_t FreeTransCurve(TransCurve* transfer)
{
    if (!transfer)
        return CVL_NO_STORAGE;
    transfer->ncomp = Released;
    for (XYPair& pair : transfer->xy)
        FreeXYPair(&pair);
    return CVL_OK;
}

int16_t SetTransCurveVec(TransCurve* transfer, const double* x, const double* y, int n, int position)
{
    // Tested before the pointers, so a count below 1 gives CVL_TOO_FEW even with null ones.
    if (n < 1)
        return CVL_TOO_FEW;
    if (!transfer || !x || !y || position < 0 || position >= CVL_MAX_COMPONENTS)
        return CVL_NO_STORAGE;

    ctrace(CVL_TRACE_DETAIL, "SetTransCurveVec: about to free\n");
    // Kept in a variable so that the second trace line is written after a failure too.
    const int16_t result = ReplaceVectors(transfer->xy[position], x, y, n, "SetTransCurveVec");
    ctrace(CVL_TRACE_DETAIL, "SetTransCurveVec: freed\n");
    return result;
}
