/*
 * Adds, moves, finds and removes the points of a data set's channels. Each edit reads all channels
 * into vectors, changes one of them and stores the whole set back, and only then reports the
 * point's new position. The helpers rely on the points of a channel being in rising order of x,
 * and they place points so that this order holds. A tolerance decides when a new point takes over
 * a near one, and Drag uses a tenth of it to judge what lies on the path of a moved point.
 */
#include "Channels.h"

#include <corvelle/points.h>

#include <cmath>

using namespace corvelle;

namespace
{

constexpr int NoSuchPoint = 1;
// The starting value for a squared distance, so only points less than 100 away can be found.
constexpr float FarAway = 10000;

bool IsEnd(const Point& point)
{
    return point.x == 0 || point.x == 1;
}

// NaN fails every ordering comparison, so a point holding it could not be given a place in the
// order of x.
bool IsNumber(const Point& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The position of the first point at or after `x`, or the point count.
std::size_t FirstFrom(const Channel& points, float x)
{
    return std::ranges::find_if(points, [x](const Point& point) { return point.x >= x; }) - points.begin();
}

/// Lets a point within `tol` of the target take its place, and gives its position.
std::optional<std::size_t> ReplaceNearPoint(Channel& points, Point target, float tol)
{
    // With tol 0.05, a target at 0.5 and points at 0, 0.47, 0.49 and 1, the search starts at 0.47
    // and the loop goes on to 0.49, which is moved to 0.5. Moving 0.47 instead would put it behind
    // 0.49.
    std::size_t i = FirstFrom(points, target.x - tol);
    if (i == points.size() || points[i].x > target.x + tol)
        return std::nullopt;

    // Where several are that near, none may pass its neighbour.
    while (!IsEnd(points[i]) && i + 1 < points.size() && points[i + 1].x <= target.x)
        ++i;
    // An end point takes only the new y, so the curve keeps its ends at 0 and 1.
    points[i] = {IsEnd(points[i]) ? points[i].x : target.x, target.y};
    return i;
}

// Returning 1 for both later cases relies on the straight channel having two points: the last one
// is at position 1, and so is a point inserted between them.
std::size_t StartChannel(Channel& points, Point target, float tol)
{
    points = StraightChannel();
    if (target.x < tol)
    {
        points.front().y = target.y;
        return 0;
    }
    if (target.x > 1 - tol)
        points.back().y = target.y;
    else
        points.insert(points.begin() + 1, target);
    return 1;
}

std::size_t AddPoint(Channel& points, Point target, float tol)
{
    if (points.empty())
        return StartChannel(points, target, tol);
    if (const auto replaced = ReplaceNearPoint(points, target, tol))
        return *replaced;
    // Inserting before the first point that is not to the left of the target keeps x in order.
    const std::size_t i = FirstFrom(points, target.x);
    points.insert(points.begin() + i, target);
    return i;
}

/// Removes the points after position `i` for as long as `swallowed` holds.
template <typename Predicate>
void RemoveAfter(Channel& points, std::size_t i, Predicate swallowed)
{
    // Only an unbroken run is removed: the first point that is not swallowed ends it, whatever
    // follows.
    const auto first = points.begin() + i + 1;
    points.erase(first, std::find_if_not(first, points.end(), swallowed));
}

/// One step of dragging a point. Each move gives the point's new position in the channel.
class Drag
{
public:
    Drag(Channel& points, Point target, float tol)
        : m_points(points), m_target(target), m_tol(tol), m_eps(tol / 10)
    {
        // Snaps targets close to an end and clamps those beyond it. With tol 0.05, m_eps is 0.005,
        // so 0.003 becomes 0 and both 0.997 and 1.2 become 1.
        if (target.x < m_eps)
            m_target.x = 0;
        else if (target.x > 1 - m_eps)
            m_target.x = 1;
    }

    std::size_t Move(std::size_t i)
    {
        // Copied before any change, since the moves overwrite and erase points.
        const float from = m_points[i].x;
        if (i > 0 && i + 1 < m_points.size())
            return MoveInnerPoint(from);
        // An end point that is hardly moved sideways follows only in y. Beyond the tolerance it is
        // left behind and a separate point is dragged on.
        if (floatabs(m_target.x - from) < m_tol)
        {
            m_points[i].y = m_target.y;
            return i;
        }
        return i > 0 ? MoveLastPoint(from) : MoveFirstPoint(from);
    }

private:
    /// The first point on a path that starts at `x`. The point at 0 gives way only to a target at 0.
    std::size_t FirstOnPath(float x) const
    {
        const std::size_t i = FirstFrom(m_points, x - m_eps);
        return i == 0 && m_points[0].x == 0 && m_target.x > 0 ? 1 : i;
    }

    std::size_t MoveInnerPoint(float from)
    {
        // The first point on the path becomes the target and the rest of the path is cleared.
        // Dragging 0.3 to 0.6 among 0, 0.3, 0.5, 0.7 and 1 overwrites position 1 with 0.6, removes
        // 0.5 and keeps 0.7. The min keeps the position inside the channel.
        const std::size_t i = std::min(FirstOnPath(floatmin(m_target.x, from)), m_points.size() - 1);
        const float pathEnd = floatmax(m_target.x, from) + m_eps;
        m_points[i] = m_target;
        RemoveAfter(m_points, i, [&](const Point& point) {
            // The point at 1 is swallowed only when the target itself lands on 1 and so replaces
            // it.
            return point.x <= pathEnd && (point.x < 1 || m_target.x == 1);
        });
        return i;
    }

    // An end point that is dragged away stays where it is, and a new point goes on in its stead.

    std::size_t MoveLastPoint(float from)
    {
        // Dragging the last of 0, 0.5, 0.8 and 1 to 0.6 turns 0.8 into 0.6 and leaves the end at
        // 1. If no point but the last lies on the path, there is none to reuse and one is added.
        const std::size_t i = FirstOnPath(m_target.x);
        if (i + 1 >= m_points.size())
            return AddPoint(m_points, m_target, m_tol);
        m_points[i] = m_target;
        RemoveAfter(m_points, i, [&](const Point& point) { return point.x < from - m_eps; });
        return i;
    }

    std::size_t MoveFirstPoint(float from)
    {
        // Dragging the first of 0, 0.2, 0.5 and 1 to 0.3 removes 0.2 and then adds 0.3 behind the
        // untouched point at 0.
        const float pathEnd = floatmax(m_target.x, from) + m_eps;
        RemoveAfter(m_points, 0, [&](const Point& point) { return point.x <= pathEnd && point.x < 1; });
        return AddPoint(m_points, m_target, m_tol);
    }

    Channel& m_points;
    Point m_target;
    float m_tol;
    float m_eps;
};

/// How many points a channel has; 0 when there is no such channel.
int32_t PointCount(const s_color_dataset& dset, int channel)
{
    // A channel that does not exist counts as empty, so callers check the channel and the point
    // index with one comparison.
    const auto counts = PointCounts(dset);
    return channel >= 0 && channel < std::ssize(counts) ? counts[channel] : 0;
}

void SetIndex(unsigned* index, std::size_t position)
{
    if (index)
        *index = static_cast<unsigned>(position);
}

} // namespace

int DSETAPI_AddSinglePoint(DObj object, int channel, unsigned* index, float x, float y, float tol)
{
    if (!object || channel < 0 || !IsNumber({x, y}))
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        Channels channels = ReadChannels(*object);
        // The set grows to include the channel and never shrinks. Adding to channel 5 of a set
        // with three leaves channels 3 and 4 empty.
        channels.resize(std::max(channels.size(), static_cast<std::size_t>(channel) + 1));
        const std::size_t position = AddPoint(channels[channel], {x, y}, tol);
        StoreChannels(*object, channels);
        SetIndex(index, position);
        return DSET_OK;
    });
}

