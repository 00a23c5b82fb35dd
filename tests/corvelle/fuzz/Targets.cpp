/*
 * Feeds arbitrary bytes to the library's readers and, when they are accepted, puts the result
 * through the operations a program would use. Each target returns whether its reader took the
 * input. Refusals are normal; a broken promise, such as a curve value outside 0 to 1, aborts the
 * process. Text and curve files are read by path, so their bytes are put in a memory file first.
 */
#include "Targets.h"

#include <corvelle/corvelle.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

// Unlike assert, this stays active when NDEBUG is defined. That matters because some conditions do
// the work themselves, such as the write and the copy below. Being an expression, it also fits
// under an if without braces.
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
    // The abort is what makes libFuzzer report a crash and keep the input.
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

    // Opening this path gives a new descriptor that reads from the start, although m_descriptor
    // stands at the end after the write. The path works only while the MemoryFile lives; a
    // temporary lasts until the call it is passed to has returned.
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

private:
    int m_descriptor;
};

void SampleCurves(DObj object)
{
    std::array<float, Channels * Samples> table{};
    DSETAPI_ComputeCustomCurves(object, Samples, table.data());
    // A NaN fails both comparisons, so it is caught as well.
    REQUIRE(std::ranges::all_of(table, [](float value) { return value >= 0 && value <= 1; }));
}

/// What a curve editor does to each channel, on a copy so that the record itself stays as it was read.
void EditCurves(DObj object)
{
    DObj copy = nullptr;
    REQUIRE(DSETAPI_DObjCopy(&copy, object) == DSET_OK);
    unsigned channels = 0;
    DSETAPI_GetDObjNumChannels(copy, &channels);
    for (int c = 0; c < std::min(static_cast<int>(channels), Channels); ++c)
    {
        unsigned index = 0;
        DSETAPI_FindClosestPoint(copy, c, &index, 0.5f, 0.5f, 0.04f);
        DSETAPI_AddSinglePoint(copy, c, &index, 0.3f, 0.4f, 0.005f);
        // Moves the point to both ends and to 0.0004, which is nearer to 0 than the tolerance of
        // 0.005. A move may be refused, so the results are not checked.
        for (const float x : {0.0f, 0.6f, 1.0f, 0.0004f, 0.2f})
            DSETAPI_ModifyPoint(copy, c, &index, x, 0.7f, 0.005f);
        DSETAPI_RemoveSinglePoint(copy, c, 1);
        float output = 0;
        DSETAPI_DObjComputeOutput(copy, c, &output, Channels, 0.5f);
    }
    SampleCurves(copy);
    DSETAPI_DObjInvertCMYRGB(copy);
    int equal = 0;
    DSETAPI_DObjCompare(object, copy, &equal);

    char** names = nullptr;
    unsigned count = 0;
    if (DSETAPI_GetDObjSeparationNames(copy, &names, &count) == DSET_OK)
    {
        // Swaps the pointers within the list, so DSETAPI_FreeList still gets the same strings, in
        // another order.
        std::reverse(names, names + count);
        dset_reorderCustomPlates(copy, names, count);
        DSETAPI_FreeList(&names, count);
    }
    DSETAPI_ChangeNumChannels(copy, static_cast<int>(channels) + 2);
    SampleCurves(copy);
    DSETAPI_DObjDestroy(&copy);
}

void UseDataSet(DObj object)
{
    SampleCurves(object);
    EditCurves(object);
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
    // The settings are written back only after a successful read, since the record has no values
    // before it.
    if (DSETAPI_GetDObjData(object, &settings) == DSET_OK)
        DSETAPI_SetDObjData(object, &settings);
}

} // namespace

bool Blob(Input input)
{
    DObj object = nullptr;
    const int result = DSETAPI_MemBlobToDObj(input.data(), input.size(), &object);
    REQUIRE(result == DSET_OK || result == DSET_FAILED || result == DSET_BAD_DATA || result == DSET_ERROR);
    // A refused blob must leave no object behind, and an accepted one must provide it.
    REQUIRE((result == DSET_OK) == (object != nullptr));
    if (object)
        UseDataSet(object);
    DSETAPI_DObjDestroy(&object);
    return result == DSET_OK;
}

bool CurveText(Input input)
{
    DObj object = nullptr;
    REQUIRE(DSETAPI_DObjCreateNChannelCustomPoints(&object, Channels) == DSET_OK);
    DSETAPI_DObjRemoveColorwheelData(object);

    const int result = DSETAPI_DConvertFileToUpdateDSetCurve(MemoryFile(input).Path().c_str(), object);
    // A refused text must leave the default curves the object was created with, which shows that a
    // failed import changes nothing.
    REQUIRE(result == 0 || (result == 1 && DSETAPI_DObjIsDefaultCurves(object) == 1));
    if (result == 0)
    {
        REQUIRE(dset_check(object) == DSET_OK);
        SampleCurves(object);
        EditCurves(object);
    }
    DSETAPI_DObjDestroy(&object);
    return result == 0;
}

bool CurveFile(Input input)
{
    Curves curves;
    if (const int result = CurvesLoadCompression(&curves, MemoryFile(input).Path().c_str()))
    {
        // After a refusal the record must hold no curves, so this path returns without
        // CurvesDestroy.
        REQUIRE(result == CURVES_REFUSED && curves.numCurves == 0);
        return false;
    }

    std::array<uint16_t, CURVES_MAX * Samples> words{};
    std::array<char, 256> text{};
    CurvesExtendBlackChannel(&curves, 0.9f);
    CurvesModifyForAntialiasing(&curves);
    CurvesCopyToArray16(&curves, words.data(), CURVES_MAX, Samples);
    // The buffer is small and its size is passed along, so longer text has to be cut to fit.
    CurvesPrintToText(&curves, "Fuzzed", text.data(), text.size());
    REQUIRE(CurvesDestroy(&curves) == 0);
    return true;
}

} // namespace fuzz
