#pragma once

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

/// The C heap, which the library's callers rely on, and the border at which exceptions stop.
namespace corvelle
{

/// Runs the body of an exported function; whatever it throws becomes `failure`.
template <typename Body>
int Guarded(int failure, Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (const std::exception&)
    {
        return failure;
    }
}

struct HeapDeleter
{
    void operator()(void* block) const { std::free(block); }
};

template <typename T>
using HeapPtr = std::unique_ptr<T[], HeapDeleter>;

/// Uninitialised room for `count` elements (also for none), or null when memory runs out.
template <typename T>
HeapPtr<T> TryAllocate(std::size_t count) noexcept
{
    return HeapPtr<T>(static_cast<T*>(reallocarray(nullptr, std::max<std::size_t>(count, 1), sizeof(T))));
}

/// As TryAllocate(), but throws.
template <typename T>
HeapPtr<T> Allocate(std::size_t count)
{
    auto block = TryAllocate<T>(count);
    if (!block)
        throw std::bad_alloc();
    return block;
}

inline HeapPtr<char> CopyText(std::string_view text)
{
    auto copy = Allocate<char>(text.size() + 1);
    *std::ranges::copy(text, copy.get()).out = '\0';
    return copy;
}

/// A null text reads as an empty one.
inline std::string_view TextOf(const char* text)
{
    return text ? text : "";
}

/// Frees what `field` owns and gives it `block` instead.
template <typename T>
void Replace(T*& field, std::type_identity_t<HeapPtr<T>> block) noexcept
{
    std::free(std::exchange(field, block.release()));
}

/// The elements that a pointer and its count really hold.
template <typename T, typename Count>
std::span<T> View(T* elements, Count count)
{
    return elements && count > 0 ? std::span<T>(elements, count) : std::span<T>();
}

/// An array on its way into a record. Making it may throw; handing it over cannot.
template <typename T>
class HeapArray
{
public:
    explicit HeapArray(std::size_t size) : m_block(size > 0 ? Allocate<T>(size) : nullptr), m_size(size) {}

    explicit HeapArray(std::span<const T> elements) : HeapArray(elements.size())
    {
        std::ranges::copy(elements, m_block.get());
    }

    /// The first `size` of `elements`, filled up with `filler`.
    HeapArray(std::span<const T> elements, std::size_t size, T filler) : HeapArray(size)
    {
        for (std::size_t i = 0; i < size; ++i)
            m_block[i] = i < elements.size() ? elements[i] : filler;
    }

    HeapArray(std::size_t size, T filler) : HeapArray({}, size, filler) {}

    T& operator[](std::size_t i) { return m_block[i]; }

    template <typename Count>
    void MoveTo(T*& field, Count& count) noexcept
    {
        Replace(field, std::move(m_block));
        count = static_cast<Count>(m_size);
    }

private:
    HeapPtr<T> m_block;
    std::size_t m_size;
};

} // namespace corvelle
