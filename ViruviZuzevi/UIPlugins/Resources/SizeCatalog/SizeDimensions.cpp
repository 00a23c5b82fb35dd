/*
 * Parses the text form of a size, writes it back, and prepares it for display. Both readers share
 * the same unquoting and number parsing but differ on bad input: one puts 0 in its place, the
 * other gives no size at all.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"

#include <orvane/appdata/AppsUtils.h>

#include <cmath>
#include <utility>

namespace
{

constexpr auto LongEdge = "LongEdge";
constexpr auto ShortEdge = "ShortEdge";
constexpr int Decimals = 2;

wxString Unquoted(const wxString& text)
{
    // At least two characters are needed, so a lone quote is not taken for both ends.
    if (text.length() >= 2 && text.StartsWith('"') && text.EndsWith('"'))
        return text.Mid(1, text.length() - 2);
    return text;
}

std::optional<double> NumberOf(const wxString& text)
{
    double number = 0;
    // ToCDouble() fails on trailing characters, and the second test keeps out infinities and NaN.
    if (!text.ToCDouble(&number) || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

SizeInPoints ReadDimensions(const wxString& text)
{
    const wxString bare = Unquoted(text);
    return {NumberOf(bare.BeforeFirst(' ')).value_or(0), NumberOf(bare.AfterFirst(' ')).value_or(0)};
}

std::optional<SizeInPoints> ConvertPageSize(const wxString& text, bool widthBased)
{
    const wxString bare = Unquoted(text);
    const auto width = NumberOf(bare.BeforeFirst(' '));
    const auto height = NumberOf(bare.AfterFirst(' '));
    // "612 0" is accepted only for a width-based catalogue.
    if (!width || !height || *width <= 0 || (!widthBased && *height <= 0))
        return std::nullopt;
    return SizeInPoints{*width, *height};
}

wxString DimensionsText(const SizeInPoints& size)
{
    return wxString::FromCDouble(size.width, Decimals) + ' ' + wxString::FromCDouble(size.height, Decimals);
}

SizeInPoints DisplayOrder(SizeInPoints size, bool custom, const wxString& feedEdge, bool widthBased)
{
    if (custom || widthBased)
        return size;
    // 612 by 792 becomes 792 by 612 for LongEdge and stays as it is for ShortEdge. Any other feed
    // edge changes nothing.
    if (feedEdge == LongEdge ? size.height > size.width : feedEdge == ShortEdge && size.width > size.height)
        std::swap(size.width, size.height);
    return size;
}

wxString FormatDisplayDimension(const wxString& dimensions, bool custom, const wxString& feedEdge,
                                const wxString& unit, bool widthBased)
{
    SizeInPoints size = DisplayOrder(ReadDimensions(dimensions), custom, feedEdge, widthBased);
    return AppsUtils::GetInstance()->GetFormatPageSizeForUnit(size.width, size.height, unit, widthBased);
}
