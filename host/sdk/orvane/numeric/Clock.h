#pragma once

#include <ctime>
#include <optional>

/// A moment in local time.
struct S_TimeRecord
{
    std::tm fields;
};

/// Reads the clock.
void S_Time(S_TimeRecord* time);
/// Stops the clock at a moment, or with nothing lets it run again.
void S_TimeFix(std::optional<std::time_t> moment);

int S_TimeYear(const S_TimeRecord* time);
int S_TimeMonth(const S_TimeRecord* time); ///< January is 0.
int S_TimeDay(const S_TimeRecord* time);
int S_TimeHour(const S_TimeRecord* time);
int S_TimeMinute(const S_TimeRecord* time);
int S_TimeSecond(const S_TimeRecord* time);
