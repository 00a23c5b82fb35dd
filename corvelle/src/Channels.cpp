/*
 * Converts custom points between a record's flat arrays and lists of points that are easy to edit.
 * Reading cuts the float array into channels by the stored counts, and storing lays the channels
 * out again as counts and floats. New arrays are completed before the record is touched, so a
 * failed allocation leaves the old points in place.
 */
#include "Channels.h"

#include <stdexcept>

namespace corvelle
{

namespace
{

std::size_t FloatCount(const Channels& channels)
{
    std::size_t count = 0;
    for (const Channel& channel : channels)
        count += 2 * channel.size();
    return count;
}

} // namespace

Channel StraightChannel()
{
    return {{0, 0}, {1, 1}};
}

Channel DefaultChannel()
{
    return {{0, 0}, {0.1f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1, 1}};
}

std::optional<std::vector<std::span<float>>> ChannelFloats(const s_color_dataset& dset)
{
    // A view shorter or longer than the stored size means that the counts cannot be used as the
    // record states them.
    if (std::ssize(PointCounts(dset)) != dset.numCusSplinePointsPerSet_dimension_1_size)
        return std::nullopt;

    std::vector<std::span<float>> channels;
    auto rest = PointFloats(dset);
    for (const int32_t count : PointCounts(dset))
    {
        // Compares in points against what earlier channels left over. With 10 floats and counts 2
        // and 4, the first channel takes 4 floats, the other 6 hold only 3 points, and the result
        // is empty. Floats left after the last channel are accepted here; dset_check() wants an
        // exact match.
        if (count < 0 || std::cmp_greater(count, rest.size() / 2))
            return std::nullopt;
        channels.push_back(TakeUpTo(rest, std::size_t{2} * count));
    }
    return channels;
}

Channel ToChannel(std::span<const float> floats)
{
    Channel channel(floats.size() / 2);
    for (std::size_t i = 0; i < channel.size(); ++i)
        channel[i] = {floats[2 * i], floats[2 * i + 1]};
    return channel;
}

Channels ReadChannels(const s_color_dataset& dset)
{
    // value() throws when the counts do not fit, so no partial list is returned.
    const auto floats = ChannelFloats(dset).value();
    Channels channels(floats.size());
    std::ranges::transform(floats, channels.begin(), ToChannel);
    return channels;
}

Channels ToChannels(const float* points, const unsigned* counts, int channels)
{
    if (channels < 0 || (channels > 0 && !counts))
        throw std::invalid_argument("no point counts");

    Channels result;
    for (const unsigned count : View(counts, channels))
    {
        // The record stores counts as int32_t, so larger ones are refused before they are
        // narrowed. A null `points` is fine as long as every count is 0.
        if (count > INT32_MAX || (count > 0 && !points))
            throw std::invalid_argument("no such points");
        const auto floats = View(points, std::size_t{2} * count);
        result.push_back(ToChannel(floats));
        points += floats.size();
    }
    return result;
}

// Both arrays get their full size first, then are filled in channel order. Channels of 2 and 3
// points give the counts 2, 3 and 10 floats.
PackedChannels::PackedChannels(const Channels& channels)
    : m_counts(channels.size()), m_floats(FloatCount(channels))
{
    std::size_t next = 0;
    for (std::size_t c = 0; c < channels.size(); ++c)
    {
        m_counts[c] = static_cast<int32_t>(channels[c].size());
        for (const Point& point : channels[c])
        {
            m_floats[next++] = point.x;
            m_floats[next++] = point.y;
        }
    }
}

void PackedChannels::MoveTo(s_color_dataset& dset) noexcept
{
    m_counts.MoveTo(dset.numCusSplinePointsPerSet, dset.numCusSplinePointsPerSet_dimension_1_size);
    m_floats.MoveTo(dset.cusSplinePoints, dset.cusSplinePoints_dimension_1_size);
}

void StoreChannels(s_color_dataset& dset, const Channels& channels)
{
    PackedChannels(channels).MoveTo(dset);
}

void StoreChannelsAndMaxima(s_color_dataset& dset, const Channels& channels)
{
    // Existing maxima keep their values and added channels get 1: 0.8, 0.9 stored for three
    // channels becomes 0.8, 0.9, 1.
    HeapArray<float> original(OriginalMaxima(dset), channels.size(), 1);
    HeapArray<float> current(CurrentMaxima(dset), channels.size(), 1);
    // The last step that can throw, so it comes before the maxima are handed over; points and
    // maxima change together or not at all.
    StoreChannels(dset, channels);
    original.MoveTo(dset.origmax, dset.origmax_dimension_1_size);
    current.MoveTo(dset.currentmax, dset.currentmax_dimension_1_size);
}

} // namespace corvelle
