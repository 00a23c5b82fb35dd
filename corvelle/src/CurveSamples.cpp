/*
 * Moves samples between plain arrays and sets of curves, as bytes, 16-bit words or floats. Setting
 * converts each sample to table units and refreshes the identity flag. Copying out usually
 * resamples the source into temporary tables of the requested length, which lets function curves
 * be exported as well, and then rounds and clamps for integer arrays. Arrays are packed curve
 * after curve, with `length` samples in each.
 */
#include "CurveSupport.h"

#include <cmath>
#include <limits>

using namespace corvelle;

namespace
{

/// 255 times this is 65535.
constexpr float ByteToWord = 257;

// Takes a table it does not need so that SetValues can call all three overloads alike.
float ToValue(uint8_t sample, const CurveTable&)
{
    return sample;
}

// Words are brought to the byte range: 65535 becomes 255, whatever the table's scale factor.
float ToValue(uint16_t sample, const CurveTable&)
{
    return static_cast<float>(sample) / ByteToWord;
}

// Floats are fractions of the scale factor, so 1 becomes the factor itself.
float ToValue(float sample, const CurveTable& table)
{
    return sample * table.curve.scaleFactor;
}

/// Integers are rounded and clamped to their range.
template <typename Sample>
Sample ToSample(double value)
{
    // For bytes, 127.6 becomes 128, 300 becomes 255, and negative numbers and NaN become 0.
    // Clamping has to precede the cast, which is undefined for values outside the integer's range.
    if constexpr (std::is_integral_v<Sample>)
        value = value > 0 ? std::min<double>(value + 0.5, std::numeric_limits<Sample>::max()) : 0;
    return static_cast<Sample>(value);
}

/// Sets the table's first values; the rest stay.
template <typename Sample>
void SetValues(CurveTable& table, const Sample* samples, int length)
{
    bool atPositions = true;
    for (int j = 0; j < std::min(length, table.length); ++j)
    {
        table.values[j] = ToValue(samples[j], table);
        atPositions = atPositions && std::trunc(table.values[j] + 0.5) == j;
    }
    // The positions were checked only for the entries just set, whereas IsNearlyStraight covers
    // the whole table, including the ones that stayed.
    table.curve.isIdentity = atPositions && IsNearlyStraight(table);
}

template <typename Sample>
int SetFromSamples(Curves* curves, const Sample* samples, int count, int length)
{
    const char* caller = std::is_integral_v<Sample> ? "CurvesSetFromArray" : "CurvesSetFromArrayFloats";
    if (!AreTables(curves))
        return REFUSE("CurvesSetFromArray(): Argument is not a table.\n");
    if (!samples || count < 0 || length < 0)
        return REFUSE("%s(): There is no such array.\n", caller);
    // Only the first table's length is compared here. SetValues limits itself to each table's own
    // length, so a shorter table later in the set is not overrun.
    if (curves->numCurves > 0 && length > TableAt(*curves, 0).length)
        return REFUSE("%s(): Could not copy from array of greater size.\n", caller);
    if (count > curves->numCurves)
        traceCURVES(CVL_TRACE_NOTICE, "%s(): Warning; Trimming number curves to %d.\n", caller,
                    curves->numCurves);

    // The step is the caller's `length`, not the table's, because it describes the layout of the
    // array.
    for (int i = 0; i < std::min(count, curves->numCurves); ++i, samples += length)
        SetValues(TableAt(*curves, i), samples, length);
    return 0;
}

/// Makes `tables` the curves of `source` at `length` even inputs.
bool Resample(const Curves* source, int length, Curves& tables)
{
    // The new tables start out straight, so running them through `source` samples it at even
    // inputs. Length 5 at a scale factor of 255 gives inputs 0, 63.75, 127.5, 191.25 and 255. The
    // first curve's scale factor serves for the whole set.
    return IsComplete(source) && source->numCurves > 0 &&
           CurvesCreateTables(&tables, source->numCurves, length, nullptr, source->curves[0]->scaleFactor) ==
               0 &&
           CurvesConcatenate(&tables, source) == 0;
}

// Returns the place after the last sample written, from which WriteTables continues with the next
// curve.
template <typename Sample>
Sample* WriteTable(const CurveTable& table, Sample* samples, double factor = 1)
{
    for (const float value : TableValues(table))
        *samples++ = ToSample<Sample>(value * factor);
    return samples;
}

template <typename Sample>
int WriteTables(const Curves& tables, Sample* samples, int count, double factor = 1)
{
    if (!samples)
        return REFUSE("CurvesCopyToArray(): There is no such array.\n");
    if (count > tables.numCurves)
        traceCURVES(
            CVL_TRACE_NOTICE,
            "CurvesCopyToArray(): Warning; asking to copy more than size of curves. Triming to size.\n");
    for (int i = 0; i < std::min(count, tables.numCurves); ++i)
        samples = WriteTable(TableAt(tables, i), samples, factor);
    return 0;
}

// Works on temporary tables, so the source curves keep their length and values.
template <typename Sample>
int WriteResampled(const Curves* curves, Sample* samples, int count, int length, double factor = 1)
{
    ScopedCurves tables;
    if (!Resample(curves, length, tables))
        return REFUSE("CurvesCopyToArray(): Could not create temporary curves.\n");
    return WriteTables(tables, samples, count, factor);
}

// True when the first curve already spans the 16-bit range, in which case its values need no
// widening.
bool HasWordScale(const Curves* curves)
{
    return IsComplete(curves) && curves->numCurves > 0 && curves->curves[0]->scaleFactor + 0.5 > UINT16_MAX;
}

bool AreTablesOfLength(const Curves* curves, int length)
{
    bool same = AreTables(curves);
    for (int i = 0; same && i < curves->numCurves; ++i)
        same = TableAt(*curves, i).length == length;
    return same;
}

} // namespace

