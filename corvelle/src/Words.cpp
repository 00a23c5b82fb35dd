#include "Words.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace corvelle
{

namespace
{

// Eight words a step, in vectors that every target has: the compiler turns their shifts and masks into
// whatever the processor offers, or splits them into narrower ones.
using Lanes = uint32_t __attribute__((vector_size(32)));
constexpr std::size_t WordsPerStep = sizeof(Lanes) / sizeof(uint32_t);
/// The second byte of a word from its low end; shifted by one byte it is the third.
constexpr uint32_t SecondByte = 0xff00;

} // namespace

// Reading or writing a large data set is mostly this loop; in wide vectors it costs about as much as a copy.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void CopyBigEndianWords(const void* from, void* to, std::size_t count) noexcept
{
    if constexpr (std::endian::native == std::endian::big)
    {
        std::memcpy(to, from, count * sizeof(uint32_t));
        return;
    }
    const auto* source = static_cast<const unsigned char*>(from);
    auto* destination = static_cast<unsigned char*>(to);
    for (; count >= WordsPerStep; count -= WordsPerStep)
    {
        Lanes words;
        std::memcpy(&words, source, sizeof words);
        words = (words << 24) | ((words & SecondByte) << 8) | ((words >> 8) & SecondByte) | (words >> 24);
        std::memcpy(destination, &words, sizeof words);
        source += sizeof words;
        destination += sizeof words;
    }
    for (; count > 0; --count)
    {
        uint32_t word;
        std::memcpy(&word, source, sizeof word);
        word = __builtin_bswap32(word);
        std::memcpy(destination, &word, sizeof word);
        source += sizeof word;
        destination += sizeof word;
    }
}

} // namespace corvelle
