/*
 * Serves virtual printers, server defaults, workflow lists and preflight rule files out of the
 * server's JSON documents. Load builds a whole Snapshot and swaps it in under m_mutex, and the
 * printer and default getters answer from what Current returns. Writes run as a closure inside
 * m_server.Change, which works on the document as the store holds it and returns false to give up;
 * after a success Load runs again. Edited records are settled first, with reset markers turned
 * into real values, and then merged with the stored ones. Workflow and preflight lists bypass the
 * snapshot.
 */
#include "server/managers/workflows/SimulatedVirtualPrinters.h"

#include "server/GeneralState.h"
#include "server/managers/workflows/PreflightRules.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "server/managers/workflows/WorkflowRules.h"

#include <orvane/appdata/Logger.h>

#include <orvane/framework/Files.h>

#include <wx/filename.h>

#include <unordered_map>

namespace
{

/// A rule file is ours, but a program of its own has edited it.
constexpr std::uintmax_t LargestRuleFile = 1 << 20;

// One shared instance of each event serves all notifications. Notify wants a pointer to non-const,
// hence the casts in the constructor; the objects are const, so a listener must not write to them.
const VirtualPrinterEvent PrinterEvent{VirtualPrinterEvent::Changed, {{"LP type", "virtual"}}};
const VirtualPrinterEvent IpdsEvent{VirtualPrinterEvent::Changed, {{"LP type", "ipds"}}};

bool IsReset(const wxString& value)
{
    return value == VirtualPrinterData::ResetMarker;
}

std::optional<std::string> ReadRuleFile(const wxString& path)
{
    // An empty result means that there is no text to work with, and callers test for it before
    // they use the rules.
    return ReadWholeFile(std::filesystem::path(path.fn_str().data()), LargestRuleFile);
}

bool WriteText(const wxString& path, const std::string& text)
{
    // An empty path fails here before a file is touched. Mode 0600 lets the owner alone read and
    // write the file.
    return !path.empty() && WriteWholeFile(path.fn_str().data(), text, 0600);
}

// Names match without regard to case, so "Lobby" finds "LOBBY". The pointer leads into `printers`
// itself: writing through it edits the document, and it must not be kept once the array changes.
Json::Value* FindPrinter(Json::Value& printers, const wxString& name)
{
    for (Json::Value& printer : printers)
    {
        if (TextOf(printer["name"]).IsSameAs(name, false))
            return &printer;
    }
    return nullptr;
}

// Each pair is [key, text], and `fromColumn` is 0 or 1: the other column is 1 - fromColumn, so 0
// turns a key into its text and 1 a text into its key. The match is exact in case, the first one
// wins, and no match gives an empty string.
wxString LookUp(const Json::Value& pairs, const wxString& from, int fromColumn)
{
    for (const Json::Value& pair : pairs)
    {
        if (TextOf(pair[fromColumn]) == from)
            return TextOf(pair[1 - fromColumn]);
    }
    return {};
}

} // namespace

// The snapshot starts out empty but not null, so Current can be dereferenced before the first
// Load. The watchers only notify; they do not reload the snapshot themselves.
SimulatedVirtualPrinters::SimulatedVirtualPrinters(HalvoServer& server)
    : SimulatedManager(server), m_ipds(server), m_snapshot(std::make_shared<Snapshot>())
{
    server.Watch(WorkflowDocument::Printers,
                 [this] { Notify(const_cast<VirtualPrinterEvent*>(&PrinterEvent)); });
    // The defaults are announced with the same event as the printers, so a listener cannot tell
    // the two apart by it.
    server.Watch(WorkflowDocument::Defaults,
                 [this] { Notify(const_cast<VirtualPrinterEvent*>(&PrinterEvent)); });
    server.Watch(WorkflowDocument::IpdsDefault, [this] { Notify(nullptr); });
    server.Watch(WorkflowDocument::IpdsTrace,
                 [this] { Notify(const_cast<VirtualPrinterEvent*>(&IpdsEvent)); });
}

