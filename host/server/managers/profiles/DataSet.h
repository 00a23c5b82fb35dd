#pragma once

#include <corvelle/dset.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Owns a data set of the colour library, or nothing.
class DataSet
{
public:
    struct Point
    {
        float x;
        float y;

        bool operator==(const Point&) const = default;
    };
    /// For each channel, its points in the order of x.
    using Curves = std::vector<std::vector<Point>>;

    static constexpr size_t ProcessChannels = 4;
    /// The comment of a set that has grey-balance points.
    static constexpr auto GreyBalanceMark = "QEL_VEVOVOZO";

    DataSet() = default;
    /// Empty unless the bytes are a valid data set.
    static DataSet FromBlob(std::string_view bytes);
    /// That of a profile that nobody has edited: typical densities and straight curves.
    /// `paperWhite` is XYZ with Y = 1 for a perfect white.
    static DataSet Standard(const std::array<float, 3>& paperWhite);

    explicit operator bool() const { return m_set != nullptr; }
    s_color_dataset* Get() const { return m_set.get(); }
    s_color_dataset* Release() { return m_set.release(); }

private:
    static DataSet Cleared();

    std::unique_ptr<s_color_dataset, int (*)(s_color_dataset*)> m_set{nullptr, DSET_destroy};
};

/// Nothing for a null set, and for one that would not load again.
std::optional<std::string> BlobOf(const s_color_dataset* set);

DataSet::Curves CurvesOf(const s_color_dataset& set);
void SetCurves(s_color_dataset& set, const DataSet::Curves& curves);
void StraightenCurves(s_color_dataset& set);
/// Sets the (input, density) samples of the process channels, and the maxima to the last of each.
void SetDensities(s_color_dataset& set, const DataSet::Curves& densities);
/// Replaces the first attribute, or adds it.
void SetFirstAttribute(s_color_dataset& set, const std::string& text);
/// For a text that a data set owns; `text` may be null.
void ReplaceText(char*& field, const char* text);

/// Adds what a scan of the grey-balance page finds. Curves that bear the mark are refined, others replaced.
void AddGreyBalance(s_color_dataset& set);

/// The densities of a target file; nothing when the text is not one. Its first line is "HALVO_TARGET 1".
/// Five or more rows follow, each an input in percent and the densities of cyan, magenta, yellow and black;
/// the inputs rise from 0 to 100. Numbers have a decimal point, and "#" starts a comment.
std::optional<DataSet::Curves> ParseTarget(const std::string& text);
