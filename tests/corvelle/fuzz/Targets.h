#pragma once

#include <cstdint>
#include <span>

/// What the fuzzers run (see scripts/fuzz.sh), and the tests replay. Each feeds one reader an input, uses
/// what it accepted, and aborts when a promise of the library is broken. Each answers whether the reader took
/// the input.
namespace fuzz
{

using Input = std::span<const std::uint8_t>;

/// The data-set reader.
bool Blob(Input input);
/// The import of a keyword-and-table file.
bool CurveText(Input input);
/// The loader of curve arrays.
bool CurveFile(Input input);

} // namespace fuzz
