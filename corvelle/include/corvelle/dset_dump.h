#pragma once

#include <corvelle/dset.h>

CORVELLE_BEGIN

// A data set as text, one field a line. For a record that fails dset_check() it ends at the white point.

/// Writes to the trace, with the samples. DSET_BAD_DATA when the check fails.
int dset_show(const s_color_dataset* dset);
/// Writes whole lines to a buffer. -1 when they do not fit; -2 for a null record or when the check fails.
int dset_printToBuffer(const s_color_dataset* dset, char* buffer, size_t size);
/// Likewise, with DSET_NO_MEMORY when they do not fit and DSET_ERROR when the check fails.
int dset_showToBuffer(const s_color_dataset* dset, char* buffer, size_t size);
int dset_showInfo(const dsetinfo* info);

CORVELLE_END
