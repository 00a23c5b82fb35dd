#pragma once

#include <cstddef>

/// A growable array of at most INT_MAX bytes. The calls that change it give 0 on success.
struct DArray;

int DArrayCreate(DArray** array, int initialSize);
int DArrayAdd(DArray* array, const void* bytes, std::size_t length);
/// The bytes appended so far; valid until the next append.
const void* DArrayGetData(const DArray* array);
int DArrayGetSize(const DArray* array);
/// Releases the array and clears the handle.
int DArrayDestroy(DArray** array);

/// Appends to a text in a buffer of `size` bytes, cutting it to fit. Gives the length it would have uncut.
std::size_t qel_StrLCat(char* destination, const char* source, std::size_t size);
