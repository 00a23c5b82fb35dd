/*
 * Creates, fills and serialises the library's colour records. A record holds its curves flat: one
 * array with the number of points per channel, and one with all coordinates in turn as x, y.
 * SetCurves and SetDensities flatten curves into that form and CurvesOf takes them apart again, so
 * both arrays must always change together. The setters free what a field held before, so each
 * array or text in a record must be its own allocation from the malloc family.
 */
#include "server/managers/profiles/DataSet.h"

#include <corvelle/dset_io.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{

using Curves = DataSet::Curves;

// Its two points also tell AddGreyBalance which curves are still uncorrected.
const std::vector<DataSet::Point> StraightLine = {{0, 0}, {1, 1}};

/// The library frees a record's arrays with free().
template <class Element, class Count>
void ReplaceArray(Element*& field, Count& count, const std::vector<Element>& elements)
{
    // One element more than needed, as calloc may return null for a size of zero and an empty list
    // would then look like a lack of memory.
    auto* copy = static_cast<Element*>(std::calloc(elements.size() + 1, sizeof(Element)));
    if (!copy)
        throw std::bad_alloc();
    std::ranges::copy(elements, copy);
    // The old array goes only once the new one is complete, so a failed allocation leaves the
    // record as it was.
    std::free(field);
    field = copy;
    count = elements.size();
}

std::vector<int32_t> Counts(const Curves& curves)
{
    std::vector<int32_t> counts;
    for (const auto& curve : curves)
        counts.push_back(curve.size());
    return counts;
}

// Two floats per point: the line from (0, 0) to (1, 1) becomes 0, 0, 1, 1. The size stored with
// the array therefore counts floats, not points.
std::vector<float> Coordinates(const Curves& curves)
{
    std::vector<float> coordinates;
    for (const auto& curve : curves)
    {
        for (const auto [x, y] : curve)
            coordinates.insert(coordinates.end(), {x, y});
    }
    return coordinates;
}

/// The densities of tints from paper to solid, by the area that the dots cover.
Curves TypicalDensities()
{
    constexpr int steps = 20;
    constexpr double paper = 0.08;
    constexpr double solids[] = {1.58, 1.55, 1.52, 1.68};
    constexpr double lightScatter = 2.4;

    Curves densities;
    for (const double solid : solids)
    {
        // The Yule-Nielsen formula, with lightScatter as its n factor and densities measured from
        // the paper's. Tint 0 gives 0.08 and tint 1 the solid; for a solid of 1.58, absorbed is
        // about 0.763 and half tint gives about 0.58.
        const double absorbed = 1 - std::pow(10, (paper - solid) / lightScatter);
        auto& samples = densities.emplace_back();
        for (int step = 0; step <= steps; ++step)
        {
            const float tint = float(step) / steps;
            samples.push_back({tint, float(paper - lightScatter * std::log10(1 - tint * absorbed))});
        }
    }
    return densities;
}

bool IsDensityCurve(const std::vector<DataSet::Point>& samples)
{
    constexpr size_t fewestSamples = 5;
    constexpr float highestDensity = 4;
    // Tints must rise strictly, while neighbouring densities may be equal but not fall.
    const auto fails = [](const auto& a, const auto& b) { return b.x <= a.x || b.y < a.y; };
    // The size is tested first, since front() and back() need a sample.
    return samples.size() >= fewestSamples && samples.front().x == 0 && samples.back().x == 1 &&
           samples.front().y >= 0 && samples.back().y > samples.front().y &&
           samples.back().y <= highestDensity && std::ranges::adjacent_find(samples, fails) == samples.end();
}

} // namespace

DataSet DataSet::Cleared()
{
    s_color_dataset* created = nullptr;
    if (DSET_create(&created) != 0)
        throw std::bad_alloc();
    DataSet set;
    set.m_set.reset(created);
    return set;
}

// Bytes that the library cannot load give an empty DataSet, which tests as false.
DataSet DataSet::FromBlob(std::string_view bytes)
{
    DataSet set = Cleared();
    const bool loaded = DSETUTIL_dset_createDsetFromBuffer(set.Get(), bytes.data(), bytes.size()) == 0;
    return loaded ? std::move(set) : DataSet();
}

DataSet DataSet::Standard(const std::array<float, 3>& paperWhite)
{
    DataSet owner = Cleared();
    s_color_dataset& set = *owner.Get();
    set.dataType = DSET_TYPE_MEAS;
    set.dataStyle = DSET_STYLE_SET;
    set.sourceSpace = DSET_SOURCE_CMYK;
    set.measSpace = DSET_MEAS_DENS_T_1;
    set.measScale = DSET_SCALE_ABSOLUTE;
    set.splineMethod = DSET_SPLINE_QEL_1;
    // The record takes the white point on a scale of 100, so 0.9 becomes 90.
    std::ranges::transform(paperWhite, set.whitePoint, [](float value) { return value * 100; });
    SetDensities(set, TypicalDensities());
    StraightenCurves(set);
    return owner;
}

std::optional<std::string> BlobOf(const s_color_dataset* set)
{
    unsigned char* bytes = nullptr;
    uint64_t length = 0;
    if (!set || DSETUTIL_dset_createBufferFromDset(set, &bytes, &length) != 0)
        return std::nullopt;
    // Copied before the library's buffer is destroyed on the next line.
    std::string blob(bytes, bytes + length);
    DSETUTIL_destroyBufferCreatedFromDset(&bytes);
    // The bytes are returned only if they load again.
    return DataSet::FromBlob(blob) ? std::optional(std::move(blob)) : std::nullopt;
}

