#pragma once

// The rules by which the job log's columns are laid out and its rows filtered, as plain functions.

#include <orvane/managers/AccountDataManager.h>
#include <orvane/ui/IDataZqListCtrl.h>

#include <wx/datetime.h>

#include <optional>
#include <string>
#include <string_view>

/// One active filter of a column.
struct FilterStringAndMatch
{
    wxString text;
    bool exact = false;
};

/// The kind of filter field that a column has, by its name.
enumZqListCtrlFilterTypes ColumnFilterType(const wxString& name);
/// A column's width when no layout gives one.
int DefaultColumnWidth(const wxString& name);

/// Whether a new filter text can only keep rows that the old one kept, so that the rows shown so far are
/// enough to filter: both filters look for a part of the text, in a column that is no date column, and the
/// new text holds the old one.
bool FilterNarrows(const FilterStringAndMatch& before, const FilterStringAndMatch& after,
                   enumZqListCtrlFilterTypes type);

/// A text filter, ready to test many rows: its text lower-cased once.
class TextFilter
{
public:
    explicit TextFilter(const FilterStringAndMatch& filter);
    /// An empty text never matches.
    bool Matches(const wxString& text) const;
    /// The same for a text that LowerText() has lower-cased already.
    bool MatchesLower(std::string_view lower) const;

private:
    std::wstring m_lower;
    std::string m_lowerBytes; ///< as LowerText() gives it
    bool m_exact;
};

/// A date filter, "<from>#<to>", ready to test many rows: its bounds read once. A bound that is the text
/// of `Filter_From` or `Filter_To` is absent.
class DateFilter
{
public:
    explicit DateFilter(const wxString& text);
    /// The stored time in seconds since 1970, `offset` seconds later, falls within the bounds, both
    /// inclusive, by local calendar day. Empty, unreadable and unbounded filters never match.
    bool Matches(const wxString& rawTime, long long offset) const;
    /// The same for a day found already, as LocalDayOf() gives it; 0 for none.
    bool MatchesDay(long day) const;

private:
    bool m_valid = false;
    std::optional<long> m_from; ///< local days as yyyymmdd
    std::optional<long> m_to;
};

/// The local calendar day of seconds since 1970, as yyyymmdd; nothing when it cannot be told.
std::optional<long> LocalDayOf(long long seconds);
/// The local day of a stored time, `offset` seconds later; 0 for an empty, unreadable or invalid time.
long StoredDayOf(const wxString& rawTime, long long offset);
/// A text lower-cased, letter by letter, in the bytes of UTF-8 extended to every value that a wide character can
/// hold: no letter is lost, and the bytes of a text are found among another's only where its letters stand whole
/// among the other's. A quarter of the wide text's size, it is searched as bytes.
std::string LowerText(const wxString& text);
