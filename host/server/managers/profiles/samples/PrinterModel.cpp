#include "server/managers/profiles/samples/PrinterModel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

constexpr size_t ChromaticInks = 3;
constexpr size_t Black = 3;

using Triple = std::array<double, 3>;

/// The share of red, green and blue light that a solid of each ink lets through.
const std::map<wxString, Triple> Filters = {
    {"Cyan", {0.053, 0.330, 0.722}},  {"Magenta", {0.527, 0.081, 0.235}}, {"Yellow", {0.937, 0.829, 0.107}},
    {"Black", {0.018, 0.018, 0.018}}, {"Orange", {0.722, 0.235, 0.025}},  {"Green", {0.054, 0.364, 0.226}},
    {"Violet", {0.092, 0.036, 0.316}}};
constexpr Triple UnknownInk = {0.5, 0.5, 0.5};

/// X, Y and Z, over the paper's, from the three bands.
constexpr Triple BandWeights[] = {{0.721, 0.172, 0.107}, {0.287, 0.710, 0.003}, {0, 0, 1}};
/// Light that the surface reflects before any ink can take it.
constexpr double Flare = 0.009;

double Dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Triple Difference(const Triple& a, const Triple& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

} // namespace

PrinterModel::PrinterModel(const wxArrayString& inks, double dotGain) : m_dotGain(dotGain)
{
    for (const wxString& name : inks)
    {
        const auto known = Filters.find(name);
        const Triple& filter = known == Filters.end() ? UnknownInk : known->second;
        m_filters.push_back({std::sqrt(filter[0]), std::sqrt(filter[1]), std::sqrt(filter[2])});
    }
}

PrinterModel::Lab PrinterModel::Print(const Inks& amounts) const
{
    // Light passes the inks twice, on its way to the paper and back.
    Triple bands = {1, 1, 1};
    for (size_t ink = 0; ink < m_filters.size(); ++ink)
    {
        const double covered = amounts[ink] + 4 * m_dotGain * amounts[ink] * (1 - amounts[ink]);
        for (size_t band = 0; band < bands.size(); ++band)
        {
            const double passed = 1 - covered * (1 - m_filters[ink][band]);
            bands[band] *= passed * passed;
        }
    }

    const auto root = [&](const Triple& weights) {
        return std::cbrt(Flare + (1 - Flare) * Dot(weights, bands));
    };
    const double x = root(BandWeights[0]), y = root(BandWeights[1]), z = root(BandWeights[2]);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

PrinterModel::Inks PrinterModel::Separate(const Lab& colour) const
{
    constexpr double blackStartsAt = 62, blackSolidAt = 8, noBlackAtChroma = 90;
    const double darkness =
        std::clamp((blackStartsAt - colour[0]) / (blackStartsAt - blackSolidAt), 0.0, 1.0);
    const double greyness = std::max(1 - std::hypot(colour[1], colour[2]) / noBlackAtChroma, 0.0);

    Inks amounts(m_filters.size());
    amounts[Black] = std::pow(darkness, 1.5) * greyness;
    Approach(colour, amounts);
    return amounts;
}

/// Moves cyan, magenta and yellow in turn to where each brings the print closest.
void PrinterModel::Approach(const Lab& colour, Inks& amounts) const
{
    constexpr int mostRounds = 30;
    constexpr double probe = 1e-3, settled = 1e-3;

    Lab printed = Print(amounts);
    double moved = 1;
    for (int round = 0; round < mostRounds && moved > settled; ++round)
    {
        moved = 0;
        for (size_t ink = 0; ink < ChromaticInks; ++ink)
        {
            const double before = amounts[ink];
            amounts[ink] = before - probe;
            const Triple slope = Difference(printed, Print(amounts));
            const double step = probe * Dot(slope, Difference(colour, printed)) / Dot(slope, slope);
            amounts[ink] = std::clamp(before + std::clamp(step, -0.3, 0.3), 0.0, 1.0);
            printed = Print(amounts);
            moved += std::abs(amounts[ink] - before);
        }
    }
}
