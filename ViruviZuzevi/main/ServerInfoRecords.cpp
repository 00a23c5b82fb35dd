/*
 * Copies the host's server reports into plain records: general figures, consumables and errors. A
 * request works like a cursor, in that an item or group is selected first and the small readers
 * then take values from whatever is current. The order of selecting and reading therefore matters
 * throughout. Counts and dates are checked before use, while other values are taken as they come.
 */
#include "main/ServerInfoRecords.h"

#include <orvane/framework/HostSession.h>

#include <algorithm>

namespace
{

constexpr int NarrowTextSize = 1024;
/// No printer comes near this; a damaged count must not exhaust the memory.
constexpr int GreatestCount = 256;

int ReadInt(const ZAZE_ReqObj& request, const wxString& name)
{
    return static_cast<int>(request.Input<long>(name));
}

bool ReadFlag(const ZAZE_ReqObj& request, const wxString& name)
{
    return request.Input<long>(name) != 0;
}

// A count of -3 becomes 0 and one of 1000 becomes 256. The lower bound also keeps a negative
// number from turning into a huge size_t.
size_t ReadCount(const ZAZE_ReqObj& request, const wxString& name)
{
    return std::clamp(ReadInt(request, name), 0, GreatestCount);
}

// The text is converted in a local buffer and returned as a std::string with its own storage, so
// nothing points into the buffer afterwards.
std::string ReadNarrow(const ZAZE_ReqObj& request, const wxString& name, ZAZE_Session& session)
{
    char buffer[NarrowTextSize];
    return session.GetPluginInfo()->toNarrow(request.Input<wxString>(name).wc_str(), -1, buffer,
                                             NarrowTextSize);
}

// Months count from 0, as in wxDateTime: 0 is January and 11 December. A report without a date
// reads year 0 and so gives the invalid wxDefaultDateTime.
wxDateTime ReadServerTime(const ZAZE_ReqObj& request)
{
    constexpr long LastYear = 9999;
    const long year = request.Input<long>("year");
    const long month = request.Input<long>("month");
    // Has to come before the cast to Month and before GetNumberOfDays(), which both need a real
    // month.
    if (year < 1 || year > LastYear || month < wxDateTime::Jan || month > wxDateTime::Dec)
        return wxDefaultDateTime;

    const auto monthName = static_cast<wxDateTime::Month>(month);
    const long day = request.Input<long>("day");
    const long hour = request.Input<long>("hour");
    const long minute = request.Input<long>("minute");
    const long second = request.Input<long>("second");
    // The length of the month depends on the year: with month 1, day 29 passes for 2024 but not
    // for 2023.
    const bool dayExists = day >= 1 && day <= wxDateTime::GetNumberOfDays(monthName, year);
    // The parts are tested as longs, before the constructor narrows them; otherwise an hour of
    // 65536 could wrap round to 0. A second of 60 is let through, as a leap second has it.
    const bool timeExists =
        hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second <= 60;
    if (!dayExists || !timeExists)
        return wxDefaultDateTime;
    return wxDateTime(day, monthName, year, hour, minute, second);
}

// Reads the item that is current, so the caller must have selected the tray's entry.
Vyr_CTrayLevel ReadTray(const ZAZE_ReqObj& request, ZAZE_Session& session)
{
    Vyr_CTrayLevel tray;
    tray.m_trayName = request.Input<wxString>("trayName");
    tray.m_trayNameLocl = request.Input<wxString>("trayNameLocl");
    tray.m_displayType = ReadInt(request, "DisplayType");
    tray.m_text = ReadNarrow(request, "strtext", session);
    tray.m_percentage = ReadInt(request, "Percentage");
    tray.m_empty = ReadFlag(request, "Empty");
    tray.m_media.GetFromRequest(&request, "media_desc");
    tray.m_mediaLocl.GetFromRequest(&request, "media_desc_locl");
    return tray;
}

// Needs the toner's entry selected, like ReadTray(). The colour is not read here and keeps its
// default.
Vyr_CTonerLevel ReadToner(const ZAZE_ReqObj& request, ZAZE_Session& session)
{
    Vyr_CTonerLevel toner;
    toner.m_displayType = ReadInt(request, "DisplayType");
    toner.m_id = ReadInt(request, "id");
    toner.m_name = ReadNarrow(request, "name", session);
    toner.m_nameLcl = request.Input<wxString>("nameLcl");
    toner.m_text = ReadNarrow(request, "strtext", session);
    toner.m_percentage = ReadInt(request, "Percentage");
    toner.m_empty = ReadFlag(request, "Empty");
    toner.m_attribute = request.Input<wxString>("Attribute");
    toner.m_status = ReadFlag(request, "Status");
    return toner;
}

/// How a report names one kind of consumable.
struct Labels
{
    const char* summary; ///< the item that holds the counts
    const char* count;   ///< by device
    const char* entry;   ///< by device and number
};

// Works in two passes. With "Device" 2, "tray_0" 3 and "tray_1" 1, the first pass makes rows of 3
// and 1, and the second reads Tray_0_0 to Tray_0_2 and then Tray_1_0. `read` turns one selected
// entry into a level.
template <class Level>
std::vector<std::vector<Level>> ReadLevels(ZAZE_ReqObj& request, ZAZE_Session& session, const Labels& labels,
                                           Level (*read)(const ZAZE_ReqObj&, ZAZE_Session&))
{
    request.SelectInputItemLabel(labels.summary);
    std::vector<std::vector<Level>> devices(ReadCount(request, "Device"));
    // All counts are read before any entry, because selecting an entry leaves the summary item
    // that holds them.
    for (int device = 0; device < std::ssize(devices); ++device)
        devices[device].resize(ReadCount(request, wxString::Format(labels.count, device)));

    for (int device = 0; device < std::ssize(devices); ++device)
    {
        for (int number = 0; number < std::ssize(devices[device]); ++number)
        {
            request.SelectInputItemLabel(wxString::Format(labels.entry, device, number));
            devices[device][number] = read(request, session);
        }
    }
    return devices;
}

/// Appends the errors of the device whose group is current; false when it reports none.
bool ReadDeviceErrors(ZAZE_ReqObjTree& request, std::vector<SRVError>& errors)
{
    // Only the presence of the group's index matters; its value is not used. A group without one
    // is not read further.
    long deviceIndex = 0;
    if (request.GetInputGroupParam("index", deviceIndex) != 0 ||
        request.SelectInputItemLabel("errordetail") != 0)
        return false;
    // The first error is already selected at this point, so the loop reads before it moves on.
    // "index" in here comes from the error item, not from the group.
    do
    {
        // The values fill SRVError by position and must keep the order of its fields.
        errors.push_back({request.Input<long>("index"), request.Input<long>("id"),
                          request.Input<long>("level"), request.Input<wxString>("title"),
                          request.Input<wxString>("desc"), request.Input<wxString>("remedy")});
    } while (request.SelectInputNextItem() == 0);
    return true;
}

} // namespace

