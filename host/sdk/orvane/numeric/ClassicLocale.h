#pragma once

#include <locale.h>

/// While it lives, this thread's C library reads and writes numbers with a decimal point.
class ClassicLocale
{
public:
    ClassicLocale();
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;
    ~ClassicLocale();

private:
    locale_t m_previous;
};
