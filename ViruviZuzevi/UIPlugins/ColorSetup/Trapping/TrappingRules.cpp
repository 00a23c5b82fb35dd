/*
 * Turns the page's text settings into numbers, colours and a shape key, and keeps no state between
 * calls. TrapColour reads its text through ColourDensity and NumberOf, so text that is no number
 * counts as 0 and gives the full colorant.
 */
#include "UIPlugins/ColorSetup/Trapping/TrappingRules.h"

#include <climits>

namespace Trapping
{

namespace
{
constexpr unsigned char Pale = 210;
} // namespace

int NumberOf(const wxString& text)
{
    long value = 0;
    if (!text.ToCLong(&value) || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

int ColourDensity(const wxString& reduction)
{
    // The cast drops the fraction: "50" gives 127.5 and so 127, "100" gives 255.
    return static_cast<int>(NumberOf(reduction) / 100.0 * 255.0);
}

wxColour TrapColour(int colorant, const wxString& reduction)
{
    const auto c = static_cast<unsigned char>(ColourDensity(reduction));
    switch (colorant)
    {
    case 0:
        return {c, 255, 255};
    case 1:
        return {255, c, 255};
    case 2:
        return {255, 255, c};
    default:
        return {c, c, c};
    }
}

wxColour InnerColour(int colorant)
{
    static const wxColour colours[Colorants] = {{0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {0, 0, 0}};
    // Needs an index from 0 to Colorants - 1, as no default case catches others here.
    return colours[colorant];
}

wxColour PaleOf(const wxColour& colour)
{
    const auto pale = [](unsigned char channel) { return channel == 255 ? channel : Pale; };
    return {pale(colour.Red()), pale(colour.Green()), pale(colour.Blue()), 255};
}

wxString ShapeKey(bool ellipse, bool diamond)
{
    if (ellipse)
        return "ELLIPSE";
    return diamond ? "DIAMOND" : "RECT";
}

} // namespace Trapping
