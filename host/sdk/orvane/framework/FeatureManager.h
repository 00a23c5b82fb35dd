#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

class ZAZE_DataSource;

/// The numbers under which Session::GetFeatureManager() hands out its managers.
namespace ManagerId
{
enum : long
{
    GeneralInfo = 4001,
    SetupSummary = 4002,
    Tools = 4003,
    Calibrator = 4004,
    ColorManagement = 4011,
    ControlBar = 4012,
    Trapping = 4013,
    Progressives = 4014,
    Halftone = 4015,
    VirtualPrinters = 4021,
    ImageEnhance = 4024,
    ServerPresets = 4025,
    JobPresets = 4026,
    VdpResources = 4031,
    Profiles = 4032,
    Fonts = 4033,
    SpotColors = 4034,
    PaperCatalog = 4035,
    SpecialityColors = 4036,
    SizeCatalog = 4037,
    Pigmo = 4038,
    JobLog = 4051,
    KandrelTools = 4061,
    Updates = 4091,
    Branding = 4094
};
} // namespace ManagerId

/// The base of the managers through which views read and write one family of a server's settings.
/// A manager belongs to one server and lives as long as the host.
class FeatureManagerAbstract
{
public:
    enum State
    {
        NotInitialized = 0,
        Initializing = 1,
        Ready = 2
    };

    using InitCallback = void (*)(void* context);
    /// What `data` points to is up to each manager; it lives until the callback returns.
    using EventsCallback = void (*)(void* context, void* data);

    virtual ~FeatureManagerAbstract() = default;

    /// Marks what was read from the server as out of date.
    virtual void PrepareInitialize() = 0;
    /// Reads from the server and calls back on the server's thread. Without a callback it has finished
    /// when it returns.
    virtual long Initialize(InitCallback callback, void* context) = 0;
    /// As Initialize(), but never waits.
    virtual long InitializeNB(InitCallback callback, void* context) = 0;
    virtual State GetState() const = 0;
    /// What the last reading found damaged on the server of what this manager reads, in a sentence for the
    /// operator for each; empty when nothing. What is damaged reads as none.
    virtual wxString GetDamage() const { return {}; }
    /// Whether the server refused the last reading as busy, as while another operator holds its file: the
    /// manager keeps what it read before, and what reads the server again at once would wait as long again.
    virtual bool WasReadingRefusedAsBusy() const { return false; }

    /// Has changes reported on the server's thread; this replaces the earlier callback of `context` only.
    /// With `once`, only the next change is reported.
    virtual void SetEventsCallBack(EventsCallback callback, void* context, bool once) = 0;
    /// Whether anyone hears of changes.
    virtual bool IsEventsCallBackRegistered() const = 0;
    /// Withdraws the events callback and the pending initialisation callbacks of `context`, and waits
    /// for one that is running. Whoever passed itself as a context calls this before it dies.
    virtual void WithdrawCallBacks(void* context) = 0;
    /// Hands over the payload of a framework event. It stays the caller's.
    virtual long SetEventData(wxClientData* data) = 0;

    virtual ZAZE_DataSource* GetAPFDataSource() const = 0;
    /// As ServerFeatureList::GetHalvoValue().
    virtual wxString GetHalvoValue(const wxString& key) const = 0;
    /// A folder that only this user can enter, without a final slash. It goes when the host ends.
    virtual wxString GetTemporaryDirectory() const = 0;
    virtual bool CanLaunchConfigure() const = 0;
};