void SimulatedVirtualPrinters::Load()
{
    // Comes before the reads below, because it may rewrite the very documents that they fetch.
    SealStoredSecrets(m_server);
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->texts = JobTexts(m_server.Data().Get(GeneralDocument::JobProperties));
    const Json::Value document = m_server.Data().Get(WorkflowDocument::Printers);
    for (const Json::Value& printer : document["printers"])
        snapshot->printers.push_back(std::make_shared<const VirtualPrinterData>(PrinterOf(printer)));
    const Json::Value defaults = m_server.Data().Get(WorkflowDocument::Defaults);
    // Without a stored object the snapshot has no defaults: GetDefaultSettingsCopy then returns
    // nothing, and reset markers resolve to factory values.
    if (defaults.isObject())
    {
        snapshot->defaults = DefaultsOf(defaults);
        bool factory = true;
        for (const auto& [key, value] : snapshot->defaults->Properties())
        {
            bool known = false;
            const wxString factoryValue = snapshot->texts.FactoryDefault(key, &known);
            // The flag survives as long as each property with a known factory value still has it.
            // A key that JobTexts does not know has no say: two known keys at their factory values
            // and one unknown key give true, while a single known key that differs gives false for
            // good.
            factory = factory && (!known || factoryValue == value);
        }
        snapshot->defaults->SetFactoryDefault(factory);
    }
    // The dialogs read these as they are opened, but the page says at each filling whether they are damaged.
    (void)Workflows();
    (void)Preflight();
    // The lock covers the swap alone. All reading is done by now on a local object, so an
    // exception further up leaves the previous snapshot in place.
    const std::lock_guard lock(m_mutex);
    m_snapshot = std::move(snapshot);
}

Json::Value SimulatedVirtualPrinters::Workflows() const
{
    // `reads` lives until the returned document has been built, so it spans the whole read.
    const PageReads reads(*this);
    return m_server.Data().Get(WorkflowDocument::Workflows);
}

Json::Value SimulatedVirtualPrinters::Preflight() const
{
    const PageReads reads(*this);
    return m_server.Data().Get(WorkflowDocument::Preflight);
}

// Each call may see a newer load. A method that needs printers, defaults and texts to agree should
// call this once and keep the pointer, as ResolveResets does.
std::shared_ptr<const SimulatedVirtualPrinters::Snapshot> SimulatedVirtualPrinters::Current() const
{
    const std::lock_guard lock(m_mutex);
    return m_snapshot;
}

// A capability stored as a bool decides alone, so false denies the right even to an administrator.
// With any other value, or none, the right follows the user level.
bool SimulatedVirtualPrinters::HasRight(const std::string& right) const
{
    const Json::Value granted = m_server.Capability(right);
    if (granted.isBool())
        return granted.asBool();
    return m_server.UserLevel() == UserLevel::Administrator;
}

std::vector<VirtualPrinterManager::Record> SimulatedVirtualPrinters::GetVirtualPrinterList() const
{
    return Current()->printers;
}

// Ignores case like FindPrinter, so IsVPNameDuplicate and the check inside AddVirtualPrinter agree
// on what a duplicate is. Null means that the last load had no such printer.
VirtualPrinterManager::Record SimulatedVirtualPrinters::GetVirtualPrinter(const wxString& name) const
{
    for (const Record& printer : Current()->printers)
    {
        if (printer->GetName().IsSameAs(name, false))
            return printer;
    }
    return nullptr;
}

namespace
{

constexpr auto LimitCapability = PrinterLimitCapability;

/// The default queues do not count towards the limit.
bool Counts(const VirtualPrinterData& printer)
{
    return printer.GetQueueType() != int(enumJobQueue::DefaultQueue);
}

} // namespace

// A limit of 0 or less means no limit. With a limit of 10, ten counted printers reach it, while
// nine and three default queues do not. The answer comes from the last load, so AddVirtualPrinter
// counts again in the store.
bool SimulatedVirtualPrinters::IsVPLimitReached() const
{
    const long limit = m_server.Number(LimitCapability);
    const auto printers = Current()->printers;
    const auto count = std::ranges::count_if(printers, [](const Record& printer) { return Counts(*printer); });
    return limit > 0 && count >= limit;
}

