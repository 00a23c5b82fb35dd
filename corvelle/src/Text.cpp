/*
 * Builds text in two ways: printf output in a string sized by a first measuring pass, and pieces
 * appended whole to a caller's fixed buffer.
 */
#include "Text.h"

#include <orvane/numeric/ClassicLocale.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace corvelle
{

std::string Format(const char* format, ...)
{
    const ClassicLocale classic;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

TextBuffer::TextBuffer(char* buffer, std::size_t size) : m_buffer(buffer), m_size(buffer ? size : 0)
{
    Append("");
}

bool TextBuffer::Append(std::string_view piece)
{
    // One byte stays reserved for the terminator, so a buffer of 8 takes at most 7 characters. A
    // null buffer has size 0 and refuses even an empty piece.
    if (piece.size() >= m_size - m_used)
        return false;
    m_used += piece.copy(m_buffer + m_used, piece.size());
    m_buffer[m_used] = '\0';
    return true;
}

void TextBuffer::EndLine()
{
    if (m_used > 0)
        m_buffer[m_used - 1] = '\n';
}

} // namespace corvelle
