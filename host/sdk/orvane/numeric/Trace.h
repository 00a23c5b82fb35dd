#pragma once

#include <cstdarg>

/// Messages of a higher level are never printed.
inline constexpr int S_MAX_TRACE_LEVEL = 1000;

/// Writes "prefix: message" to the trace, which is standard output.
[[gnu::format(printf, 2, 0)]] void S_Trace(const char* prefix, const char* format, std::va_list arguments);