// Replaces each reset marker, keeping the order of the pairs. The factory value is looked up first
// and the server default, if there is one, overrides it; with `factory` set the defaults are left
// out. For a marker under "A", a default of "a" = "2" gives "2", no default gives the factory
// value, and a key known to neither is dropped.
void SimulatedVirtualPrinters::ResolveResets(VirtualPrinterData::Settings& settings, bool factory) const
{
    const auto snapshot = Current();
    std::unordered_map<std::wstring, wxString> defaults;
    if (!factory && snapshot->defaults)
    {
        // Keys are compared in lower case, and try_emplace keeps the first of two that differ in
        // case alone.
        for (const auto& [key, value] : snapshot->defaults->Properties())
            defaults.try_emplace(key.Lower().ToStdWstring(), value);
    }
    VirtualPrinterData::Settings resolved;
    resolved.reserve(settings.size());
    for (auto& [key, value] : settings)
    {
        if (!IsReset(value))
        {
            // Moving out of `settings` is fine because the whole list is replaced at the end;
            // nothing may read the old pairs after this loop.
            resolved.emplace_back(std::move(key), std::move(value));
            continue;
        }
        bool known = false;
        wxString serverValue = snapshot->texts.FactoryDefault(key, &known);
        if (const auto found = defaults.find(key.Lower().ToStdWstring()); found != defaults.end())
        {
            known = true;
            serverValue = found->second;
        }
        if (known)
            resolved.emplace_back(std::move(key), std::move(serverValue));
    }
    settings = std::move(resolved);
}

// `name` labels the operation for m_server.Change and is not a printer's name. `change` edits the
// array and returns 0 to go ahead, or an error code that abandons the change and becomes the
// result.
long SimulatedVirtualPrinters::ChangePrinters(const std::string& name,
                                              const std::function<long(Json::Value& printers)>& change)
{
    long code = 0;
    const bool changed = m_server.Change(name, [&](Store& store) {
        // This is a copy, so whatever `change` did to it before failing is thrown away; only the
        // Put below reaches the store.
        Json::Value document = store.Get(WorkflowDocument::Printers);
        code = change(document["printers"]);
        if (code != 0)
            return false;
        // What the list is read back with: a list that it refuses would read as none, every printer gone.
        if (const auto problem = ProblemWithPrinters(document))
        {
            ORVANE_LOG(Warning) << "The server refused to store its virtual printers: " << *problem;
            code = WorkflowError::Refused;
            return false;
        }
        store.Put(WorkflowDocument::Printers, document);
        return true;
    });
    if (!changed)
    {
        // The operator is shown what the server now holds.
        if (code == ChangedByAnotherOperator)
            Load();
        // The code is still 0 when Change itself did not go through. Returning it would read as
        // success, so it becomes Refused.
        return code != 0 ? code : WorkflowError::Refused;
    }
    Load();
    return 0;
}

// Resolves properties and imposition separately; locked keys pass through as they are. Both sides
// of an edit must be settled with the same `factory` flag before a merge: if the operator's record
// has a marker that resolves to "2" and the record read had "2", they then compare as equal and no
// change is seen.
VirtualPrinterData SimulatedVirtualPrinters::Settled(const VirtualPrinterData& record, bool factory) const
{
    VirtualPrinterData settled = record;
    VirtualPrinterData::Settings properties = record.Properties();
    ResolveResets(properties, factory);
    VirtualPrinterData::Texts keys, values;
    for (const auto& [key, value] : properties)
    {
        keys.push_back(key);
        values.push_back(value);
    }
    settled.SetSettings(keys, values, record.LockedKeys(), true);
    VirtualPrinterData::Settings imposition = record.Imposition();
    ResolveResets(imposition, factory);
    // The lists are used a second time; without clearing them the properties would end up in the
    // imposition data too.
    keys.clear();
    values.clear();
    for (const auto& [key, value] : imposition)
    {
        keys.push_back(key);
        values.push_back(value);
    }
    settled.SetImposeData(keys, values);
    return settled;
}

