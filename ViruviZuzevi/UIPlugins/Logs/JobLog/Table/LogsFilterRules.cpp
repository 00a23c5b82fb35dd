/*
 * Decides how a job-log column is filtered and how wide it starts, and tests row values against
 * text and date filters. Both filter classes prepare their filter once in the constructor, so that
 * a row test is a search or a comparison of numbers. Text takes two paths that must agree:
 * Matches() lower-cases the row's text while it searches, and MatchesLower() takes bytes that
 * LowerText() made beforehand. Days from the filter and from the rows both become yyyymmdd
 * numbers, so plain comparison orders them, and 0 stands for no day.
 */
#include "UIPlugins/Logs/JobLog/Table/LogsFilterRules.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <ctime>

namespace
{

constexpr const char* TimeColumns[] = {
    "timestamp spooling",     "timestamp done spooling", "timestamp waiting to rip", "timestamp ripping",
    "timestamp done ripping", "timestamp waiting to print", "timestamp printing",    "timestamp done printing",
    "time",                   "date",
};

bool IsTimeColumn(const wxString& name)
{
    return std::ranges::any_of(TimeColumns, [&](const char* time) { return name == time; });
}

std::wstring Lower(const wxString& text)
{
    std::wstring lower(text.wc_str(), text.length());
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return lower;
}

/// Appends one letter as LowerText() writes it: below 0x80 as itself, above as a lead byte whose leading ones
/// count its bytes, followed by bytes of the form 10xxxxxx with six bits each, the highest first.
void AppendLetter(std::string& out, std::uint32_t code)
{
    if (code < 0x80)
    {
        out += static_cast<char>(code);
        return;
    }
    // `more` counts the bytes after the lead byte, which together have room for 5 * more + 6 bits.
    // 0xE9 stays at 1 and gives 0xC3 0xA9; 0x20AC needs 2 and gives 0xE2 0x82 0xAC. At 6 the lead
    // byte's shift is 36, hence the 64-bit arithmetic.
    int more = 1;
    while (more < 6 && std::uint64_t{code} >= std::uint64_t{1} << (5 * more + 6))
        ++more;
    out += static_cast<char>((0xFF << (7 - more) & 0xFF) | (std::uint64_t{code} >> (6 * more)));
    for (int shift = 6 * (more - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

/// Whether `text`, lower-cased, holds `lower`; without making a lower-cased copy.
bool ContainsLower(const wxString& text, const std::wstring& lower)
{
    const std::wstring_view haystack(text.wc_str(), text.length());
    if (lower.size() > haystack.size())
        return false;
    // `lower` must not be empty here, which TextFilter::Matches() ensures before it calls. Trying
    // both cases of the first letter directly spares a towlower() call where one of them fits.
    const wchar_t first = lower.front();
    const wchar_t firstUpper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(first)));
    for (size_t i = 0; i + lower.size() <= haystack.size(); ++i)
    {
        if (haystack[i] != first && haystack[i] != firstUpper &&
            static_cast<wchar_t>(std::towlower(static_cast<wint_t>(haystack[i]))) != first)
            continue;
        size_t j = 1;
        while (j < lower.size() &&
               static_cast<wchar_t>(std::towlower(static_cast<wint_t>(haystack[i + j]))) == lower[j])
            ++j;
        if (j == lower.size())
            return true;
    }
    return false;
}

// A failed parse clears `valid`, but success does not set it, so one bad bound spoils the filter
// whichever bound it is. An absent bound gives the same empty result and leaves `valid` alone.
std::optional<long> BoundDay(const wxString& text, const wxString& absent, bool& valid)
{
    if (text == absent)
        return std::nullopt;
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseDate(text, &end))
    {
        valid = false;
        return std::nullopt;
    }
    // GetMonth() counts from 0, so 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 = 20240305.
    return date.GetYear() * 10000L + (date.GetMonth() + 1) * 100L + date.GetDay();
}

} // namespace

enumZqListCtrlFilterTypes ColumnFilterType(const wxString& name)
{
    // These names match in either case, while the later comparisons are exact: "Size" ends up as
    // ZqListFilter_Choice.
    for (const char* text : {"title", "ID", "notes1", "instructions", "notes2"})
    {
        if (name.CmpNoCase(text) == 0)
            return ZqListFilter_Text;
    }
    for (const char* text : {"num copies", "num pages", "hash key", "size"})
    {
        if (name == text)
            return ZqListFilter_Text;
    }
    return IsTimeColumn(name) ? ZqListFilter_Date : ZqListFilter_Choice;
}

