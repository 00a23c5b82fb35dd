#pragma once

#include <cstddef>

namespace corvelle
{

/// Copies `count` 32-bit words between the image's big-endian order and the machine's, either way: swapping
/// is its own inverse. The two blocks do not overlap.
void CopyBigEndianWords(const void* from, void* to, std::size_t count) noexcept;

} // namespace corvelle
