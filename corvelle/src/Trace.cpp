/*
 * Prints diagnostic messages that pass a level threshold; a higher level is more easily filtered
 * out. ctrace checks against one fixed limit, formats the message itself and writes it to stdout
 * as a finished line. The trace functions of the switches each check a level that can be set at
 * run time, then leave the formatting to S_Trace along with their prefix.
 */
#include <corvelle/trace.h>

#include <orvane/numeric/ClassicLocale.h>
#include <orvane/numeric/FileLayer.h>
#include <orvane/numeric/Trace.h>

#include <cstdarg>
#include <cstring>

namespace
{

constexpr std::size_t LongestMessage = 2048;

} // namespace

int ctrace(int level, const char* format, ...)
{
    if (level > S_MAX_TRACE_LEVEL || !format)
        return 0;

    const ClassicLocale classic;
    // Holds 2048 characters, a line end and the terminator, 2050 bytes in all. vsnprintf may use
    // 2049 of them, so a message cut at 2048 characters still has room for the line end. The empty
    // initialiser gives strlen a terminated text whatever vsnprintf does.
    char text[LongestMessage + sizeof "\n"] = "";
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, LongestMessage + 1, format, arguments);
    va_end(arguments);

    const std::size_t length = std::strlen(text);
    // The copy includes the terminator of the literal. An empty message becomes an empty line.
    if (length == 0 || text[length - 1] != '\n')
        std::memcpy(text + length, "\n", sizeof "\n");
    // The finished text goes in as an argument, since a percent sign in it would otherwise be read
    // as a new conversion.
    qel_FileFprintf(stdout, "%s", text);
    qel_FileFlush(stdout);
    return 0;
}

// A macro, because each switch is five exported symbols and a variadic function cannot forward to another.
#define DEFINE_TRACE_SWITCH(NAME)                                                                            \
    int32_t NAME##TraceLevel = CVL_TRACE_ERROR;                                                              \
    const char* p##NAME##MsgPrefix = #NAME;                                                                  \
    int get##NAME##Trace()                                                                                   \
    {                                                                                                        \
        return NAME##TraceLevel;                                                                             \
    }                                                                                                        \
    int set##NAME##Trace(int level)                                                                          \
    {                                                                                                        \
        return NAME##TraceLevel = level;                                                                     \
    }                                                                                                        \
    int trace##NAME(int level, const char* format, ...)                                                      \
    {                                                                                                        \
        if (level > NAME##TraceLevel || !format)                                                             \
            return 0;                                                                                        \
        std::va_list arguments;                                                                              \
        va_start(arguments, format);                                                                         \
        S_Trace(p##NAME##MsgPrefix, format, arguments);                                                      \
        va_end(arguments);                                                                                   \
        return 0;                                                                                            \
    }

// Each switch has its own level, so raising one leaves the others and ctrace as they were.
DEFINE_TRACE_SWITCH(DSET)
DEFINE_TRACE_SWITCH(CVL)
DEFINE_TRACE_SWITCH(CURVES)