int DefaultColumnWidth(const wxString& name)
{
    if (name == "print status")
        return 73;
    if (IsTimeColumn(name))
        return 246;
    if (name == "title")
        return 161;
    if (name == "media type")
        return 130;
    return 100;
}

bool FilterNarrows(const FilterStringAndMatch& before, const FilterStringAndMatch& after,
                   enumZqListCtrlFilterTypes type)
{
    // Exact and date filters do not look for a part of the text, so a longer text says nothing
    // about which rows they keep. Going from "inv" to "Invoice" narrows; going back does not, as
    // rows hidden so far may match again.
    if (before.exact || after.exact || type == ZqListFilter_Date || before.text.empty())
        return false;
    return Lower(after.text).find(Lower(before.text)) != std::wstring::npos;
}

TextFilter::TextFilter(const FilterStringAndMatch& filter)
    : m_lower(Lower(filter.text)), m_lowerBytes(LowerText(filter.text)), m_exact(filter.exact)
{
}

bool TextFilter::MatchesLower(std::string_view lower) const
{
    if (lower.empty())
        return false;
    if (m_exact)
        return lower == m_lowerBytes;
    return lower.find(m_lowerBytes) != std::string_view::npos;
}

bool TextFilter::Matches(const wxString& text) const
{
    if (text.empty())
        return false;
    // With equal lengths the search has one place to try, so containing the text means being equal
    // to it.
    if (m_exact)
        return text.length() == m_lower.size() && ContainsLower(text, m_lower);
    return m_lower.empty() || ContainsLower(text, m_lower);
}

std::optional<long> LocalDayOf(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 give 20240305, the same form as
    // BoundDay() gives.
    return (local.tm_year + 1900) * 10000L + (local.tm_mon + 1) * 100L + local.tm_mday;
}

DateFilter::DateFilter(const wxString& text)
{
    // Without a '#' m_valid stays false and no row matches. The words for an absent bound are
    // translated, so the filter text must carry them in the language in use here.
    const int hash = text.Find('#');
    if (hash == wxNOT_FOUND)
        return;
    m_valid = true;
    m_from = BoundDay(text.Left(hash), _("Filter_From"), m_valid);
    m_to = BoundDay(text.Mid(hash + 1), _("Filter_To"), m_valid);
    m_valid = m_valid && (m_from || m_to);
}

long StoredDayOf(const wxString& rawTime, long long offset)
{
    if (rawTime.empty())
        return 0;
    // Leading digits count, as a stored time that is no number reads as 0.
    const long long seconds = std::wcstoll(rawTime.wc_str(), nullptr, 10) + offset;
    // Tested after the offset is added: a stored -3601 with an offset of 3600 also counts as no
    // time.
    if (seconds == -1)
        return 0;
    return LocalDayOf(seconds).value_or(0);
}

std::string LowerText(const wxString& text)
{
    const wchar_t* const letters = text.wc_str();
    const size_t length = text.length();
    const auto lower = [&](size_t i) { return static_cast<std::uint32_t>(std::towlower(static_cast<wint_t>(letters[i]))); };
    // Most texts take a byte a letter: those go straight into the room made for them, up to a letter that takes
    // more, after which each letter is appended.
    std::string bytes(length, '\0');
    size_t i = 0;
    for (std::uint32_t code = 0; i < length && (code = lower(i)) < 0x80; ++i)
        bytes[i] = static_cast<char>(code);
    if (i < length)
    {
        // Cuts off the unused room, so that appending continues right after the letters written;
        // the letter that ended the loop is read again.
        bytes.resize(i);
        for (; i < length; ++i)
            AppendLetter(bytes, lower(i));
    }
    return bytes;
}

bool DateFilter::MatchesDay(long day) const
{
    // Day 0 is refused explicitly, since a filter with just an upper bound would otherwise accept
    // rows that have no day.
    return m_valid && day != 0 && (!m_from || day >= *m_from) && (!m_to || day <= *m_to);
}

bool DateFilter::Matches(const wxString& rawTime, long long offset) const
{
    return MatchesDay(StoredDayOf(rawTime, offset));
}
