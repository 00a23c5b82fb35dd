/*
 * Prints a message while holding the lock on stdout, so that messages of several threads do not
 * mix.
 */
#include <orvane/numeric/Trace.h>

#include <orvane/numeric/ClassicLocale.h>

#include <cstdio>

void S_Trace(const char* prefix, const char* format, std::va_list arguments)
{
    const ClassicLocale classic;
    flockfile(stdout);
    if (prefix)
        std::printf("%s: ", prefix);
    std::vprintf(format, arguments);
    std::fflush(stdout);
    funlockfile(stdout);
}
