#pragma once

#include <stddef.h>
#include <stdint.h>

// What stands between these two has C linkage and is exported.
// clang-format off
#ifdef __cplusplus
#define CORVELLE_BEGIN _Pragma("GCC visibility push(default)") extern "C" {
#define CORVELLE_END } _Pragma("GCC visibility pop")
#else
#define CORVELLE_BEGIN
#define CORVELLE_END
#endif
// clang-format on

/// Results of the data-set and object functions.
enum
{
    DSET_OK = 0,
    DSET_FAILED = -1,
    DSET_NO_MEMORY = -5,
    DSET_BAD_DATA = -12,
    DSET_ERROR = -99 ///< A null argument, or something could not be made or written.
};

/// Results of the sampling, measurement and transfer functions.
enum
{
    CVL_OK = 0,
    CVL_FAILED = -1,
    CVL_TOO_FEW = 2,
    CVL_NO_STORAGE = 7, ///< A null pointer, no memory, or no room for that many.
    CVL_BAD_SIZE = 8,
    CVL_NEGATIVE_GOAL = 21,
    CVL_NOT_RISING = 22
};
