#include <orvane/appdata/Logger.h>

#include <orvane/framework/Installation.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <mutex>

namespace fs = std::filesystem;

namespace
{

constexpr std::array LevelNames{"trace", "debug", "info", "warning", "error", "critical"};
constexpr std::uintmax_t FullJournalSize = 4 << 20;

/// The local time as "2026-12-30 14:05:09". By the C library alone, as any thread logs.
std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

LogRecord::LogRecord(LogLevel level, const char* file, const char* function, int line)
{
    m_text.imbue(std::locale::classic());
    m_text << LevelNames.at(static_cast<size_t>(level)) << ' ' << fs::path(file).filename().string() << ':'
           << line << ' ' << function << ": ";
}

LogRecord::~LogRecord()
{
    AppendToJournal(LogFile(), m_text.str());
}

LogRecord SetLevelAndGetLogger(LogLevel level, const char* file, const char* function, int line)
{
    return {level, file, function, line};
}

fs::path LogFile()
{
    return Installation::UserDataDir() / "orvane.log";
}

void AppendToJournal(const fs::path& journal, std::string line)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    std::error_code error;
    fs::create_directories(journal.parent_path(), error);
    if (fs::file_size(journal, error) > FullJournalSize && !error)
        fs::rename(journal, journal.string() + ".1", error);

    std::ranges::replace(line, '\n', ' ');
    std::ofstream(journal, std::ios::app) << Now() << ' ' << line << '\n';
}
