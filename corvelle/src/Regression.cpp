/*
 * Smooths a curve by local least squares: for each point it sums the weighted neighbours in a
 * window and reads the fitted line or parabola at that point. RegressionSmoothing checks the
 * settings, may split off a flat toe, then walks the points in order, because a monotone output
 * depends on the one before it. The start of the curve may be flattened afterwards. DataSmoothing
 * wraps this for doubles, replacing y with the result. line_fit and parabola_fit solve the sums
 * that Sums gathers.
 */
#include "Heap.h"
#include "Report.h"

#include <corvelle/filters.h>

#include <cmath>
#include <limits>

using namespace corvelle;

namespace
{

constexpr int FewestPoints = 3;
constexpr int Biweight = 2;
constexpr int HighestWeightPower = 3;
constexpr float Parabolas = 2;
constexpr double MonotoneStep = 1e-5;
constexpr int MeansForStart = 5;

constexpr double ToeRise = 0.05;
constexpr int ToeFitPoints = 9;
constexpr int ShortestToe = 2;

constexpr float ShareOfPointsInWindow = 0.3333f;
constexpr int16_t SmoothingFailed = 1;

double NonZero(double divisor)
{
    // Only an exact zero is replaced. When all x in a window coincide, the slope's numerator is
    // zero too, so the line becomes flat at the weighted mean.
    return divisor == 0 ? 1 : divisor;
}

/// Weighted sums over some points, and the curves that fit them.
struct Sums
{
    double w = 0, x = 0, x2 = 0, x3 = 0, x4 = 0, y = 0, xy = 0, x2y = 0;

    void Add(double px, double py, double weight)
    {
        const double square = px * px;
        w += weight;
        x += weight * px;
        x2 += weight * square;
        x3 += weight * square * px;
        x4 += weight * square * square;
        y += weight * py;
        xy += weight * px * py;
        x2y += weight * square * py;
    }

    double LineAt(double px) const
    {
        double a = 0, b = 0;
        line_fit(&a, &b, w, x, x2, y, xy);
        return a * px + b;
    }

    double ParabolaAt(double px) const
    {
        double a = 0, b = 0, c = 0;
        parabola_fit(&a, &b, &c, w, x, x2, x3, x4, y, xy, x2y);
        return (a * px + b) * px + c;
    }
};

double Weight(double distance, int power)
{
    if (power == 0)
        return 1;
    // Powers 1, 2 and 3 give (1 - d), (1 - d^2)^2 and (1 - d^4)^4. At distance 0.5, power 2 gives
    // 0.75^2 = 0.5625. Distances are capped at 1, where the weight is 0.
    const int exponent = 1 << (power - 1);
    return std::pow(1 - std::pow(std::min(distance, 1.0), exponent), exponent);
}

/// Points in rising x order. Those before the toe, the flat start, are fitted apart from the rest.
struct Series
{
    const float* x;
    const float* y;
    int n;
    int toe = 0;

    /// Where the parabola through the first rising points comes down to the first value.
    int FindToe(int offset) const
    {
        // The first point more than ToeRise above y[0]. A curve that never rises that far is
        // fitted from its first point.
        const int found = std::find_if(y, y + n, [&](float value) { return value - y[0] > ToeRise; }) - y;
        int i = found < n ? found : 0;
        if (n - i <= ToeFitPoints)
            return 0;

        Sums sums;
        for (int j = i; j < i + ToeFitPoints; ++j)
            sums.Add(x[j], y[j], 1);
        // Steps back from the first risen point while the fitted parabola is still above the first
        // value.
        while (i > 0 && sums.ParabolaAt(x[i]) > y[0])
            --i;
        // The offset comes from the caller, so the sum is made in 64 bits to avoid overflow.
        // Offset 3 with i = 5 gives a toe of 8 points; offset -4 gives 1, which is too short and
        // means no toe.
        const int64_t shifted = int64_t{offset} + i;
        return shifted < ShortestToe ? 0 : static_cast<int>(std::min<int64_t>(shifted, n));
    }