int CurvesSetFromArray(Curves* curves, const uint8_t* samples, int count, int length)
{
    return SetFromSamples(curves, samples, count, length);
}

int CurvesSetFromArray16(Curves* curves, const uint16_t* samples, int count, int length)
{
    return SetFromSamples(curves, samples, count, length);
}

int CurvesSetFromArrayFloats(Curves* curves, const float* samples, int count, int length)
{
    return SetFromSamples(curves, samples, count, length);
}

int CurvesSetBlackFromArray(Curves* curves, const uint8_t* samples, int length)
{
    if (!AreTables(curves))
        return REFUSE("CurvesSetBlackFromArray(): Argument is not a table.\n");
    if (curves->numCurves <= BlackChannel)
        return REFUSE("CurvesSetBlackFromArray(): Argument is not a CMYK array of curves.\n");
    if (!samples || length < 0)
        return REFUSE("CurvesSetBlackFromArray(): There is no such array.\n");

    // Input that is too long is trimmed by SetValues here, while CurvesSetFromArray refuses it.
    CurveTable& black = TableAt(*curves, BlackChannel);
    if (length > black.length)
        traceCURVES(CVL_TRACE_NOTICE,
                    "CurvesSetBlackFromArray(): Size of input data larger than destination curve. Trimming "
                    "to latter at: %d.\n",
                    black.length);
    SetValues(black, samples, length);
    return 0;
}

int CurvesCopyToArray(const Curves* curves, uint8_t* samples, int count, int length)
{
    return WriteResampled(curves, samples, count, length);
}

int CurvesCopyToArray16(const Curves* curves, uint16_t* samples, int count, int length)
{
    // Curves on a smaller scale are widened by 257, so 128 is written as 32896. A null or
    // incomplete set also comes this way and is refused by Resample.
    if (!HasWordScale(curves))
        return WriteResampled(curves, samples, count, length, ByteToWord);
    // Tables that already have the wanted length are written directly, with no interpolation in
    // between.
    if (AreTablesOfLength(curves, length))
        return WriteTables(*curves, samples, count);
    return WriteResampled(curves, samples, count, length);
}

int CurvesCopyToArrayFloats(const Curves* curves, float* samples, int count, int length)
{
    return WriteResampled(curves, samples, count, length);
}

int CurvesCopyBlackToArray(const Curves* curves, uint8_t* samples, int length)
{
    if (!curves || curves->numCurves <= BlackChannel)
        return REFUSE("CurvesCopyBlackToArray(): Argument is not a CMYK array of curves.\n");
    if (!samples)
        return REFUSE("CurvesCopyBlackToArray(): There is no such array.\n");
    ScopedCurves tables;
    // The whole set is resampled although one curve is written, so the other curves must be
    // complete too.
    if (!Resample(curves, length, tables))
        return REFUSE("CurvesCopyBlackToArray(): Could not create temporary curves.\n");
    WriteTable(TableAt(tables, BlackChannel), samples);
    return 0;
}
