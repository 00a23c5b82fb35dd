/*
 * Fills a record with local time, from the system clock or from one moment fixed for the whole
 * process; the getters read only that record.
 */
#include <orvane/numeric/Clock.h>

#include <atomic>

namespace
{

constexpr std::time_t Running = -1;
constexpr int FirstYear = 1900;

std::atomic<std::time_t> s_fixedMoment = Running;

} // namespace

void S_Time(S_TimeRecord* time)
{
    // Loaded once, so that the test and the use agree even when another thread calls S_TimeFix()
    // in between.
    const std::time_t fixed = s_fixedMoment;
    const std::time_t now = fixed == Running ? std::time(nullptr) : fixed;
    localtime_r(&now, &time->fields);
}

void S_TimeFix(std::optional<std::time_t> moment)
{
    s_fixedMoment = moment.value_or(Running);
}

int S_TimeYear(const S_TimeRecord* time)
{
    return time->fields.tm_year + FirstYear;
}

int S_TimeMonth(const S_TimeRecord* time)
{
    return time->fields.tm_mon;
}

int S_TimeDay(const S_TimeRecord* time)
{
    return time->fields.tm_mday;
}

int S_TimeHour(const S_TimeRecord* time)
{
    return time->fields.tm_hour;
}

int S_TimeMinute(const S_TimeRecord* time)
{
    return time->fields.tm_min;
}

int S_TimeSecond(const S_TimeRecord* time)
{
    return time->fields.tm_sec;
}
