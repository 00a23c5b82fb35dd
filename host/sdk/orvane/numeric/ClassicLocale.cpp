/*
 * Swaps the calling thread's locale for "C" and later restores the previous one.
 */
#include <orvane/numeric/ClassicLocale.h>

ClassicLocale::ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    m_previous = uselocale(classic);
}

ClassicLocale::~ClassicLocale()
{
    uselocale(m_previous);
}
