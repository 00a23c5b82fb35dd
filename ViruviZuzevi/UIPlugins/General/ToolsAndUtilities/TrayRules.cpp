#include "UIPlugins/General/ToolsAndUtilities/TrayRules.h"

#include <orvane/ui/Text.h>

#include <wx/datetime.h>
#include <wx/translation.h>

#include <algorithm>
#include <cwchar>

std::optional<stTrayInfo> FindTray(ToolsnUtilitiesManager* tools, const wxString& name)
{
    const std::vector<stTrayInfo>* trays = nullptr;
    if (!tools || !tools->GetTrayInfo(trays, false))
        return std::nullopt;
    const auto tray = std::ranges::find(*trays, name, &stTrayInfo::name);
    return tray != trays->end() ? std::optional(*tray) : std::nullopt;
}

std::optional<size_t> FindPaper(const stTrayInfo& tray, const wxString& name)
{
    for (size_t place = tray.media.size(); place-- > 0;)
    {
        if (tray.media[place].name == name)
            return place;
    }
    return std::nullopt;
}

wxString PaperKey(const stTrayInfo& tray, const wxString& name)
{
    const auto place = FindPaper(tray, name);
    return place ? tray.media[*place].key : wxString();
}

bool CanPrintDuplex(const stTrayInfo& tray, const wxString& paperName)
{
    const auto paper = std::ranges::find(tray.media, paperName, &stMediaInfo::name);
    return tray.duplex && (paper == tray.media.end() || paper->duplex);
}

wxString FormatTimeStamp(time_t time, long adjustment)
{
    // Servers whose clock was never set report the earliest times.
    constexpr int FirstRealYear = 1991;
    if (time == stTrayInfo::NeverAligned || wxDateTime(time).GetYear() < FirstRealYear)
        return _("Never_trayalign");
    return FormatVyrDate(std::to_string(time), adjustment);
}

long AlignmentNumber(const wxString& text)
{
    return std::wcstol(text.wc_str(), nullptr, 10);
}

bool IsValidAlignment(const wxString& text, long maximum)
{
    const long number = AlignmentNumber(text);
    return !text.empty() && number >= 0 && number <= maximum;
}