// Reads from the current item without selecting one. Every field is assigned, so a reused record
// keeps nothing from an earlier report.
void SRVINFO_General::GetFromRequest(const ZAZE_ReqObj& request)
{
    m_diskSpaceAvail = request.Input<long long>("DiskSpaceAvail");
    m_diskSpaceTotal = request.Input<long long>("DiskSpaceTotal");
    m_memoryAvail = request.Input<long long>("MemoryAvail");
    m_memoryTotal = request.Input<long long>("MemoryTotal");
    m_name = request.Input<wxString>("name");
    m_ip = request.Input<wxString>("ip");
    m_version = request.Input<wxString>("versionstr");
    m_serverTime = ReadServerTime(request);
    m_active = request.Input<long long>("Active");
    m_completed = request.Input<long long>("Completed");
    m_held = request.Input<long long>("Held");
    m_archived = request.Input<long long>("Archived");
    m_logs = request.Input<long long>("Logs");
    m_system = request.Input<long long>("System");
}

// `session` is dereferenced and must not be null. Both lists are replaced, not extended.
void SRVINFO_Consumable::GetFromRequest(ZAZE_ReqObj& request, ZAZE_Session* session)
{
    m_trays = ReadLevels(request, *session, {"Trays", "tray_%d", "Tray_%d_%d"}, &ReadTray);
    m_toners = ReadLevels(request, *session, {"Toners", "toner_%d", "Toner_%d_%d"}, &ReadToner);
}

void SRVINFO_Consumable::clearSRVINFO_Consumable()
{
    m_toners.clear();
    m_trays.clear();
}

// Errors are appended to those already in the record, so a caller that wants only the new ones
// must start with an empty list.
bool SRVINFO_Error::GetFromRequest(ZAZE_ReqObjTree& request)
{
    if (request.SelectInputSubGroup("dev") != 0)
        return false;

    bool reported = false;
    do
    {
        // With |= the device is read on every turn. A short-circuiting || would skip the devices
        // after the first one with errors.
        reported |= ReadDeviceErrors(request, m_errors);
    } while (request.SelectInputParentGroup() == 0 && request.SelectInputNextGroup() == 0);
    return reported;
}

// The bytes EF BB BF 41 give "A". The length is passed along, so the text needs no terminating
// zero. Bytes that are not valid UTF-8 give an empty string.
wxString DecodeMonitorText(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return wxString::FromUTF8(text.data(), text.size());
}
