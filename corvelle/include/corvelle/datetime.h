#pragma once

#include <corvelle/api.h>

CORVELLE_BEGIN

enum
{
    DSET_DATETIME_SIZE = 19, ///< The field has no terminator when it is full.
    CVL_DATE_SIZE = 9,
    CVL_TIME_SIZE = 7
};

/// Today as MMDDYYYY, in a buffer of CVL_DATE_SIZE.
int cm_getdravdate(char* date);
/// The time as HHMMSS, in a buffer of CVL_TIME_SIZE.
int cm_getdravtime(char* time);
/// Makes a data set's stamp, YYYYMMDDHHMMSS and five zero bytes, from those two texts.
int cm_formatDT(char* field, const char* date, const char* time);
/// Copies a stamp into a buffer of DSET_DATETIME_SIZE + 1 and terminates it.
int dset_copyDTToString(char* text, const char* field);

CORVELLE_END