std::optional<std::string> SimulatedVirtualPrinters::RulesToStore(const VirtualPrinterData& printer)
{
    // Rules are handed over only while preflight is "true", in any case of letters, and a rule
    // file is named.
    if (!printer.GetPreflightStatus().IsSameAs("true", false) || printer.GetPreflightRuleFile().empty())
        return std::nullopt;
    return ReadRuleFile(printer.GetPreflightRuleFile());
}

long SimulatedVirtualPrinters::AddVirtualPrinter(const VirtualPrinterData& printer)
{
    // A locked printer keeps its name unchecked; the others must pass IsPrinterName before
    // anything is read or stored.
    if (!printer.IsLocked() && !IsPrinterName(printer.GetName().utf8_string()))
        return WorkflowError::BadName;
    // Resets are stored as the values that the defaults have now, so a later change of the
    // defaults does not reach this printer.
    const VirtualPrinterData settled = Settled(printer, false);
    const std::optional<std::string> rules = RulesToStore(printer);
    const long limit = m_server.Number(LimitCapability);
    return ChangePrinters("AddVirtualPrinter", [&](Json::Value& printers) {
        if (FindPrinter(printers, settled.GetName()))
            return WorkflowError::DuplicateName;
        // Counted in the store, inside the change: another client may have added printers since our list.
        const auto count = std::ranges::count_if(printers, [](const Json::Value& stored) {
            return Counts(PrinterOf(stored));
        });
        if (limit > 0 && count >= limit)
            return WorkflowError::LimitReached;
        Json::Value entry;
        StorePrinter(settled, entry);
        if (rules)
            entry["rules"] = *rules;
        printers.append(entry);
        // The suffix matters: the return type of the lambda is deduced, so this must have the same
        // type as the codes returned above.
        return 0L;
    });
}

// A three-way merge of the record the operator read, the one handed back and the one in the store.
// The printer is looked up by the name in the edited record, so this is no way to rename one. On a
// conflict nothing is stored, and ChangePrinters reloads before it returns the code.
long SimulatedVirtualPrinters::UpdateVirtualPrinter(const VirtualPrinterData& printer, const VirtualPrinterData& read)
{
    const VirtualPrinterData settled = Settled(printer, false);
    const VirtualPrinterData settledRead = Settled(read, false);
    const bool preflight = printer.GetPreflightStatus().IsSameAs("true", false);
    const std::optional<std::string> rules = RulesToStore(printer);
    return ChangePrinters("UpdateVirtualPrinter", [&](Json::Value& printers) {
        Json::Value* entry = FindPrinter(printers, settled.GetName());
        if (!entry)
            return WorkflowError::NotFound;
        // Only what the operator changed, over the printer as it is now.
        const std::optional<VirtualPrinterData> merged = MergedEdit(settledRead, settled, PrinterOf(*entry));
        if (!merged)
            return ChangedByAnotherOperator;
        StorePrinter(*merged, *entry);
        // The rules take no part in the merge. Preflight off removes them, preflight on with a
        // readable file replaces them, and preflight on without one leaves the stored rules alone.
        if (!preflight)
            entry->removeMember("rules");
        else if (rules)
            (*entry)["rules"] = *rules;
        return 0L;
    });
}

long SimulatedVirtualPrinters::DeleteVirtualPrinter(const wxString& name)
{
    long code = 0;
    // The printer and its place as the default IPDS printer go in one change.
    const bool changed = m_server.Change("DeleteVirtualPrinter", [&](Store& store) {
        // Does not go through ChangePrinters, whose callback sees the printers alone, because a
        // second document may have to change as well.
        Json::Value document = store.Get(WorkflowDocument::Printers);
        Json::Value& printers = document["printers"];
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& printer : printers)
        {
            if (!TextOf(printer["name"]).IsSameAs(name, false))
                kept.append(printer);
        }
        // Equal sizes mean that nothing was left out, so no printer had that name.
        if (kept.size() == printers.size())
        {
            code = WorkflowError::NotFound;
            return false;
        }
        printers = kept;
        store.Put(WorkflowDocument::Printers, document);
        if (TextOf(store.Get(WorkflowDocument::IpdsDefault)["name"]).IsSameAs(name, false))
            store.Put(WorkflowDocument::IpdsDefault, Json::Value(Json::objectValue));
        return true;
    });
    if (!changed)
        return code != 0 ? code : WorkflowError::Refused;
    Load();
    return 0;
}