    /// The sums over the window around point `i`, with x measured from that point for accuracy.
    Sums Window(int i, int span, int weightPower) const
    {
        // A window stays on its own side of the toe, so the flat start and the rise do not pull on
        // each other.
        const int begin = i < toe ? 0 : toe;
        const int end = i < toe ? toe : n;
        const int width = std::min(span, end - begin);
        // Near an end the window shifts inwards and keeps its width. With 10 points, no toe and
        // span 5, point 0 uses points 0 to 4 and point 9 uses 5 to 9.
        const int lo = std::clamp(i - span / 2, begin, end - width);
        const int hi = lo + width - 1;

        // The farther edge has distance 1, and so no weight unless the weight power is 0. Point
        // `i` itself has weight 1, which keeps the total weight above zero for the divisions in
        // the fits.
        const double reach = NonZero(std::max(x[hi] - x[i], x[i] - x[lo]));
        Sums sums;
        for (int j = lo; j <= hi; ++j)
        {
            const double dx = x[j] - x[i];
            sums.Add(dx, y[j], Weight(std::abs(dx) / reach, i < toe ? 0 : weightPower));
        }
        return sums;
    }
};

double WithSign(double value, int signClamp)
{
    // A positive `signClamp` turns negative values into 0, a negative one turns positive values
    // into 0, and 0 changes nothing.
    return value * signClamp < 0 ? 0 : value;
}

double AfterPrevious(double value, double previous, int monotone)
{
    // A value that fails to advance is put one step past the previous one: with a rising curve,
    // 0.49 after 0.5 becomes 0.50001.
    if (monotone > 0)
        return value > previous ? value : previous + MonotoneStep;
    return value < previous ? value : previous - MonotoneStep;
}

float StartValue(std::span<const float> y, int startRule)
{
    double start = y[0];
    if (startRule == CVL_START_AT_LEAST_MEAN && y.size() > MeansForStart)
    {
        // Takes the lowest of the running means over the first 1 to 5 values. For 4, 2, 3, 9, 9
        // they are 4, 3, 3, 4.5 and 5.4, so the start is 3.
        double sum = 0;
        for (int count = 1; count <= MeansForStart; ++count)
        {
            sum += y[count - 1];
            start = std::min(start, sum / count);
        }
    }
    return static_cast<float>(start);
}

/// Holds the outputs at `start` until they rise above it.
void HoldStart(std::span<float> output, float start)
{
    // The exchange keeps the smoothed value for the next comparison while `start` takes its place.
    // With start 0.3, the outputs 0.5, 0.2, 0.3, 0.4 become 0.3, 0.3, 0.3, 0.4.
    float previous = std::exchange(output[0], start);
    for (float& value : output.subspan(1))
    {
        if (value > previous && value > start)
            return;
        previous = std::exchange(value, start);
    }
}

int16_t CheckSettings(int n, int span, int weightPower, float degree)
{
    // Written as a negated range so that a NaN degree is refused as well.
    if (!(degree >= 1 && degree <= Parabolas))
        return CVL_SMOOTH_BAD_DEGREE;
    // An odd span has a middle point, with as many neighbours on the left as on the right.
    if (span < FewestPoints || span % 2 == 0)
        return CVL_SMOOTH_BAD_SPAN;
    if (n < FewestPoints)
        return CVL_TOO_FEW;
    if (weightPower < 0 || weightPower > HighestWeightPower)
        return CVL_SMOOTH_BAD_POWER;
    return CVL_OK;
}

} // namespace

