/*
 * Formats numbers, times and paper descriptions as text, tests whether a folder takes files and
 * writes a parameter file. Decimal separators follow the locale in force, so a number that comes
 * in as text is tried in the C form first and then in the locale's. An unreadable time or an
 * unusable folder is answered with false, a parameter file that could not be written with an empty
 * path.
 */
#include "util/VyrHelper.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/framework/Files.h>

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <ctime>
#include <optional>

namespace
{

constexpr int ParamFileNumber = 0x235;
constexpr const char* ParamFileHeader = "<?qel-viewer-exchange?>";

/// The seconds by which a time that ends in "Z" or "+02:00" is ahead of UTC.
std::optional<long> ZoneOffset(const wxString& time)
{
    if (time.Upper().EndsWith("Z"))
        return 0;

    const wxString zone = time.Right(6);
    long hours = 0;
    long minutes = 0;
    // A time without a zone ends in something like ":30:00", which fits the pattern as well, so
    // the sign has to decide.
    if (!zone.Matches("???:??") || (zone[0] != '+' && zone[0] != '-') || !zone.Mid(1, 2).ToLong(&hours) ||
        !zone.Mid(4, 2).ToLong(&minutes))
        return std::nullopt;
    return (zone[0] == '-' ? -1 : 1) * wxTimeSpan(hours, minutes).GetSeconds().ToLong();
}

} // namespace

std::unique_ptr<char[]> VyrHelper::MakeCharBufferWithConv(const wxString& text, const wxMBConv& converter)
{
    const wxCharBuffer bytes = converter.cWC2MB(text.wc_str());
    // make_unique() zeroes the array, so the extra byte is the NUL, also where a failed conversion
    // left no bytes.
    auto buffer = std::make_unique<char[]>(bytes.length() + 1);
    std::copy_n(bytes.data(), bytes.length(), buffer.get());
    return buffer;
}

wxString VyrHelper::FormatFloatUpToTwoDigits(float value)
{
    // The C library writes it in the locale's way, as wxString::Format() would through it; without the
    // toolkit's format parsing, which costs a list of colours more than the numbers do.
    wchar_t written[64];
    const int length = std::swprintf(written, std::size(written), L"%0.2f", static_cast<double>(value));
    wxString text = length < 0 ? wxString::Format("%0.2f", value) : wxString(written, static_cast<size_t>(length));
    // Three characters go, the separator among them: "2.00" becomes "2", while "1.50" loses one
    // and becomes "1.5".
    if (text.EndsWith("00"))
        return text.RemoveLast(3);
    return text.EndsWith("0") ? text.RemoveLast() : text;
}

bool VyrHelper::GetDecimalFormat()
{
    return wxString::Format("%0.1f", 0.0).Contains(",");
}

bool VyrHelper::GetLocalTimeFromJDFTime(const wxString& time, wxString& local)
{
    std::tm fields{};
    const bool parsed = strptime(time.utf8_str(), "%Y-%m-%dT%H:%M:%S", &fields) != nullptr;
    const std::optional<long> offset = ZoneOffset(time);
    // Cleared only after both readings, so that `time` and `local` may be the same string.
    local.clear();
    if (!parsed)
        return false;

    // With a zone the fields are taken as UTC and the offset is subtracted: 09:30 at +02:00 is
    // 07:30 UTC. Without one they count as local time, and -1 has mktime() work out whether summer
    // time applies.
    fields.tm_isdst = -1;
    local = wxDateTime(offset ? timegm(&fields) - *offset : std::mktime(&fields)).Format();
    return true;
}

wxString VyrHelper::ConvertToPoints(const wxString& points, UNITS units)
{
    constexpr double RoundingAid = 0.00005;
    double value = 0;
    if (!points.ToCDouble(&value))
        points.ToDouble(&value);
    // The aid lifts exact halves, which may otherwise be rounded down to an even digit: 0.125
    // inches become 0.12505 and print as 0.13.
    if (units == UNITS::Inches || units == UNITS::Millimeters)
        value = PointsToUnits(value, units) + RoundingAid;
    return wxString::Format("%.02f%s", value, UnitsSuffix(units));
}

wxString VyrHelper::FormatPaperSourceInfo(const wxString& sizeName, const wxString& sizeKind,
                                          const wxString& unitName, const wxSize& customSize,
                                          const wxString& media, const wxString& secondMedia,
                                          const wxString& thirdMedia, const wxString& trayName,
                                          const wxString& trayDetail)
{
    wxString description = media;
    for (const wxString& optional : {secondMedia, thirdMedia})
    {
        if (!optional.empty())
            description << "; " << optional;
    }

    const wxString dimensions = wxString::Format("%d %d", customSize.x, customSize.y);
    description << "; "
                << (sizeKind == "Custom Paper" ? FormatCustomPageSize(dimensions, UnitsFromName(unitName))
                                               : sizeName);
    if (trayDetail.empty())
        return wxString::Format("%s: %s", trayName, description);
    return wxString::Format("%s: %s(%s)", trayName, trayDetail, description);
}

bool VyrHelper::VyrIsDirWritable(const wxString& folder)
{
    if (!wxFileName::IsDirWritable(folder))
        return false;

    const wxLogNull quiet;
    // Permissions alone do not prove that a file can be made, so one is. It must also go away
    // again: a probe that cannot be removed makes the answer false.
    const wxString probe = wxFileName::CreateTempFileName(folder + "/VYR5");
    return !probe.empty() && wxRemoveFile(probe);
}

wxString VyrHelper::BuildParamFile(const wxString& folder, const wxString& text)
{
    const std::string bytes = MakeCharBufferWithConv(text, wxConvLibc).get();
    // No bytes are right only for an empty text; otherwise the conversion gave nothing, and no
    // file is written.
    if (bytes.empty() && !text.empty())
        return {};

    // The number is written in hexadecimal, so the file is called "235Param.txt".
    const wxString path = wxFileName(folder, wxString::Format("%xParam.txt", ParamFileNumber)).GetFullPath();
    const bool written = WriteWholeFile(path.utf8_string(), ParamFileHeader + Crypt::Scramble(bytes), 0600);
    return written ? path : wxString();
}