std::optional<VirtualPrinterData> SimulatedVirtualPrinters::GetDefaultSettingsCopy() const
{
    return Current()->defaults;
}

long SimulatedVirtualPrinters::UpdateServerDefaultSettings(const VirtualPrinterData& defaults,
                                                           const VirtualPrinterData& read)
{
    // `true` sends a reset marker in the defaults to the factory value. Resolving it from the
    // current defaults would give back the very value that the operator wants to reset.
    const VirtualPrinterData settled = Settled(defaults, true);
    const VirtualPrinterData settledRead = Settled(read, true);
    bool conflict = false;
    const bool changed = m_server.Change("UpdateServerDefaultSettings", [&](Store& store) {
        Json::Value document = store.Get(WorkflowDocument::Defaults);
        // Only what the operator changed, over the defaults as they are now.
        const std::optional<VirtualPrinterData> merged = MergedEdit(settledRead, settled, DefaultsOf(document));
        if (!merged)
        {
            conflict = true;
            return false;
        }
        // The factory colours come with the operator's choice of the factory defaults, and are theirs.
        VirtualPrinterData stored = *merged;
        VirtualPrinterData::Texts keys, values;
        // MergedEdit does not compare these colours, so they are copied over from the edited
        // record by hand. When there are none, StoreDefaults leaves those in the document alone.
        for (const auto& [key, value] : settled.FactoryColors())
        {
            keys.push_back(key);
            values.push_back(value);
        }
        stored.SetFactoryColorKeysAndValues(keys, values);
        StoreDefaults(stored, document);
        store.Put(WorkflowDocument::Defaults, document);
        return true;
    });
    if (conflict)
    {
        Load();
        return ChangedByAnotherOperator;
    }
    if (!changed)
        return WorkflowError::Refused;
    Load();
    return 0;
}

// The first printer of that kind in stored order wins. The caller receives a copy, so changing it
// does not touch the snapshot.
std::optional<VirtualPrinterData> SimulatedVirtualPrinters::GetDefaultVP(enumJobQueue kind) const
{
    for (const Record& printer : Current()->printers)
    {
        if (printer->GetQueueType() == int(kind))
            return *printer;
    }
    return std::nullopt;
}

long SimulatedVirtualPrinters::ResetSetDefaultsQueueSettings()
{
    return ChangePrinters("ResetSetDefaultsQueueSettings", [](Json::Value& printers) {
        for (Json::Value& printer : printers)
        {
            // A missing kind counts as 5, the same fallback as in PrinterOf, so both sort such an
            // entry alike.
            if (printer.get("kind", 5).asInt() == int(enumJobQueue::DefaultQueue))
            {
                // PrinterOf reads the missing members as empty lists, so the queue is left without
                // settings, locked keys or imposition of its own. Name, comments and the published
                // flag stay.
                printer.removeMember("properties");
                printer.removeMember("lockedKeys");
                printer.removeMember("imposition");
            }
        }
        return 0L;
    });
}

long SimulatedVirtualPrinters::GetDefaultQueuePublished(const VirtualPrinterData& queue) const
{
    const Record current = GetVirtualPrinter(queue.GetName());
    // A queue that the last load does not have counts as not published.
    return current && current->GetPublished() ? 1 : 0;
}

long SimulatedVirtualPrinters::SetDefaultQueuePublished(bool publish, const VirtualPrinterData& queue)
{
    return ChangePrinters("SetDefaultQueuePublished", [&](Json::Value& printers) {
        Json::Value* entry = FindPrinter(printers, queue.GetName());
        // An existing printer that is no default queue is also answered with NotFound, and stays
        // unchanged.
        if (!entry || entry->get("kind", 5).asInt() != int(enumJobQueue::DefaultQueue))
            return WorkflowError::NotFound;
        (*entry)["published"] = publish;
        return 0L;
    });
}

