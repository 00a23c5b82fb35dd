#pragma once

#include <corvelle/api.h>

CORVELLE_BEGIN

#define CORVELLE_TRACE_FORMAT __attribute__((format(printf, 2, 3)))

/// Trace levels.
enum
{
    CVL_TRACE_ERROR = 1,
    CVL_TRACE_NOTICE = 2,
    CVL_TRACE_INFO = 3,
    CVL_TRACE_DETAIL = 5,
    CVL_TRACE_VERBOSE = 100
};

/// Writes one line of at most 2048 characters to standard output, for every level up to 1000.
int ctrace(int level, const char* format, ...) CORVELLE_TRACE_FORMAT;

// Three process-wide switches. Each passes the messages up to its level to the host's trace.

extern int32_t DSETTraceLevel;
extern const char* pDSETMsgPrefix;
int getDSETTrace(void);
int setDSETTrace(int level);
int traceDSET(int level, const char* format, ...) CORVELLE_TRACE_FORMAT;

extern int32_t CVLTraceLevel;
extern const char* pCVLMsgPrefix;
int getCVLTrace(void);
int setCVLTrace(int level);
int traceCVL(int level, const char* format, ...) CORVELLE_TRACE_FORMAT;

extern int32_t CURVESTraceLevel;
extern const char* pCURVESMsgPrefix;
int getCURVESTrace(void);
int setCURVESTrace(int level);
int traceCURVES(int level, const char* format, ...) CORVELLE_TRACE_FORMAT;

CORVELLE_END
