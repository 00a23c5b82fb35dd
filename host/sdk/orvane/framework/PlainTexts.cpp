/*
 * Builds display texts without leaning on the toolkit's translations, except on the one thread
 * whose id is stored here.
 */
#include <orvane/framework/PlainTexts.h>

#include <wx/translation.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

namespace
{

// The initial id matches no running thread, so every caller gets English until
// TranslateOnThisThread() runs.
std::atomic<std::thread::id> g_translating;

} // namespace

wxString EnglishText(const char* text)
{
    const wxString english = wxString::FromUTF8(text);
    return std::this_thread::get_id() == g_translating.load() ? wxGetTranslation(english) : english;
}

void TranslateOnThisThread()
{
    g_translating = std::this_thread::get_id();
}

wxString ByteSizeText(std::uint64_t bytes, int decimals, const wxString& none)
{
    if (bytes == 0)
        return none;
    constexpr double Step = 1024;
    if (bytes < Step)
        return wxString::Format("%llu B", static_cast<unsigned long long>(bytes));

    static constexpr std::array Units = {"KB", "MB", "GB", "TB"};
    double size = static_cast<double>(bytes) / Step;
    size_t unit = 0;
    // 1536 bytes stop at 1.5 KB, while 2048 TB stay in TB, the last unit.
    for (; unit + 1 < Units.size() && size >= Step; ++unit)
        size /= Step;
    std::array<char, 64> number{};
    std::snprintf(number.data(), number.size(), "%.*f", decimals, size);
    return wxString::FromUTF8(number.data()) + ' ' + Units[unit];
}
