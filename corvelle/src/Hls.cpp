/*
 * Turns hue, lightness and saturation into cyan, magenta and yellow by reading one
 * trapezoid-shaped curve at three hues a third of a turn apart. computerelativechange() builds on
 * that to get a shift whose parts add up to zero.
 */
#include <corvelle/hls.h>

namespace
{

constexpr float FullTurn = 360;
constexpr float Sextant = 60;
constexpr float CastLightness = 0.75f;

} // namespace

float Value(float p, float q, float hue)
{
    // One turn is enough for hues of 0 to 360, as HLS_To_CMY() goes at most 120 degrees past
    // either end.
    if (hue > FullTurn)
        hue -= FullTurn;
    if (hue < 0)
        hue += FullTurn;

    if (hue < Sextant)
        return p + (q - p) * hue / Sextant;
    if (hue < 3 * Sextant)
        return q;
    if (hue < 4 * Sextant)
        return p + (q - p) * (4 * Sextant - hue) / Sextant;
    return p;
}

void HLS_To_CMY(float* c, float* m, float* y, float hue, float lightness, float saturation)
{
    if (!c || !m || !y)
        return;
    // Without saturation both levels are the lightness, and the hue does not matter.
    const float high =
        lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    *c = 1 - Value(low, high, hue + 2 * Sextant);
    *m = 1 - Value(low, high, hue);
    *y = 1 - Value(low, high, hue - 2 * Sextant);
}

void computerelativechange(float* c, float* m, float* y, float hue)
{
    if (!c || !m || !y)
        return;
    HLS_To_CMY(c, m, y, hue, CastLightness, 1);
    // For hue 0 the levels 0, 0.5 and 0.5 become -1/3, 1/6 and 1/6.
    const float mean = (*c + *m + *y) / 3;
    *c -= mean;
    *m -= mean;
    *y -= mean;
}
