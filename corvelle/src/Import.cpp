/*
 * Reads curves from a text file or from a flat array of integers and puts them into a data set. A
 * file goes from words to rows to channels, an array straight to channels, and both end in
 * ReplaceCurves(). Malformed input throws, which Guarded() turns into the failure code of the
 * exported function. The record is changed after the whole input has been read, so malformed input
 * leaves its curves alone.
 */
#include "Channels.h"

#include <corvelle/import.h>

#include <orvane/numeric/ClassicLocale.h>
#include <orvane/numeric/FileLayer.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>

using namespace corvelle;

namespace
{

constexpr int ImportFailed = 1;
constexpr std::size_t LongestToken = 99;
constexpr double FullPercent = 100;

/// The sample name and the input come before the channels.
constexpr std::size_t LeadingFields = 2;

/// One input and each channel's value for it, in percent.
struct Row
{
    double input;
    std::vector<double> values;
};

void Require(bool wellFormed)
{
    if (!wellFormed)
        throw std::runtime_error("malformed curves");
}

/// The words of a file. Asking for one beyond the last throws.
class Tokens
{
public:
    explicit Tokens(std::FILE* file) : m_file(file) {}

    /// A longer word is cut.
    std::string Next()
    {
        int character = std::getc(m_file);
        while (std::isspace(character))
            character = std::getc(m_file);
        Require(character != EOF);

        std::string token;
        for (; character != EOF && !std::isspace(character); character = std::getc(m_file))
            if (token.size() < LongestToken)
                token += static_cast<char>(character);
        return token;
    }

    /// Reads through `keyword` and gives the number of words before it.
    std::size_t SkipPast(std::string_view keyword)
    {
        std::size_t skipped = 0;
        while (Next() != keyword)
            ++skipped;
        return skipped;
    }

    double NextNumber()
    {
        // The quotes are taken off inside the string's own buffer, so its size() no longer fits,
        // but c_str() is read up to the new end. A word that is no number reads as 0.
        std::string token = Next();
        RemoveQuoteFromString(token.data());
        return std::atof(token.c_str());
    }

private:
    const ClassicLocale m_classic;
    std::FILE* m_file;
};

/// Grows with what is read, never by what the header announces.
std::vector<Row> ReadRows(std::FILE* file)
{
    Tokens tokens(file);
    // SkipPast() goes forward only, so the keywords have to come in this order. Six words in the
    // format leave four channels.
    tokens.SkipPast("BEGIN_DATA_FORMAT");
    const std::size_t fields = tokens.SkipPast("END_DATA_FORMAT");
    tokens.SkipPast("NUMBER_OF_SETS");
    const long announced = std::strtol(tokens.Next().c_str(), nullptr, 10);
    Require(fields > LeadingFields && announced >= 2);
    tokens.SkipPast("BEGIN_DATA");

    std::vector<Row> rows;
    while (std::ssize(rows) < announced)
    {
        Require(tokens.Next().starts_with('A'));
        Row& row = rows.emplace_back(Row{tokens.NextNumber(), {}});
        while (row.values.size() < fields - LeadingFields)
            row.values.push_back(tokens.NextNumber());
    }
    // A further word starting with A would be a row beyond the announced number.
    for (std::string token = tokens.Next(); token != "END_DATA"; token = tokens.Next())
        Require(!token.starts_with('A'));
    return rows;
}

/// Whether the values are changes from the input rather than outputs.
bool IsRelative(const Row& last)
{
    // A last value that truncates to 100 means outputs, and 0 means changes. Otherwise the row's
    // sum decides: with input 100 and values 10, 12, 8 and 9, the sum 39 is below 200, so they are
    // changes.
    const double end = std::trunc(last.values.back());
    if (end == FullPercent || end == 0)
        return end == 0;
    const double sum = std::accumulate(last.values.begin(), last.values.end(), 0.0);
    return last.input * static_cast<double>(last.values.size()) / 2 > sum;
}

Point FromPercent(double x, double y)
{
    const Point point{static_cast<float>(x / FullPercent), static_cast<float>(y / FullPercent)};
    // atof() also reads "nan" and "inf", which must not get into a curve.
    Require(std::isfinite(point.x) && std::isfinite(point.y));
    return point;
}

Channels ChannelsOfRows(const std::vector<Row>& rows)
{
    const bool relative = IsRelative(rows.back());
    Channels channels(rows.back().values.size());
    for (const Row& row : rows)
        for (std::size_t c = 0; c < channels.size(); ++c)
            channels[c].push_back(FromPercent(row.input, row.values[c] + (relative ? row.input : 0)));
    return channels;
}

// Reads the channel count, then for each channel its point count and its x, y pairs in percent: 1,
// 2, 0, 0, 100, 100 is one channel from (0, 0) to (1, 1). The counts alone tell where the array
// ends.
Channels ChannelsOfArray(const int32_t* values)
{
    const auto nextCount = [&] {
        Require(*values >= 0);
        return *values++;
    };
    Channels channels(nextCount());
    for (Channel& channel : channels)
        for (int32_t left = nextCount(); left > 0; --left, values += 2)
            channel.push_back(FromPercent(values[0], values[1]));
    return channels;
}

// Fewer channels than the record has are filled up with straight ones, so an old curve does not
// survive; more channels bring new maxima as well.
void ReplaceCurves(s_color_dataset& dset, Channels imported)
{
    const std::size_t channels = PointCounts(dset).size();
    if (imported.size() > channels)
        return StoreChannelsAndMaxima(dset, imported);
    imported.resize(channels, StraightChannel());
    StoreChannels(dset, imported);
}

} // namespace

int DSETAPI_DConvertVCCFileToUpdateDSetCurve(const int32_t* values, DObj object)
{
    if (!values || !object)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        ReplaceCurves(*object, ChannelsOfArray(values));
        return DSET_OK;
    });
}

int DSETAPI_DConvertFileToUpdateDSetCurve(const char* path, DObj object)
{
    const OwnedStream file(S_FileOpen(path, S_FILE_READ));
    if (!file || !object)
        return ImportFailed;
    return Guarded(ImportFailed, [&] {
        ReplaceCurves(*object, ChannelsOfRows(ReadRows(file.get())));
        return DSET_OK;
    });
}

void RemoveQuoteFromString(char* text)
{
    const std::string_view quoted = TextOf(text);
    // A lone quote both starts and ends the text, hence the length test.
    if (quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"'))
        return;
    const std::size_t length = quoted.size() - 2;
    std::memmove(text, text + 1, length);
    text[length] = '\0';
}
