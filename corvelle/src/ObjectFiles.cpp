/*
 * Moves data sets between objects, files and memory blobs, leaving the format itself to the
 * DSETUTIL functions. What is added here is the handling of files, size limits and the ownership
 * of buffers and records.
 */
#include "Record.h"

#include <corvelle/dobj.h>
#include <corvelle/dset_io.h>

#include <orvane/numeric/FileLayer.h>

using namespace corvelle;

namespace
{

constexpr uint64_t LargestFile = 65535;

} // namespace

int DSETAPI_FileToDObj(const char* path, DObj* object)
{
    // The object is made before the file is looked at, so it stays with the caller even when a
    // later step fails.
    if (!object || DSET_create(object) != DSET_OK)
        return DSET_FAILED;

    const OwnedStream file(S_FileOpen(path, S_FILE_READ));
    uint64_t size = 0;
    // Accepts 1 to 65535 bytes; an empty file is refused before anything is allocated.
    if (!file || S_FileSize(file.get(), &size) != 0 || size == 0 || size > LargestFile)
        return DSET_FAILED;
    const auto bytes = TryAllocate<unsigned char>(size);
    if (!bytes || std::fread(bytes.get(), 1, size, file.get()) != size)
        return DSET_FAILED;
    return DSETUTIL_dset_createDsetFromBuffer(*object, bytes.get(), size);
}

int DSETAPI_DObjToFile(const s_color_dataset* object, const char* path)
{
    unsigned char* bytes = nullptr;
    uint64_t size = 0;
    if (!object || DSETUTIL_dset_createBufferFromDset(object, &bytes, &size) != DSET_OK)
        return DSET_FAILED;
    // Takes over the buffer, so it is released whether or not the write succeeds.
    const HeapPtr<unsigned char> blob(bytes);
    return Lumireth_FileCacheWrite(path, blob.get(), size) == 0 ? DSET_OK : DSET_FAILED;
}

int DSETAPI_MemBlobToDObj(const void* bytes, uint64_t length, DObj* object)
{
    if (!object)
        return DSET_FAILED;
    *object = nullptr;
    // The record stays local until the whole blob has been read. The caller therefore sees either
    // a complete object or null, never a half-filled one.
    RecordPtr dset = NewRecord();
    if (!dset)
        return DSET_FAILED;
    if (const int error = DSETUTIL_dset_createDsetFromBuffer(dset.get(), bytes, length))
        return error;
    *object = dset.release();
    return DSET_OK;
}

int DSETAPI_DObjToMemBlob(const s_color_dataset* object, unsigned char** bytes, uint64_t* length)
{
    return DSETUTIL_dset_createBufferFromDset(object, bytes, length);
}

int DSETAPI_FreeMemBlobCreatedFromDObj(unsigned char** bytes)
{
    return DSETUTIL_destroyBufferCreatedFromDset(bytes);
}
