#pragma once

#include <wx/string.h>

#include <vector>

class Session;

/// The kinds of print queue that a server has.
enum class enumJobQueue
{
    DefaultQueue = 2, ///< one of the server's own queues, such as Hold or Print
    VirtualPrinter = 5
};

/// One virtual printer of a server, or the server's default job settings. A plain value: what a caller
/// changes reaches the server only through VirtualPrinterManager.
///
/// The printer's options (preflight, job preset, quick set, Prelyn, Routa) are job properties under keys
/// of their own, so that they travel with the other settings.
class VirtualPrinterData
{
public:
    using Texts = std::vector<wxString>;
    /// Keys with their values, in the server's order.
    using Settings = std::vector<std::pair<wxString, wxString>>;

    /// As a value, asks the server to put the key back to its default.
    static constexpr const char* ResetMarker = "VYR_JP_SET_TO_DEFAULT";

    VirtualPrinterData() = default;
    /// A new printer, which the server does not know yet. The session and the last flag are not needed here.
    VirtualPrinterData(const wxString& name, Session* session, enumJobQueue kind, bool);
    VirtualPrinterData(Settings properties, Texts lockedKeys, Settings imposition);

    // Identity and kind

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    int GetQueueType() const { return static_cast<int>(m_kind); }
    bool IsIPDSType() const { return m_ipds; }
    void SetIPDSType(bool ipds = true) { m_ipds = ipds; }
    /// A printer of the server's own, which the operator may not change.
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsQueueEditable() const { return m_queueEditable; }
    void SetQueueEditable(bool editable) { m_queueEditable = editable; }
    bool GetMarkedForDelete() const { return m_markedForDelete; }
    void SetMarkedForDelete(bool marked) { m_markedForDelete = marked; }
    /// The job action, such as "Hold" or "Print and Hold".
    const wxString& GetVPQueueType() const { return m_action; }
    void SetQueueType(const wxString& action) { m_action = action; }
    bool GetPublished() const { return m_published; }
    void SetPublished(bool published) { m_published = published; }
    const wxString& GetComments() const { return m_comments; }
    void SetComments(const wxString& comments) { m_comments = comments; }
    bool GetAllowOverrideProperties() const { return m_allowOverride; }
    void SetAllowOverrideProperties(bool allow) { m_allowOverride = allow; }

    // Settings

    /// The two flags are there for callers that pass them; both lists always come whole.
    void GetProperties(Texts& keys, Texts& values, bool = false, bool = false) const;
    void GetLockedAttrs(Texts& keys) const { keys = m_lockedKeys; }
    void GetImposeData(Texts& keys, Texts& values) const;
    const Settings& Properties() const { return m_properties; }
    const Settings& Imposition() const { return m_imposition; }
    const Texts& LockedKeys() const { return m_lockedKeys; }
    /// Replaces the values of keys that the record has (compared without regard to case), appends the others
    /// and replaces the locked keys. A value of ResetMarker stays until the server resolves it. `isNew` is
    /// true for new records and for factory defaults.
    void SetSettings(const Texts& keys, const Texts& values, const Texts& lockedKeys, bool isNew);
    void SetImposeData(const Texts& keys, const Texts& values);
    void SetOutputProfiles(const Texts& keys, const Texts& values);
    void SetFactoryColorKeysAndValues(const Texts& keys, const Texts& values);
    const Settings& OutputProfiles() const { return m_outputProfiles; }
    const Settings& FactoryColors() const { return m_factoryColors; }
    /// Gives the page size a print size that follows it, as servers before Tarvo 4.5 need.
    void PutDummyKeysIfPageSizeKeys();
    /// Drops the properties that describe the default queue rather than a job: those named "queue.*".
    void RemoveDefaultQueueSettings();
    /// Empty when the record has no such key.
    wxString GetValue(const wxString& key) const;
    void SetValue(const wxString& key, const wxString& value);
    void RemoveValue(const wxString& key);

    // Kinds of key

    /// A key that a reset to the defaults leaves alone.
    static bool IsFixedKeys(const wxString& key);
    /// A key of the job properties' colour settings.
    static bool IsColorKeys(const wxString& key);
    /// A password, which is never shown over the operator's shoulder and never stored in clear.
    static bool IsSecretKey(const wxString& key);
    /// Whether the record's settings are the server's factory settings; `keys` are the record's own.
    bool IsFactoryDefault(const Texts& keys) const { return m_factory && keys.size() == m_properties.size(); }
    void SetFactoryDefault(bool factory) { m_factory = factory; }

    // Options

    wxString GetPreflightStatus() const { return GetValue("PreflightStatus"); }
    void SetPreflightStatus(const wxString& status) { SetValue("PreflightStatus", status); }
    /// A rule file that the server takes over with the next change of the printer; empty for none.
    const wxString& GetPreflightRuleFile() const { return m_ruleFile; }
    void SetPreflightRuleFile(const wxString& path) { m_ruleFile = path; }
    wxString GetPreflightActionOnError() const { return GetValue("preflight action on error"); }
    void SetPreflightActionOnError(const wxString& action) { SetValue("preflight action on error", action); }
    /// The server job preset that the printer follows; empty for none.
    wxString GetPresetName() const;
    wxString GetPresetNameForVP() const { return GetPresetName(); }
    void SetPresetNameForVP(const wxString& name);
    wxString GetNorvoTemplate() const { return GetValue("Norvo Template"); }
    void SetNorvoTemplate(const wxString& quickSet) { SetValue("Norvo Template", quickSet); }
    bool GetPrelynStatus() const;
    void SetPrelynStatus(bool on) { SetValue("AnalyzeJob", on ? "yes" : "no"); }
    wxString GetPrelynRule() const { return GetValue("ZqPrelynRule"); }
    void SetPrelynRule(const wxString& key) { SetValue("ZqPrelynRule", key); }
    void SetRoutaInfo(bool enabled, const wxString& workflowId, const wxString& workflowName);

private:
    wxString m_name;
    enumJobQueue m_kind = enumJobQueue::VirtualPrinter;
    bool m_ipds = false;
    bool m_locked = false;
    bool m_queueEditable = false;
    bool m_markedForDelete = false;
    bool m_published = false;
    bool m_allowOverride = false;
    bool m_factory = false;
    wxString m_action;
    wxString m_comments;
    wxString m_ruleFile;
    Settings m_properties;
    Texts m_lockedKeys;
    Settings m_imposition;
    Settings m_outputProfiles;
    Settings m_factoryColors;
};

/// Merges `keys` and `values` into `settings` as VirtualPrinterData::SetSettings() does, in linear time.
void MergeSettings(VirtualPrinterData::Settings& settings, const VirtualPrinterData::Texts& keys,
                   const VirtualPrinterData::Texts& values);
