#pragma once

#include <wx/string.h>

#include <filesystem>
#include <sstream>

enum class LogLevel
{
    Trace,
    Debug,
    Info,
    Warning,
    Error,
    Critical
};

/// One line of the log. It is written when the record ends. For any thread.
class LogRecord
{
public:
    LogRecord(LogLevel level, const char* file, const char* function, int line);
    ~LogRecord();

    template <class T>
    LogRecord& operator<<(const T& value)
    {
        if constexpr (std::is_convertible_v<T, wxString> && !std::is_arithmetic_v<T> &&
                      !std::is_convertible_v<T, std::string>)
            m_text << wxString(value).utf8_string();
        else
            m_text << value;
        return *this;
    }

private:
    std::ostringstream m_text;
};

LogRecord SetLevelAndGetLogger(LogLevel level, const char* file, const char* function, int line);

/// `ORVANE_LOG(Info) << "Connected server " << address;`
#define ORVANE_LOG(level) SetLevelAndGetLogger(LogLevel::level, __FILE__, __func__, __LINE__)

/// "orvane.log" in the user's data folder.
std::filesystem::path LogFile();

/// Adds a line, headed by the time, to a journal. A full one is kept as "<name>.1" and begun again.
void AppendToJournal(const std::filesystem::path& journal, std::string line);
