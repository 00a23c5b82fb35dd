/*
 * Answers the General page from the server's description and setup documents and its capabilities.
 * Load() gathers a snapshot, and GetGeneralInfo() hands out a copy of it, both under one mutex.
 * The lookups that return a long give 0 when they found a value and -1 otherwise. The setup
 * document is watched from construction on, and listeners hear of it only when its completeness
 * flips.
 */
#include "server/managers/SimulatedGeneralInfo.h"

#include "server/GeneralState.h"

#include <orvane/appdata/JsonTexts.h>
#include <orvane/framework/PlainTexts.h>


#include <algorithm>

namespace
{

constexpr long Failed = -1;
/// The level of a toner that is not in the printer.
constexpr int32_t NotLoaded = -1;

PreviewData ReadPreview(const Json::Value& description)
{
    return {.picturePath = PicturePath(description["Picture"]),
            .logoPath = PicturePath(description["Logo"]),
            .supportText = TextOf(description["SupportText"]),
            .supportEmail = TextOf(description["SupportEmail"]),
            .options = TextsOf(description["Options"])};
}

std::vector<OptionPackage> ReadPackages(const Json::Value& description)
{
    std::vector<OptionPackage> packages;
    for (const Json::Value& package : description["Packages"])
        packages.push_back({TextOf(package["Name"]), TextOf(package["Expiry"])});
    return packages;
}

// Writes `value` only when the entry exists, which GetLocalizedValue() relies on. The description
// is const, so a missing table or key reads as null and is not added.
long LookUp(const HalvoServer& server, const char* table, const wxString& key, wxString& value)
{
    const Json::Value description = server.Data().Get(GeneralDocument::Description);
    const Json::Value& entry = description[table][key.utf8_string()];
    if (entry.isNull())
        return Failed;
    value = TextOf(entry);
    return 0;
}

} // namespace

// The state at the start is read before the watch is set, so that the first change has something
// to be compared with.
SimulatedGeneralInfo::SimulatedGeneralInfo(HalvoServer& server)
    : SimulatedManager(server), m_setupWasComplete(IsSetupComplete())
{
    server.Watch(GeneralDocument::Setup, [this] { ReportSetupState(); });
}

void SimulatedGeneralInfo::Load()
{
    // The General tab reads the setup switches as it asks, but it is this page that says they are damaged.
    (void)Setup();
    const Json::Value description = m_server.Data().Get(GeneralDocument::Description);
    // The description is read before the lock is taken, so a slow read does not hold up
    // GetGeneralInfo().
    const std::lock_guard lock(m_mutex);
    m_loaded = GeneralInfo{ReadPreview(description),
                           {.ipAddress = m_server.DataSource().getIPstr(),
                            .system = TextOf(description["System"]),
                            .totalMemory = description["MemoryTotal"].asUInt64(),
                            .serverTime = ServerTime(m_server),
                            .packages = ReadPackages(description)}};
}

void SimulatedGeneralInfo::GetGeneralInfo(GeneralInfo*& info)
{
    const std::lock_guard lock(m_mutex);
    // The caller gets a pointer into this second copy, so a Load() meanwhile does not change what
    // it is reading. The pointer holds until the next call here, which overwrites the copy, and is
    // null while nothing is loaded.
    m_handedOut = m_loaded;
    info = m_handedOut ? &*m_handedOut : nullptr;
}

long SimulatedGeneralInfo::ReadText(const std::string& capability, wxString& text) const
{
    if (!m_server.Has(capability))
        return Failed;
    text = m_server.Text(capability);
    return 0;
}

long SimulatedGeneralInfo::GetAttributeValue(const wxString& key, wxString& value) const
{
    return LookUp(m_server, "Attributes", key, value);
}

long SimulatedGeneralInfo::GetLocalizedValue(const wxString& key, wxString& value,
                                             const wxString& defaultValue) const
{
    // The default goes in first and survives a failed lookup. The result is still -1 then, so a
    // caller that only wants a text to show, like the two label methods below, can ignore it.
    value = defaultValue;
    return LookUp(m_server, "LocalizedValues", key, value);
}

