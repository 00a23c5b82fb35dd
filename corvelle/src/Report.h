#pragma once

#include <corvelle/trace.h>

/// Traces an error and gives `code`, as in `return FAIL(DSET_ERROR, "dset_init: Null dset pointer!\n");`.
/// A macro, so that the compiler checks the format.
#define FAIL(code, ...) (ctrace(CVL_TRACE_ERROR, __VA_ARGS__), code)
