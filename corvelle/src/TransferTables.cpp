/*
 * Makes transfer curves from two data sets and copies curves between TransCurve records and float
 * tables that hold one run of samples per curve. CreateTransferNoLinearization converts both sets
 * to measurements, has MakeTransfer compute the curves and picks a conversion by the measurement
 * space. The conversions check the table, the sizes and the curve lengths before they write
 * anything.
 */
#include "Ramps.h"
#include "Report.h"
#include "Sampling.h"

#include <corvelle/dset_meas.h>
#include <corvelle/transfer.h>

using namespace corvelle;

namespace
{

// Ties the release to the scope, so every return from Calibrate frees both records. Copying is
// deleted because two copies would free the same storage.
struct ScopedMeasData : MeasData
{
    ScopedMeasData() { InitMeasData(this, 0, 0, 0, 0, 0, 0, 0); }
    ScopedMeasData(const ScopedMeasData&) = delete;
    ScopedMeasData& operator=(const ScopedMeasData&) = delete;
    ~ScopedMeasData() { FreeMeasData(this); }
};

// The TransCurve it is used on is a local variable, so this releases what the curve holds and not
// the object itself.
struct TransCurveFreer
{
    void operator()(TransCurve* transfer) const { FreeTransCurve(transfer); }
};

int Calibrate(TransCurve& transfer, const s_color_dataset* measuredSet, const s_color_dataset* targetSet,
              int n)
{
    ScopedMeasData measured;
    ScopedMeasData target;
    if (dset_toMeasData(&measured, measuredSet, 1) != DSET_OK ||
        dset_toMeasData(&target, targetSet, 1) != DSET_OK)
        return CVL_FAILED;
    // Matches the number of curves that MakeTransfer fills; ConvertTcurveToBuf later reads it to
    // tell real curves from missing ones.
    transfer.ncomp = std::min(measured.ncomp, target.ncomp);
    // With no maxima, an absolute calibration scales to the target's own goals, or to the measured
    // range when the goal type is relative.
    return MakeTransfer(&transfer, n, &target, &measured, nullptr, CVL_CAL_ABSOLUTE, 1, 0, 1);
}

bool AreUsable(const float* table, const TransCurve* transfer, const CurveSize* size)
{
    return table && transfer && size && size->numCurves >= 0 && size->numElements >= 2;
}

/// Whether the first `curves` transfer curves have a value for every sample of the table.
bool Cover(const TransCurve& transfer, int curves, const CurveSize& size)
{
    return curves <= CVL_MAX_COMPONENTS &&
           std::ranges::all_of(View(std::data(transfer.xy), curves),
                               [&](const XYPair& pair) { return PointsOf(pair) >= size.numElements; });
}

} // namespace

int16_t CreateTransferNoLinearization(const s_color_dataset* measured, const s_color_dataset* target,
                                      float* table, const void*, const CurveSize* size)
{
    TransCurve transfer;
    InitTransCurve(&transfer, 0);
    const std::unique_ptr<TransCurve, TransCurveFreer> release(&transfer);
    if (!size || Calibrate(transfer, measured, target, size->numElements) != CVL_OK)
        return FAIL(CVL_FAILED, "CreateTransfer: error making transfer\n");

    PrintTransCurve(&transfer, "Cal curve");
    const auto convert =
        measured->measSpace == DSET_MEAS_DENS_T_1 ? ConvertTcurveToBuf : ConvertTcurveToBufForPercPerc;
    if (convert(table, &transfer, size) != CVL_OK)
        return FAIL(CVL_FAILED, "CreateTransfer: error converting tcurve\n");
    return CVL_OK;
}

int16_t ConvertBufToTcurve(const float* table, const CurveSize* size, TransCurve* transfer)
{
    // The curves are written into storage the transfer already has, so it must hold numElements
    // points for each curve beforehand.
    if (!AreUsable(table, transfer, size) || !Cover(*transfer, size->numCurves, *size))
        return CVL_FAILED;
    for (int c = 0; c < size->numCurves; ++c)
        std::ranges::copy(CurveOf(table, *size, c), transfer->xy[c].y);
    return CVL_OK;
}

int16_t ConvertTcurveToBuf(float* table, const TransCurve* transfer, const CurveSize* size)
{
    if (!AreUsable(table, transfer, size) ||
        !Cover(*transfer, std::min<int>(transfer->ncomp, size->numCurves), *size))
        return CVL_FAILED;
    for (int c = 0; c < size->numCurves; ++c)
    {
        // A transfer of three components written to a table of four curves leaves the fourth as an
        // identity curve.
        if (c < transfer->ncomp)
            std::copy_n(transfer->xy[c].y, size->numElements, CurveOf(table, *size, c).begin());
        else
            FillIdentity(CurveOf(table, *size, c));
    }
    return CVL_OK;
}

int16_t ConvertTcurveToBufForPercPerc(float* table, const TransCurve* transfer, const CurveSize* size)
{
    if (!AreUsable(table, transfer, size))
        return CVL_FAILED;
    // The first component's curve serves all process colours. Table curves beyond those are not
    // touched, and a curve shorter than numElements leaves the tail of each run as it was.
    const auto values = ValuesOf(transfer->xy[0]);
    if (values.empty() || std::ssize(values) > size->numElements)
        return CVL_FAILED;
    for (int c = 0; c < std::min<int>(ProcessColours, size->numCurves); ++c)
        std::ranges::copy(values, CurveOf(table, *size, c).begin());
    return CVL_OK;
}
