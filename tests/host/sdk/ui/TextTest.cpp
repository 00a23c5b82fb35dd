/*
 * Checks that sizes written on a worker thread, with number marks read beforehand on the calling
 * thread, match what wxNumberFormatter gives under the same locale.
 */
#include "support/Fixtures.h"

#include <orvane/ui/Text.h>

#include <wx/numformatter.h>

#include <thread>

namespace
{

using Text = test::GuiTest;

// A worker writes sizes with the locale's marks that the interface thread found, as the toolkit's formatter
// writes them there.
TEST_F(Text, AWorkerWritesSizesAsTheLocaleDoes)
{
    constexpr double Megabyte = 1024 * 1024;
    // The values cover zero, fractions, a negative and grouped thousands: 999.994 rounds to 999.99
    // and so needs no thousands mark, and 12 * 48 * 1024 bytes are 0.5625 MB, written with two
    // decimals.
    const double sizes[] = {0, 0.5 * Megabyte, 999.994 * Megabyte, 1234.5 * Megabyte, 1e9 * Megabyte,
                            -1234.5 * Megabyte, 12 * 48 * 1024};
    for (const wxLanguage language : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_GERMAN_GERMANY})
    {
        const test::ScopedLocale locale(language);
        const NumberMarks marks = NumberMarks::OfLocale();
        std::vector<wxString> written;
        std::thread([&] {
            for (const double bytes : sizes)
                written.push_back(FormatMBSize(bytes, marks));
        }).join();
        for (size_t index = 0; index < std::size(sizes); ++index)
        {
            EXPECT_EQ(written[index], wxNumberFormatter::ToString(sizes[index] / Megabyte, 2,
                                                                  wxNumberFormatter::Style_WithThousandsSep) +
                                          " MB");
        }
    }
    // The loop's ScopedLocale has ended by now, and this call passes no marks.
    EXPECT_EQ(FormatMBSize(1234.5 * Megabyte), "1,234.50 MB");
}

} // namespace
