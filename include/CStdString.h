#pragma once

#include <wx/string.h>

#include <string>

/// A standard string that passes for a toolkit string, and takes a null pointer for the empty text.
template <class Char>
class CStdStr : public std::basic_string<Char>
{
    using Base = std::basic_string<Char>;

public:
    CStdStr() = default;
    CStdStr(Base text) : Base(std::move(text)) {}
    CStdStr(const Char* text) : Base(text ? Base(text) : Base()) {}
    CStdStr(const wxString& text) : Base(text.ToStdWstring()) {}

    bool IsEmpty() const { return this->empty(); }
};

using CStdString = CStdStr<wchar_t>;
