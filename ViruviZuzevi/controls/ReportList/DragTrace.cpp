#include "controls/ReportList/DragTrace.h"

#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace
{

constexpr const char* TraceFileName = "DragAndDrop.out";
constexpr size_t LongestLine = 511;

} // namespace

void DAD_OutDebug(const wxString& text)
{
    static bool started = false;

    const std::filesystem::path home = wxGetHomeDir().utf8_string();
    if (!std::exchange(started, true))
    {
        std::error_code ignored;
        std::filesystem::remove(home / TraceFileName, ignored);
        std::printf("DragAndDrop-DebugOUT: %s in %s\r\n", TraceFileName, home.c_str());
    }
    std::ofstream(home / TraceFileName, std::ios::app | std::ios::binary)
        << text.Left(LongestLine).ToStdString(wxConvLibc) << "\r\n";
}