Curves CurvesOf(const s_color_dataset& set)
{
    // A negative count is treated as no channels.
    Curves curves(std::max(set.numCusSplinePointsPerSet_dimension_1_size, 0));
    size_t next = 0;
    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        // Stops at the end of the coordinates even if the counts promise more: a count of 3 with 4
        // floats gives two points. The position runs on from channel to channel.
        for (int point = 0; point < set.numCusSplinePointsPerSet[channel] &&
                            next + 2 <= set.cusSplinePoints_dimension_1_size;
             ++point, next += 2)
            curves[channel].push_back({set.cusSplinePoints[next], set.cusSplinePoints[next + 1]});
    }
    return curves;
}

void SetCurves(s_color_dataset& set, const Curves& curves)
{
    ReplaceArray(set.numCusSplinePointsPerSet, set.numCusSplinePointsPerSet_dimension_1_size, Counts(curves));
    ReplaceArray(set.cusSplinePoints, set.cusSplinePoints_dimension_1_size, Coordinates(curves));
}

void StraightenCurves(s_color_dataset& set)
{
    SetCurves(set, Curves(DataSet::ProcessChannels, StraightLine));
}

// Each curve needs at least one sample. Its last one is taken as the maximum, which holds for
// curves that do not fall.
void SetDensities(s_color_dataset& set, const Curves& densities)
{
    std::vector<float> maxima;
    for (const auto& samples : densities)
        maxima.push_back(samples.back().y);

    set.numRepeats = set.numSourceComponents = set.numMeasComponents = 1;
    set.numSetsPerRepeat = densities.size();
    ReplaceArray(set.numSamplesPerSet, set.numSamplesPerSet_dimension_1_size, Counts(densities));
    ReplaceArray(set.data, set.data_dimension_1_size, Coordinates(densities));
    // Both fields get the same values but separate copies, as each is freed on its own.
    ReplaceArray(set.origmax, set.origmax_dimension_1_size, maxima);
    ReplaceArray(set.currentmax, set.currentmax_dimension_1_size, maxima);
}

void SetFirstAttribute(s_color_dataset& set, const std::string& text)
{
    // A record without attributes gets a single null slot, which ReplaceText can free and fill;
    // existing attributes after the first are kept.
    if (set.attributes_dimension_1_size < 1)
        ReplaceArray<char*>(set.attributes, set.attributes_dimension_1_size, {nullptr});
    ReplaceText(set.attributes[0], text.c_str());
}

void ReplaceText(char*& field, const char* text)
{
    // Copied before the old text is freed, so the new text may be the field's own. Null empties
    // the field.
    char* copy = text ? strdup(text) : nullptr;
    std::free(field);
    field = copy;
}

void AddGreyBalance(s_color_dataset& set)
{
    // The simulated press prints its greys a little warm, most of all in the midtones.
    constexpr float corrections[DataSet::ProcessChannels] = {0.04f, -0.025f, -0.035f, 0};
    constexpr float refinement = 0.25f;
    const std::vector<DataSet::Point> quarterTones = {
        {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}};

    // Existing curves are built upon only if the comment carries the mark; otherwise the
    // correction starts from straight lines. This function does not set the mark, so the caller
    // has to.
    const bool marked = set.comments && std::strcmp(set.comments, DataSet::GreyBalanceMark) == 0;
    Curves curves = marked ? CurvesOf(set) : Curves();
    curves.resize(DataSet::ProcessChannels, StraightLine);
    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        auto& points = curves[channel];
        // More than two points mean that an earlier correction is in place, which now gets a
        // quarter of the step.
        const bool refining = points.size() > StraightLine.size();
        if (corrections[channel] == 0)
            continue;
        if (!refining)
            points = quarterTones;
        // The factor 4x(1 - x) is 1 at the middle and 0 at both ends, so paper and solid stay put.
        // In the first channel 0.5 becomes 0.54 the first time and 0.55 after one refinement; 0.25
        // becomes 0.28.
        for (auto& [x, y] : points)
            y = std::clamp(y + corrections[channel] * (refining ? refinement : 1) * 4 * x * (1 - x), 0.0f,
                           1.0f);
    }
    SetCurves(set, curves);
}

std::optional<Curves> ParseTarget(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    // The first line must be the exact header; a carriage return at its end is ignored.
    if (!std::getline(lines, line) || line.substr(0, line.find('\r')) != "HALVO_TARGET 1")
        return std::nullopt;

    Curves densities(DataSet::ProcessChannels);
    while (std::getline(lines, line))
    {
        std::istringstream row(line.substr(0, line.find('#')));
        // Numbers use a decimal point whatever the program's locale.
        row.imbue(std::locale::classic());
        if ((row >> std::ws).eof())
            continue;

        float percent = 0;
        row >> percent;
        // Each row is a percentage and then one density per channel: 50 as the first number puts x
        // at 0.5 in every curve.
        for (auto& samples : densities)
            row >> samples.emplace_back(percent / 100, 0.0f).y;
        // A row with too few numbers, or with anything left over, refuses the whole text.
        if (std::string more; !row || row >> more)
            return std::nullopt;
    }
    // Rows must run in rising order from 0 to 100 percent, at least five of them, or there is no
    // result.
    return std::ranges::all_of(densities, IsDensityCurve) ? std::optional(densities) : std::nullopt;
}