// Returns a truth value, not a DSET code: true when an existing point was near enough to take the
// target's place. Invalid input also gives false.
int NoNewPointNeeded(DObj object, int channel, unsigned* index, float x, float y, float tol)
{
    if (!object || PointCount(*object, channel) < 1 || !IsNumber({x, y}))
        return false;
    return Guarded(false, [&] {
        Channels channels = ReadChannels(*object);
        const auto position = ReplaceNearPoint(channels[channel], {x, y}, tol);
        if (!position)
            return false;
        StoreChannels(*object, channels);
        SetIndex(index, *position);
        return true;
    });
}

int DSETAPI_RemoveSinglePoint(DObj object, int channel, int index)
{
    // The point at position 0 cannot be removed, while the last one can.
    if (!object || index < 1 || index >= PointCount(*object, channel))
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        Channels channels = ReadChannels(*object);
        channels[channel].erase(channels[channel].begin() + index);
        StoreChannels(*object, channels);
        return DSET_OK;
    });
}

// The index is set to the nearest point found even when that lies outside the radius and the
// result is DSET_FAILED. Of equally near points the first wins.
int DSETAPI_FindClosestPoint(const s_color_dataset* object, int channel, unsigned* index, float x, float y,
                             float radius)
{
    if (!object)
        return DSET_FAILED;
    if (PointCount(*object, channel) < 1)
        return NoSuchPoint;
    return Guarded(DSET_FAILED, [&] {
        const Channel points = ToChannel(ChannelFloats(*object).value()[channel]);
        float nearest = FarAway;
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            const float dx = points[i].x - x;
            const float dy = points[i].y - y;
            if (const float squared = dx * dx + dy * dy; squared < nearest)
            {
                nearest = squared;
                SetIndex(index, i);
            }
        }
        // Both sides are squared, which saves the root: offsets of 0.03 and 0.04 give 0.0025,
        // within the 0.01 of radius 0.1. A point exactly on the radius is outside.
        return radius * radius > nearest ? DSET_OK : DSET_FAILED;
    });
}

// The index is both input and output. A drag can remove points in front of the moved one, so the
// caller must go on with the position written back.
int DSETAPI_ModifyPoint(DObj object, int channel, unsigned* index, float x, float y, float tol)
{
    if (!object || !index || !IsNumber({x, y}))
        return DSET_FAILED;
    // Compares the unsigned index with the signed count by value, without a conversion that could
    // change either.
    if (std::cmp_greater_equal(*index, PointCount(*object, channel)))
        return NoSuchPoint;
    return Guarded(DSET_FAILED, [&] {
        Channels channels = ReadChannels(*object);
        const std::size_t position = Drag(channels[channel], {x, y}, tol).Move(*index);
        StoreChannels(*object, channels);
        SetIndex(index, position);
        return DSET_OK;
    });
}

float floatabs(float value)
{
    return value > 0 ? value : -value;
}

// With NaN on either side, this and floatmin both return b.
float floatmax(float a, float b)
{
    return a > b ? a : b;
}

float floatmin(float a, float b)
{
    return b >= a ? a : b;
}
