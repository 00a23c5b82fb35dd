/*
 * Translates between the server's texts and the numbers of the halftone page, and computes the
 * grey previews of a dot from its threshold tile. The functions keep no state; bad text yields a
 * fallback value instead of an error.
 */
#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"

#include <algorithm>

namespace Halftone
{

int DotShapeIndex(const wxString& key)
{
    for (int index = 0; index < CustomShape; ++index)
    {
        if (key == DotShapeKeys[static_cast<size_t>(index)])
            return index;
    }
    return CustomShape;
}

wxString DotShapeKey(int index)
{
    if (index < 0)
        return {};
    return DotShapeKeys[static_cast<size_t>(std::min(index, CustomShape))];
}

bool IsLinked(const wxString& state)
{
    return state.IsSameAs("YES", false);
}

int LeadingInteger(const wxString& text)
{
    long long value = 0;
    for (const wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        // Capping at each digit keeps a long row of digits from overflowing. "12a" gives 12, and
        // an empty text or "-5" gives 0.
        value = std::min<long long>(value * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int>(value);
}

int WholeNumber(const wxString& text, int otherwise)
{
    long value = 0;
    if (text.empty() || !text.ToCLong(&value) || value < INT32_MIN || value > INT32_MAX)
        return otherwise;
    return static_cast<int>(value);
}

int ClampToLimits(int value, int minimum, int maximum)
{
    if (value > maximum)
        value = maximum;
    // The lower limit is tested last, so it wins if the limits are ever crossed.
    if (value < minimum)
        value = minimum;
    return value;
}

int ThresholdOfCoverage(int coverage)
{
    // As single precision, the way the slider's value has always been turned into a threshold.
    return static_cast<int>(static_cast<double>(static_cast<float>(coverage)) * 2.55);
}

std::vector<std::vector<uint8_t>> MakePreviews(const uint8_t* thresholds)
{
    constexpr int Block = TileSide / PreviewSide;
    constexpr int CellsPerBlock = Block * Block;
    std::array<int, PreviewLevels> levels{};
    for (int coverage = 0; coverage < PreviewLevels; ++coverage)
        levels[static_cast<size_t>(coverage)] = ThresholdOfCoverage(coverage);

    std::vector<std::vector<uint8_t>> previews(PreviewLevels, std::vector<uint8_t>(PreviewSide * PreviewSide));
    std::array<uint8_t, CellsPerBlock> cells{};
    for (int y = 0; y < PreviewSide; ++y)
    {
        for (int x = 0; x < PreviewSide; ++x)
        {
            for (int row = 0; row < Block; ++row)
            {
                const uint8_t* line = thresholds + (y * Block + row) * TileSide + x * Block;
                std::copy(line, line + Block, cells.begin() + row * Block);
            }
            // Sorting lets one pass over the 16 cells serve all 101 levels, instead of a count for
            // each level.
            std::ranges::sort(cells);

            // The thresholds of the levels rise, so the cells below each level are counted in one walk.
            int inked = 0;
            const size_t pixel = static_cast<size_t>(y * PreviewSide + x);
            for (int level = 0; level < PreviewLevels; ++level)
            {
                // The count carries over from level to level. A cell equal to the threshold stays
                // paper: at 2 per cent the threshold is 5, so a cell of 4 is ink and one of 5 is
                // not.
                while (inked < CellsPerBlock && cells[static_cast<size_t>(inked)] < levels[static_cast<size_t>(level)])
                    ++inked;
                const int paper = CellsPerBlock - inked;
                // The shift divides by the 16 cells of a block and must change with Block: 16
                // paper cells give 255, 8 give 2040 >> 4 = 127.
                previews[static_cast<size_t>(level)][pixel] = static_cast<uint8_t>((paper * 255) >> 4);
            }
        }
    }
    return previews;
}

} // namespace Halftone
