#pragma once

// What the host's server-information monitors report. The records are filled on a host thread; a value
// that a report lacks, or carries with another type, reads as 0 or empty. Nothing is clamped.

#include "main/MediaDescription.h"

#include <wx/clntdata.h>
#include <wx/colour.h>
#include <wx/datetime.h>

#include <string>
#include <vector>

class ZAZE_DataSource;
class ZAZE_Session;

/// A server's identity, memory and disk. Disk figures are in kilobytes.
struct SRVINFO_General : wxClientData
{
    void GetFromRequest(const ZAZE_ReqObj& request);

    long long m_diskSpaceAvail = 0;
    long long m_diskSpaceTotal = 0;
    long long m_memoryAvail = 0;
    long long m_memoryTotal = 0;
    wxString m_name;
    wxString m_version;
    wxString m_ip;
    wxDateTime m_serverTime{time_t{0}}; ///< invalid when the report has no possible date

    // Disk space by what takes it up.
    long long m_active = 0;
    long long m_completed = 0;
    long long m_held = 0;
    long long m_archived = 0;
    long long m_logs = 0;
    long long m_system = 0;
};

/// One paper tray.
struct Vyr_CTrayLevel
{
    int m_displayType = 1;
    wxString m_trayName;
    wxString m_trayNameLocl;
    std::string m_text; ///< see DecodeMonitorText()
    int m_percentage = 0;
    bool m_empty = true;
    MediaDescription m_media;
    MediaDescription m_mediaLocl;
};

/// One toner or ink.
struct Vyr_CTonerLevel
{
    int m_displayType = 1;
    int m_id = 0;
    std::string m_name; ///< see DecodeMonitorText()
    wxString m_nameLcl;
    std::string m_text; ///< see DecodeMonitorText()
    int m_percentage = 0;
    bool m_empty = true;
    wxString m_attribute;
    wxColour m_colour; ///< set for speciality toners only, by "DC_FillSpecialTonersInfo"
    bool m_status = true;
};

/// The toners and trays of each of a server's devices.
struct SRVINFO_Consumable : wxClientData
{
    /// `session` converts the narrow texts.
    void GetFromRequest(ZAZE_ReqObj& request, ZAZE_Session* session);
    void clearSRVINFO_Consumable();

    std::vector<std::vector<Vyr_CTonerLevel>> m_toners;
    std::vector<std::vector<Vyr_CTrayLevel>> m_trays;
};

struct SRVError
{
    long m_index = 0;
    long m_id = 0;
    long m_level = 0;
    wxString m_title;
    wxString m_desc;
    wxString m_remedy;
};

/// The errors of all of a server's devices.
struct SRVINFO_Error : wxClientData
{
    /// Walks the devices of the current group. False when none of them reports errors.
    bool GetFromRequest(ZAZE_ReqObjTree& request);

    ZAZE_DataSource* m_dataSource = nullptr;
    std::vector<SRVError> m_errors;
};

struct SRVINFO_ChangeCondition : wxClientData
{
    ZAZE_DataSource* m_dataSource = nullptr;
    wxString m_devStatus;
    int m_condition = 0;
    int m_devIndex = 0;
};

/// A record's narrow text: UTF-8, perhaps after a byte-order mark.
wxString DecodeMonitorText(std::string_view text);