// With server defaults loaded, `defaults` gets one value for each key in the same order, falling
// back to the factory value. Without them it comes back empty, so a caller must check its size
// before indexing.
void SimulatedVirtualPrinters::GetDefaultValueList(const Texts& keys, Texts& defaults) const
{
    defaults.clear();
    const auto snapshot = Current();
    if (!snapshot->defaults)
        return;
    std::unordered_map<std::wstring, wxString> values;
    for (const auto& [key, value] : snapshot->defaults->Properties())
        values.try_emplace(key.Lower().ToStdWstring(), value);
    defaults.reserve(keys.size());
    for (const wxString& key : keys)
    {
        const auto found = values.find(key.Lower().ToStdWstring());
        defaults.push_back(found != values.end() ? found->second : snapshot->texts.FactoryDefault(key));
    }
}

void SimulatedVirtualPrinters::GetDisplayStrings(Texts& keys, Texts& values) const
{
    const auto snapshot = Current();
    for (size_t i = 0; i < keys.size(); ++i)
    {
        // Display needs the raw key, so the value is translated before the key is overwritten with
        // its label. Keys beyond the end of `values` still get their labels.
        if (i < values.size())
            values[i] = snapshot->texts.Display(keys[i], values[i]);
        keys[i] = snapshot->texts.Label(keys[i]);
    }
}

void SimulatedVirtualPrinters::GetLocalizedValueEx(const wxString& value, wxString& text,
                                                   const wxString&) const
{
    // The value is treated as a page size whatever the context says; that argument is ignored.
    text = Current()->texts.Display("PageSize", value);
}

void SimulatedVirtualPrinters::GetPPDFile(wxString& name) const
{
    name = m_server.Name() + ".ppd";
}

void SimulatedVirtualPrinters::GetQuickSets(wxArrayString& names) const
{
    // Names are appended, so entries already in the caller's array stay in front.
    const Json::Value document = Workflows();
    for (const Json::Value& name : document["quickSets"])
        names.push_back(TextOf(name));
}

void SimulatedVirtualPrinters::GetPrelynRuleDisplayValues(wxArrayString& texts) const
{
    const Json::Value document = Workflows();
    // Column 1 of a rule is its text and column 0 its key; GetPrelynRuleKey leads back from the
    // chosen text.
    for (const Json::Value& rule : document["prelynRules"])
        texts.push_back(TextOf(rule[1]));
}

wxString SimulatedVirtualPrinters::GetPrelynRuleDisplayValue(const wxString& key) const
{
    return LookUp(Workflows()["prelynRules"], key, 0);
}

wxString SimulatedVirtualPrinters::GetPrelynRuleKey(const wxString& text) const
{
    return LookUp(Workflows()["prelynRules"], text, 1);
}

void SimulatedVirtualPrinters::GetPdfPreflightProfileDisplayNames(wxArrayString& texts) const
{
    const Json::Value document = Preflight();
    for (const Json::Value& profile : document["pdfProfiles"])
        texts.push_back(TextOf(profile[1]));
}

wxString SimulatedVirtualPrinters::GetPdfPreflightProfileDisplayName(const wxString& key) const
{
    return LookUp(Preflight()["pdfProfiles"], key, 0);
}

wxString SimulatedVirtualPrinters::GetPdfPreflightProfileName(const wxString& text) const
{
    // If two profiles share a display name, the first one's key is returned.
    return LookUp(Preflight()["pdfProfiles"], text, 1);
}

