#pragma once

#include "Record.h"

#include <optional>
#include <vector>

/// A record's custom points as values: read them, change them, store them.
namespace corvelle
{

struct Point
{
    float x;
    float y;
};

using Channel = std::vector<Point>;
using Channels = std::vector<Channel>;

/// (0, 0) and (1, 1).
Channel StraightChannel();
/// Five points on the diagonal.
Channel DefaultChannel();

/// The (x, y) floats of each channel; nothing when the counts do not fit the array.
std::optional<std::vector<std::span<float>>> ChannelFloats(const s_color_dataset& dset);

Channel ToChannel(std::span<const float> floats);

/// Throws when the counts do not fit the array.
Channels ReadChannels(const s_color_dataset& dset);

/// A caller's arrays as channels. Throws for a negative count or a missing array.
Channels ToChannels(const float* points, const unsigned* counts, int channels);

/// Channels laid out as a record holds them. Making this may throw; handing it over cannot.
class PackedChannels
{
public:
    explicit PackedChannels(const Channels& channels);
    void MoveTo(s_color_dataset& dset) noexcept;

private:
    HeapArray<int32_t> m_counts;
    HeapArray<float> m_floats;
};

/// Replaces the points and their counts, or throws and changes nothing.
void StoreChannels(s_color_dataset& dset, const Channels& channels);

/// Likewise, and gives the maxima the same length; new channels are switched on.
void StoreChannelsAndMaxima(s_color_dataset& dset, const Channels& channels);

} // namespace corvelle