bool SimulatedGeneralInfo::RunDiagnostic()
{
    const bool passed = !m_server.Has("VideoFault");
    return m_server.Change("RunDiagnostic", [&](Store& store) {
        Json::Value diagnosis;
        diagnosis["Passed"] = passed;
        diagnosis["Time"] = JsonOf(ServerTime(m_server).FormatISOCombined());
        store.Put("diagnosis", diagnosis);
        // True even for a failed diagnosis, so that its result is stored too. The method itself
        // answers true only if the diagnosis passed and was saved: with "VideoFault" it stores
        // Passed as false and returns false.
        return true;
    }) && passed;
}

void SimulatedGeneralInfo::GetInkLevelsLable(wxString& label) const
{
    GetLocalizedValue("INKLEVELS", label, EnglishText("Ink Levels"));
}

void SimulatedGeneralInfo::GetDryInkLevelsLable(wxString& label) const
{
    GetLocalizedValue("DRYINKLEVELS", label, EnglishText("Dry Ink Levels"));
}

long SimulatedGeneralInfo::RefreshSpecialToners()
{
    // Emptied first, so that a repeated refresh does not list the toners twice.
    m_specialityToners.clear();
    for (const Json::Value& entry : m_server.Capability("SpecialityToners"))
    {
        const wxString attribute = TextOf(entry);
        // An attribute that the features do not know is skipped. The others start as not loaded,
        // with the toner's name as both name and display name.
        if (SpecialityToner toner; m_server.Features().GetSpecialityColor(attribute, toner))
            m_specialityToners.push_back({toner.name, toner.name, attribute, NotLoaded, toner.colour});
    }
    return 0;
}

// Merges the list of the last RefreshSpecialToners() into `toners`, so without a refresh it adds
// nothing. Toners are matched by attribute: one already there at level 40 keeps its level and name
// and takes only the display name and colour, while one that is absent is appended with level -1.
void SimulatedGeneralInfo::FillSpecialTonersInfo(std::vector<stTonerData>& toners) const
{
    for (const stTonerData& speciality : m_specialityToners)
    {
        const auto loaded = std::ranges::find(toners, speciality.attribute, &stTonerData::attribute);
        if (loaded == toners.end())
        {
            toners.push_back(speciality);
            continue;
        }
        loaded->displayName = speciality.displayName;
        loaded->colour = speciality.colour;
    }
}

Json::Value SimulatedGeneralInfo::Setup() const
{
    const PageReads reads(*this);
    return m_server.Data().Get(GeneralDocument::Setup);
}

bool SimulatedGeneralInfo::IsSetupComplete() const
{
    // A missing "Complete" reads as null and so as false: a server without a setup document counts
    // as not set up.
    return Setup()["Complete"].asBool();
}

void SimulatedGeneralInfo::ReportSetupState()
{
    int32_t state = IsSetupComplete();
    // exchange() stores the new state and gives back the old one in one step. Going from
    // incomplete to complete notifies with 1, while a change of "ShowWarning" alone compares equal
    // and stays silent. Listeners get the address of a local, which is gone once this returns.
    if (std::exchange(m_setupWasComplete, state != 0) != (state != 0))
        Notify(&state);
}

long SimulatedGeneralInfo::GetHalvoInitialSetupStatus(wxString& status) const
{
    if (!m_server.IsConnected())
        return Failed;
    // The status is that of the initial setup still to be done, hence the reversal: "OFF" once it
    // is complete.
    status = IsSetupComplete() ? "OFF" : "ON";
    return 0;
}

bool SimulatedGeneralInfo::CanShowHalvoInitialSetupWarning() const
{
    return Setup()["ShowWarning"].asBool();
}

long SimulatedGeneralInfo::SetShowHalvoInitialSetupWarningFlag(bool show)
{
    const bool saved = m_server.Change("SetShowHalvoInitialSetupWarningFlag", [&](Store& store) {
        // The whole document is read and put back with one member changed, so that "Complete" and
        // the site are kept.
        Json::Value setup = store.Get(GeneralDocument::Setup);
        setup["ShowWarning"] = show;
        store.Put(GeneralDocument::Setup, setup);
        return true;
    });
    return saved ? 0 : Failed;
}

long SimulatedGeneralInfo::LaunchNewConfigure()
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_server.Host().getSessionID(), ZAZE_ReqObj::Request);
    request.SetInputParam("APFDataSource", &m_server.DataSource());
    // Gives the request's own result as it comes, not translated into 0 or Failed as in the
    // methods above.
    return request.SendRequest("Configure_OpenUI", "1");
}
