#include <orvane/appdata/DateTime.h>

#include <wx/datetime.h>

namespace
{

wxString DatePart(const wxDateTime& time, int style)
{
    switch (style)
    {
    case DateFormatterNoStyle:
        return {};
    case DateFormatterShortStyle:
        return time.Format("%x");
    case DateFormatterMediumStyle:
        return time.Format("%b %d, %Y");
    case DateFormatterLongStyle:
        return time.Format("%B %d, %Y");
    default:
        return time.Format("%A, %B %d, %Y");
    }
}

wxString TimePart(const wxDateTime& time, int style)
{
    switch (style)
    {
    case DateFormatterNoStyle:
        return {};
    case DateFormatterShortStyle:
        return time.Format("%H:%M");
    default:
        return time.Format("%X");
    }
}

} // namespace

wxString getDateTime(std::time_t seconds, int dateStyle, int timeStyle)
{
    if (seconds < 0)
        return {};
    const wxDateTime time(static_cast<time_t>(seconds));
    const wxString date = DatePart(time, dateStyle);
    const wxString clock = TimePart(time, timeStyle);
    return date.empty() || clock.empty() ? date + clock : date + ' ' + clock;
}