int16_t RegressionSmoothing(const float* x, const float* y, float* output, int n, int span, int weightPower,
                            int signClamp, int monotone, int toeOffset, int startRule, float degree)
{
    if (!x || !y || !output)
        return CVL_NO_STORAGE;
    // Later windows still read the inputs of points whose outputs are already written, so the two
    // arrays have to be separate.
    if (output == y)
        return CVL_SMOOTH_IN_PLACE;
    if (const int16_t error = CheckSettings(n, span, weightPower, degree))
        return error;

    const bool findsToe = toeOffset != CVL_NO_TOE;
    Series series{x, y, n};
    series.toe = findsToe ? series.FindToe(toeOffset) : 0;

    double floor = y[0];
    double previous = monotone > 0 ? std::numeric_limits<double>::min() : std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i)
    {
        const Sums sums = series.Window(i, span, weightPower);
        double value = sums.LineAt(0);
        // A degree between 1 and 2 blends the two fits: 1.25 takes the line plus a quarter of the
        // way to the parabola. Points in the toe keep the line, and it can move the floor that
        // holds up later values when no monotone rule applies.
        if (i >= series.toe && degree > 1)
            value = std::lerp(value, sums.ParabolaAt(0), degree - 1.0);
        else if (findsToe && i - series.toe < toeOffset)
            floor = value;

        // The sign comes first, so the monotone rule or the floor has the last word.
        value = WithSign(value, signClamp);
        if (monotone != 0)
            value = AfterPrevious(value, previous, monotone);
        else if (findsToe)
            value = std::max(value, floor);
        // `previous` takes the rounded float, so the next point is compared with the number really
        // written.
        previous = output[i] = static_cast<float>(value);
    }

    if (startRule == CVL_START_AT_FIRST || startRule == CVL_START_AT_LEAST_MEAN)
        HoldStart(View(output, n), StartValue(View(y, n), startRule));
    return CVL_OK;
}

int16_t DataSmoothing(const double* x, double* y, int n, int monotone)
{
    if (!x || !y)
        return SmoothingFailed;
    // Setting the lowest bit makes the span odd: 20 points give 6, then 7. With 6 points or fewer
    // the span is 1, and y is left as it is with CVL_OK.
    const int oddSpan = static_cast<int>(static_cast<float>(n) * ShareOfPointsInWindow) | 1;
    if (oddSpan < FewestPoints)
        return CVL_OK;

    // The smoothing works on floats and refuses to run in place, hence three buffers. y is written
    // only after success.
    const auto inputs = TryAllocate<float>(n);
    const auto values = TryAllocate<float>(n);
    const auto output = TryAllocate<float>(n);
    if (!inputs || !values || !output)
        return FAIL(SmoothingFailed, "DataSmoothing: couldn't malloc %d number of data\n", n);
    std::copy_n(x, n, inputs.get());
    std::copy_n(y, n, values.get());
    if (RegressionSmoothing(inputs.get(), values.get(), output.get(), n, oddSpan, Biweight, 0, monotone,
                            CVL_NO_TOE, CVL_START_AT_LEAST_MEAN, Parabolas) != CVL_OK)
        return SmoothingFailed;
    std::copy_n(output.get(), n, y);
    return CVL_OK;
}

void parabola_fit(double* a, double* b, double* c, double w, double sx, double sx2, double sx3, double sx4,
                  double sy, double sxy, double sx2y)
{
    if (!a || !b || !c)
        return;
    // These terms eliminate c from the normal equations, and a, b and c then follow in that order.
    // The points (0,0), (1,1), (2,4) with weight 1 give d1 = -12, d2 = -6, d3 = -12, and so a = 1,
    // b = 0, c = 0. `w` must not be zero.
    const double d1 = sx * sx2 - w * sx3;
    const double d2 = sx * sx - w * sx2;
    const double d3 = sx * sy - w * sxy;
    *a = ((sx2 * sy - w * sx2y) * d2 - d3 * d1) / NonZero((sx2 * sx2 - w * sx4) * d2 - d1 * d1);
    *b = (d3 - *a * d1) / NonZero(d2);
    *c = (sy - *a * sx2 - *b * sx) / w;
}

// The points (0,1) and (2,5) with weight 1 give a = (20 - 12) / (8 - 4) = 2 and b = (6 - 4) / 2 =
// 1. As in parabola_fit, `w` must not be zero and a null result pointer means nothing is written.
void line_fit(double* a, double* b, double w, double sx, double sx2, double sy, double sxy)
{
    if (!a || !b)
        return;
    *a = (w * sxy - sx * sy) / NonZero(w * sx2 - sx * sx);
    *b = (sy - *a * sx) / w;
}
