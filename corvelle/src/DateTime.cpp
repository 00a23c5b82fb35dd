/*
 * Turns the clock into digit strings and packs a date and a time into the fixed-size field of a
 * data set record. The getters write MMDDYYYY and HHMMSS; cm_formatDT moves the year to the front,
 * and dset_copyDTToString makes a terminated string of the field again.
 */
#include <corvelle/datetime.h>

#include "Report.h"

#include <orvane/numeric/Clock.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace
{

constexpr std::size_t YearDigits = 4;
constexpr std::size_t MonthAndDayDigits = 4;

S_TimeRecord Now()
{
    S_TimeRecord now;
    S_Time(&now);
    return now;
}

} // namespace

int cm_getdravdate(char* date)
{
    if (!date)
        return DSET_FAILED;
    const S_TimeRecord now = Now();
    const int month = S_TimeMonth(&now) + 1;
    if (std::snprintf(date, CVL_DATE_SIZE, "%02d%02d%04d", month, S_TimeDay(&now), S_TimeYear(&now)) < 0)
        return DSET_FAILED;
    return traceCVL(CVL_TRACE_INFO, "Current Drav date is %s\n", date);
}

int cm_getdravtime(char* time)
{
    if (!time)
        return DSET_FAILED;
    const S_TimeRecord now = Now();
    std::snprintf(time, CVL_TIME_SIZE, "%02d%02d%02d", S_TimeHour(&now), S_TimeMinute(&now),
                  S_TimeSecond(&now));
    return traceCVL(CVL_TRACE_INFO, "Current Drav time is %s\n", time);
}

int cm_formatDT(char* field, const char* date, const char* time)
{
    if (!field || !date || !time)
        return FAIL(DSET_FAILED, "cm_formatDT: null pointer\n");

    // The capped length keeps an unterminated date from being read too far. MMDDYYYY and HHMMSS
    // become YYYYMMDDHHMMSS, and whatever a shorter input does not fill stays zero.
    const std::string_view dateDigits(date, strnlen(date, CVL_DATE_SIZE - 1));
    const std::string_view monthAndDay = dateDigits.substr(0, MonthAndDayDigits);
    std::fill_n(field, DSET_DATETIME_SIZE, '\0');
    std::ranges::copy(dateDigits.substr(monthAndDay.size()), field);
    std::ranges::copy(monthAndDay, field + YearDigits);
    std::copy_n(time, strnlen(time, CVL_TIME_SIZE - 1), field + YearDigits + MonthAndDayDigits);
    ctrace(CVL_TRACE_DETAIL, "cm_formatDT: datetimestring: %s\n", field);
    return DSET_OK;
}

// `text` needs room for DSET_DATETIME_SIZE + 1 characters, since the terminator goes after the
// full field.
int dset_copyDTToString(char* text, const char* field)
{
    if (!text || !field)
        return DSET_ERROR;
    *std::copy_n(field, DSET_DATETIME_SIZE, text) = '\0';
    return DSET_OK;
}
