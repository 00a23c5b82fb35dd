#pragma once

#include <string>
#include <string_view>

namespace corvelle
{

/// As printf, with a decimal point in every locale.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// A caller's buffer, filled from its start. It always holds a terminated text.
class TextBuffer
{
public:
    TextBuffer(char* buffer, std::size_t size);

    /// Appends all of `piece`, or nothing when it does not fit.
    bool Append(std::string_view piece);
    /// Turns the last character into a line end.
    void EndLine();

private:
    char* m_buffer;
    std::size_t m_size;
    std::size_t m_used = 0;
};

} // namespace corvelle