// An empty name stands for the document's "default", and a name that matches no preset falls back
// to the first preset. With presets A and B and the default "b", an empty name gives B and "x"
// gives A.
std::string SimulatedVirtualPrinters::RulesOfDefaultPreset(const wxString& defaultPreset) const
{
    const Json::Value preflight = Preflight();
    const wxString wanted = defaultPreset.empty() ? TextOf(preflight["default"]) : defaultPreset;
    for (const Json::Value& preset : preflight["presets"])
    {
        if (TextOf(preset["name"]).IsSameAs(wanted, false))
            return RuleFileText(preset["name"].asString(), RulesOfPreset(preset));
    }
    const Json::Value& first = preflight["presets"][0];
    return RuleFileText(first["name"].asString(), RulesOfPreset(first));
}

std::string SimulatedVirtualPrinters::RulesOfPrinter(const wxString& printerName,
                                                     const wxString& defaultPreset) const
{
    // Read from the document because the snapshot's records do not carry the rules: PrinterOf
    // leaves them out. It is a mutable copy because FindPrinter asks for one.
    Json::Value printers = m_server.Data().Get(WorkflowDocument::Printers)["printers"];
    // A printer's own rules win. An empty or unknown name, or a printer without rules, leads to
    // the preset instead.
    if (const Json::Value* printer = printerName.empty() ? nullptr : FindPrinter(printers, printerName);
        printer && printer->isMember("rules"))
        return (*printer)["rules"].asString();
    return RulesOfDefaultPreset(defaultPreset);
}

bool SimulatedVirtualPrinters::GetServerPreflightRuleFile(const wxString& printerName, const wxString& path,
                                                          const wxString& defaultPreset) const
{
    // Without a connection the check stops here, and the file at `path` is not written.
    return m_server.IsConnected() && WriteText(path, RulesOfPrinter(printerName, defaultPreset));
}

bool SimulatedVirtualPrinters::GetDefaultServerPreflightRuleFile(const wxString& path,
                                                                 const wxString& defaultPreset) const
{
    return m_server.IsConnected() && WriteText(path, RulesOfDefaultPreset(defaultPreset));
}

bool SimulatedVirtualPrinters::GetServerPreflightPresetList(const wxString& path) const
{
    return m_server.IsConnected() &&
           WriteText(path, PresetListText(Preflight()));
}

bool SimulatedVirtualPrinters::GetPresetList(const wxString& path, wxArrayString& presets,
                                             wxString& defaultPreset) const
{
    const std::optional<std::string> text = ReadRuleFile(path);
    return text && ReadPresetList(wxString::FromUTF8(*text), presets, defaultPreset);
}

bool SimulatedVirtualPrinters::GetPresetName(const wxString& printerName, const wxString& ruleFilePath,
                                             wxString& name) const
{
    const std::string rules = RulesOfPrinter(printerName, {});
    name = wxString::FromUTF8(PresetOf(rules));
    // The write comes first, so the file is written even if the rules name no preset. `name` is
    // set in either case and counts only when the result is true.
    return WriteText(ruleFilePath, rules) && !name.empty();
}

bool SimulatedVirtualPrinters::GetPresetnameFrmPreflightRuleFile(const wxString& ruleFile,
                                                                 wxString& preset) const
{
    const std::optional<std::string> text = ReadRuleFile(ruleFile);
    // On failure `preset` keeps what the caller had in it, unlike the name in GetPresetName.
    if (!text || PresetOf(*text).empty())
        return false;
    preset = wxString::FromUTF8(PresetOf(*text));
    return true;
}

bool SimulatedVirtualPrinters::IsSamePreflightPresetSettings(const wxString& preset,
                                                             const wxString& ruleFile) const
{
    const std::optional<std::string> text = ReadRuleFile(ruleFile);
    if (!text)
        return false;
    // An empty name means "qelpreset" here, not the document's "default" as in
    // RulesOfDefaultPreset.
    const wxString wanted = preset.empty() ? wxString("qelpreset") : preset;
    const Json::Value document = Preflight();
    for (const Json::Value& entry : document["presets"])
    {
        // Compares the rules taken from the file with those of the preset, not the file's text. An
        // unreadable file or an unknown preset counts as different.
        if (TextOf(entry["name"]).IsSameAs(wanted, false))
            return RulesOf(*text) == RulesOfPreset(entry);
    }
    return false;
}
