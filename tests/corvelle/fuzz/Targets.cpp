#include "Targets.h"

#include <corvelle/corvelle.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#define REQUIRE(promise) ((promise) ? void() : Broken(#promise))

namespace fuzz
{

namespace
{

constexpr int Channels = 4;
constexpr int Samples = 16;

[[noreturn]] void Broken(const char* promise)
{
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

/// An input behind a path, without touching the disk.
class MemoryFile
{
public:
    explicit MemoryFile(Input input) : m_descriptor(memfd_create("input", 0))
    {
        REQUIRE(write(m_descriptor, input.data(), input.size()) == std::ssize(input));
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_descriptor); }

    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

private:
    int m_descriptor;
};

void SampleCurves(DObj object)
{
    std::array<float, Channels * Samples> table{};
    DSETAPI_ComputeCustomCurves(object, Samples, table.data());
    REQUIRE(std::ranges::all_of(table, [](float value) { return value >= 0 && value <= 1; }));
}

void UseDataSet(DObj object)
{
    SampleCurves(object);
    REQUIRE(dset_show(object) == DSET_OK);
    dset_computeDensity(object, 1, 0.5f);

    std::array<float, Channels * Samples> table{};
    const CurveSize size{Channels, Samples};
    CreateTransferNoLinearization(object, object, table.data(), nullptr, &size);

    // The writer may refuse a text that the reader took; what it does write must load again.
    unsigned char* blob = nullptr;
    uint64_t length = 0;
    if (DSETAPI_DObjToMemBlob(object, &blob, &length) == DSET_OK)
        REQUIRE(DSETUTIL_dset_createDsetFromBuffer(object, blob, length) == DSET_OK);
    DSETAPI_FreeMemBlobCreatedFromDObj(&blob);

    RasterData settings;
    if (DSETAPI_GetDObjData(object, &settings) == DSET_OK)
        DSETAPI_SetDObjData(object, &settings);
}

} // namespace

void Blob(Input input)
{
    DObj object = nullptr;
    const int result = DSETAPI_MemBlobToDObj(input.data(), input.size(), &object);
    REQUIRE(result == DSET_OK || result == DSET_FAILED || result == DSET_BAD_DATA || result == DSET_ERROR);
    REQUIRE((result == DSET_OK) == (object != nullptr));
    if (object)
        UseDataSet(object);
    DSETAPI_DObjDestroy(&object);
}

void CurveText(Input input)
{
    DObj object = nullptr;
    REQUIRE(DSETAPI_DObjCreateNChannelCustomPoints(&object, Channels) == DSET_OK);
    DSETAPI_DObjRemoveColorwheelData(object);

    const int result = DSETAPI_DConvertFileToUpdateDSetCurve(MemoryFile(input).Path().c_str(), object);
    REQUIRE(result == 0 || (result == 1 && DSETAPI_DObjIsDefaultCurves(object) == 1));
    if (result == 0)
    {
        REQUIRE(dset_check(object) == DSET_OK);
        SampleCurves(object);
    }
    DSETAPI_DObjDestroy(&object);
}

void CurveFile(Input input)
{
    Curves curves;
    if (const int result = CurvesLoadCompression(&curves, MemoryFile(input).Path().c_str()))
    {
        REQUIRE(result == CURVES_REFUSED && curves.numCurves == 0);
        return;
    }

    std::array<uint16_t, CURVES_MAX * Samples> words{};
    std::array<char, 256> text{};
    CurvesExtendBlackChannel(&curves, 0.9f);
    CurvesModifyForAntialiasing(&curves);
    CurvesCopyToArray16(&curves, words.data(), CURVES_MAX, Samples);
    CurvesPrintToText(&curves, "Fuzzed", text.data(), text.size());
    REQUIRE(CurvesDestroy(&curves) == 0);
}

} // namespace fuzz
