#pragma once

#include <corvelle/dset.h>

CORVELLE_BEGIN

// A file and a blob hold the same bytes: "CorvelleDataSet\n", the dsetinfo, the record's fields in their
// order, and "QELA". Words are big-endian; a text or an array is preceded by its length.

/// The host's growable byte array.
struct DArray;

/// Appends everything but the trail tag. DSET_FAILED, with nothing appended, when a text is too long or the
/// array cannot grow.
int dset_create_aligned_buffer(const s_color_dataset* dset, const dsetinfo* info, struct DArray* array);

/// Replaces a cleared or filled record. After DSET_BAD_DATA or DSET_NO_MEMORY it is cleared; after
/// DSET_FAILED it holds what was read, which fails dset_check(). `name` is for the trace and may be null.
int dset_memLoad(s_color_dataset* dset, dsetinfo* info, const void* bytes, uint64_t length, const char* name);

/// Stores the big-endian word at `bytes` in the 32 bits at `destination`; gives the position behind it.
const unsigned char* Extract_Uint32(const unsigned char* bytes, void* destination);

/// Saves a valid record. Stamps it unless `keepTime` is set, and clears the lock status.
int dset_fileSave(s_color_dataset* dset, dsetinfo* info, const char* path, unsigned char keepTime);
/// Reads a regular file as dset_memLoad() reads a blob. A file larger than any image is not read: DSET_BAD_DATA,
/// with the record cleared. DSET_ERROR, with the record as it was, when the file cannot be read.
int dset_fileLoad(s_color_dataset* dset, dsetinfo* info, const char* path);

int DSETUTIL_dset_createDsetFromBuffer(s_color_dataset* dset, const void* bytes, uint64_t length);
/// Makes a blob without checking or stamping the record.
int DSETUTIL_dset_createBufferFromDset(const s_color_dataset* dset, unsigned char** bytes, uint64_t* length);
int DSETUTIL_destroyBufferCreatedFromDset(unsigned char** bytes);

CORVELLE_END
