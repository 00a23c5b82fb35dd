/*
 * Implements a growable byte array behind an opaque handle, and a bounded text append. Creating
 * allocates the handle and a first block, adding grows the block and copies into it, and
 * destroying frees both.
 */
#include <orvane/numeric/Bytes.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

/// Grows with realloc, which can extend a large block without copying it.
struct DArray
{
    DArray() = default;
    DArray(const DArray&) = delete;
    DArray& operator=(const DArray&) = delete;
    ~DArray() { std::free(bytes); }

    bool Reserve(std::size_t needed)
    {
        if (needed <= capacity)
            return true;
        // Growing by at least half keeps reallocations rare over many small appends: a full block
        // of 100 asked for 101 becomes 150, while a request for 400 gets 400.
        const std::size_t larger = std::max(needed, capacity + capacity / 2);
        // A failed realloc leaves the old block valid, so the fields change only after the check.
        void* moved = std::realloc(bytes, larger);
        if (!moved)
            return false;
        bytes = static_cast<char*>(moved);
        capacity = larger;
        return true;
    }

    char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

int DArrayCreate(DArray** array, int initialSize)
{
    if (!array)
        return -1;
    *array = new (std::nothrow) DArray;
    if (*array && (*array)->Reserve(std::max(initialSize, 1)))
        return 0;
    DArrayDestroy(array);
    return -1;
}

int DArrayAdd(DArray* array, const void* bytes, std::size_t length)
{
    // The size never exceeds INT_MAX, so this subtraction cannot wrap as a sum could.
    if (!array || (!bytes && length > 0) || length > INT_MAX - array->size)
        return -1;
    if (!array->Reserve(array->size + length))
        return -1;
    std::copy_n(static_cast<const char*>(bytes), length, array->bytes + array->size);
    array->size += length;
    return 0;
}

const void* DArrayGetData(const DArray* array)
{
    return array ? array->bytes : nullptr;
}

int DArrayGetSize(const DArray* array)
{
    return array ? static_cast<int>(array->size) : 0;
}

int DArrayDestroy(DArray** array)
{
    if (!array)
        return -1;
    delete std::exchange(*array, nullptr);
    return 0;
}

std::size_t qel_StrLCat(char* destination, const char* source, std::size_t size)
{
    const std::size_t used = strnlen(destination, size);
    const std::size_t length = std::strlen(source);
    // With size 8 and 5 characters present, at most 8 - 5 - 1 = 2 are added, which leaves room for
    // the terminator. Without a terminator inside the buffer, used equals size and nothing is
    // written.
    if (used < size)
        *std::copy_n(source, std::min(length, size - used - 1), destination + used) = '\0';
    return used + length;
}
