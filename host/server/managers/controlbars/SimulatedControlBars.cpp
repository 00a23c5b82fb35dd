#include "server/managers/controlbars/SimulatedControlBars.h"

#include "server/managers/ChangeMerge.h"
#include "server/managers/RunDrafts.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/PlainTexts.h>

#include <wx/filename.h>

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

namespace
{

constexpr auto CustomEps = "CUSTOM";
constexpr auto StandardEps = "STANDARD";
constexpr auto SaveChange = "SaveControlBars";
constexpr auto ImportChange = "ImportControlBar";
constexpr auto EditorProgram = "bar-editor";
constexpr auto FallbackEpsName = "ColorBar.eps";
constexpr long Refused = -1;

/// What tells one EPS file from another of the same name: its size and a fingerprint of its bytes. The bar's
/// record carries it in the text that is the manager's, so that two operators' files for one bar are compared
/// as any other of its values.
wxString EpsStamp(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return {};
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : *bytes)
    {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return wxString::FromAscii((std::to_string(bytes->size()) + ':' + std::to_string(hash)).c_str());
}
const wxSize LargestPage(1300, 1900);

/// "612x792" gives 612 and 792.
bool ParsePageName(const wxString& name, wxString& width, wxString& height)
{
    unsigned long w = 0;
    unsigned long h = 0;
    const wxString first = name.BeforeFirst('x');
    const wxString second = name.AfterFirst('x');
    if (!first.ToULong(&w) || !second.ToULong(&h))
        return false;
    width = first;
    height = second;
    return true;
}

/// The name under which a downloaded EPS file is written: never a path.
wxString SafeFileName(const wxString& name)
{
    const wxString plain = wxFileName(name).GetFullName();
    return plain.empty() || plain.StartsWith(".") ? wxString(FallbackEpsName) : plain;
}

stCBInfo InfoOf(const StoredBar& bar)
{
    stCBInfo info{bar.details.m_name, bar.details.m_colorBarFile, {}, bar.rawData};
    for (const stJobDisplayText& item : bar.details.m_jobDisplayTexts)
    {
        if (item.m_isSelected)
            info.m_jobItems.push_back(item.m_key);
    }
    return info;
}

/// The bar that an editor's file describes, with the server's own list of job items.
StoredBar BarOf(const stCBInfo& info, const StoredBar& factory)
{
    StoredBar bar;
    bar.details.m_name = info.m_name;
    bar.details.m_colorBarFile = info.m_colorBarFile;
    bar.details.m_jobDisplayTexts = factory.details.m_jobDisplayTexts;
    for (stJobDisplayText& item : bar.details.m_jobDisplayTexts)
        item.m_isSelected = info.m_jobItems.Index(item.m_key) != wxNOT_FOUND;
    bar.rawData = info.m_rawData;
    return bar;
}

} // namespace

SimulatedControlBars::SimulatedControlBars(HalvoServer& server) : SimulatedManager(server)
{
    server.Watch(BarDocumentPrefix, [this] { OnStoreChanged(); });
}

void SimulatedControlBars::Load()
{
    const BarServerKind kind = BarServerKindOf(m_server);
    const std::int64_t version = m_server.Data().Version();
    BarSet set = ReadBarSet(m_server.Data(), kind);
    const std::lock_guard lock(m_mutex);
    m_kind = kind;
    m_saved = std::move(set);
    m_savedVersion = version;
    m_systemDefaultBarName = m_saved.systemDefault;
    ResetSession();
}

void SimulatedControlBars::OnStoreChanged()
{
    // The store is read before the lock is taken, since a save takes the lock inside the store's transaction
    // to make its outcome. What was read is judged by the store's version: news of a version that the bars
    // held here have reached already, such as that of one of our own saves, is old.
    const Store& store = m_server.Data();
    const std::int64_t version = store.Version();
    BarServerKind kind{};
    {
        const std::lock_guard lock(m_mutex);
        if (version <= m_savedVersion)
            return;
        kind = m_kind;
    }
    const long revision = ReadRevision(store, kind);
    if (revision == m_ownRevision)
        return;
    BarSet set = ReadBarSet(store, kind);
    ControlBarChange change{};
    {
        const std::lock_guard lock(m_mutex);
        if (version <= m_savedVersion || kind != m_kind || revision == m_ownRevision || revision == m_saved.revision)
            return;
        m_saved = std::move(set);
        m_savedVersion = version;
        m_pendingFollowsSaved = false;
        change.revision = m_saved.revision;
    }
    Notify(&change);
}

bool SimulatedControlBars::IsCBTypeGA() const
{
    const std::lock_guard lock(m_mutex);
    return m_kind != BarServerKind::Editor;
}

bool SimulatedControlBars::IsLegacy() const
{
    const std::lock_guard lock(m_mutex);
    return m_kind == BarServerKind::Legacy;
}

wxArrayString SimulatedControlBars::GetBarNames() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.Names();
}

wxString SimulatedControlBars::GetLocalizedBarName(const wxString& name) const
{
    const std::lock_guard lock(m_mutex);
    return name == m_pending.systemDefault ? EnglishText("System Default") : name;
}

wxString SimulatedControlBars::GetDefaultBar() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.defaultBar;
}

void SimulatedControlBars::SetDefaultBar(const wxString& name)
{
    const std::lock_guard lock(m_mutex);
    if (m_pending.Find(name) && m_pending.defaultBar != name)
    {
        m_pending.defaultBar = name;
        m_isPending = true;
    }
}

bool SimulatedControlBars::IsControlBarEnabled() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.printByDefault;
}

long SimulatedControlBars::GetZqControlBarValue(wxString& value) const
{
    const std::lock_guard lock(m_mutex);
    value = m_pending.printByDefaultBar;
    return 0;
}

long SimulatedControlBars::GetBarInfo(const wxString& name, BarDetails& details) const
{
    {
        const std::lock_guard lock(m_mutex);
        const StoredBar* bar = m_pending.Find(name);
        if (!bar)
            return Refused;
        details = bar->details;
        if (m_kind == BarServerKind::Legacy)
            ParsePageName(name, details.m_pageWidth, details.m_pageHeight);
    }
    // The file as it is now: the record's stamp may be older than the file, or missing.
    if (details.m_epsInfo.m_type == CustomEps)
        details.m_epsInfo.m_managerText = EpsStamp(EpsOf(name));
    return 0;
}

long SimulatedControlBars::GetFactoryBarInfo(BarDetails& details) const
{
    const std::lock_guard lock(m_mutex);
    if (m_pending.factory.details.m_jobDisplayTexts.empty() && m_pending.factory.details.m_epsInfo.m_type.empty())
        return Refused;
    details = m_pending.factory.details;
    return 0;
}

long SimulatedControlBars::Stage(const BarDetails& details, bool serverHasEps)
{
    if (details.m_name.empty() || m_kind == BarServerKind::Editor)
        return Refused;

    StoredBar bar;
    bar.details = details;
    stEPSInfo& eps = bar.details.m_epsInfo;
    if (eps.m_type == CustomEps && eps.m_isNewFile)
    {
        FileRead read = ReadRegularFile(eps.m_filePath.utf8_string(), LargestEps);
        if (!read)
            return UnreadableFileStatus(read.failure, read.error);
        auto& bytes = read.bytes;
        if (!IsEps(*bytes))
            return Refused;
        if (eps.m_fileName.empty())
            eps.m_fileName = SafeFileName(wxFileName(eps.m_filePath).GetFullName());
        eps.m_managerText = EpsStamp(bytes);
        m_newEps[details.m_name] = std::move(*bytes);
        m_droppedEps.erase(details.m_name);
    }
    else if (eps.m_type == CustomEps)
    {
        if (!HasEps(details.m_name, serverHasEps))
            return Refused;
    }
    else
    {
        eps.m_managerText.clear();
        m_newEps.erase(details.m_name);
        m_droppedEps.insert(details.m_name);
    }
    eps.m_filePath.clear();
    eps.m_isNewFile = false;
    if (const StoredBar* old = m_pending.Find(details.m_name))
    {
        bar.exportable = old->exportable;
        bar.rawData = old->rawData;
    }
    MarkChanged(details.m_name);
    m_pending.Put(std::move(bar));
    return 0;
}

void SimulatedControlBars::MarkChanged(const wxString& name)
{
    // A bar made anew or brought in replaces the one of that name whole, as the operator confirmed.
    m_readBars.erase(name);
    m_changedBars.insert(name);
    m_removedBars.erase(name);
    m_isPending = true;
}

long SimulatedControlBars::SetBarInfo(const BarDetails& details, const BarDetails& read)
{
    if (read.m_name != details.m_name)
        return Refused;
    const bool serverHasEps = ServerHasEps(details);
    BarServerKind kind{};
    {
        const std::lock_guard lock(m_mutex);
        // The page may have heard that another operator deleted the bar while its operator edited it.
        if (!m_pending.Find(details.m_name))
            return DeletedByAnotherOperator;
        // A bar edited twice before a save was read by the operator the first time.
        const auto first = m_readBars.find(details.m_name);
        BarDetails base = first == m_readBars.end() ? read : first->second;
        const long status = Stage(details, serverHasEps);
        if (status == 0)
            m_readBars[details.m_name] = std::move(base);
        const stEPSInfo& eps = details.m_epsInfo;
        if (status != Refused || eps.m_type != CustomEps || eps.m_isNewFile || HasEps(details.m_name, serverHasEps))
            return status;
        kind = m_kind;
    }
    // The bar's own file has gone from the server: another operator deleted the bar, or gave it another.
    return ReadBarSet(m_server.Data(), kind).Find(details.m_name) ? ChangedByAnotherOperator
                                                                  : DeletedByAnotherOperator;
}

long SimulatedControlBars::CreateNewControlBar(const BarDetails& details)
{
    const bool serverHasEps = ServerHasEps(details);
    const std::lock_guard lock(m_mutex);
    return Stage(details, serverHasEps);
}

bool SimulatedControlBars::ServerHasEps(const BarDetails& details) const
{
    const stEPSInfo& eps = details.m_epsInfo;
    if (eps.m_type != CustomEps || eps.m_isNewFile)
        return false;
    const std::string key = EpsKey(Kind(), details.m_name);
    return m_server.Data().GetBlob(key).has_value();
}

long SimulatedControlBars::DeleteControlBar(const wxString& name)
{
    const std::lock_guard lock(m_mutex);
    if (name == m_pending.systemDefault || !m_pending.Find(name))
        return Refused;
    std::erase_if(m_pending.bars, [&](const StoredBar& bar) { return bar.details.m_name == name; });
    if (m_pending.defaultBar == name)
        m_pending.defaultBar = m_pending.systemDefault;
    if (m_pending.printByDefaultBar.Strip(wxString::both) == name)
        m_pending.printByDefaultBar = "False";
    m_newEps.erase(name);
    m_droppedEps.insert(name);
    m_changedBars.erase(name);
    m_readBars.erase(name);
    m_removedBars.insert(name);
    m_isPending = true;
    return 0;
}

wxSize SimulatedControlBars::GetMaxPageSize() const
{
    const Json::Value size = m_server.Capability("MaxPageSize");
    if (size.isArray() && size.size() == 2 && size[0].isIntegral() && size[1].isIntegral())
        return {size[0].asInt(), size[1].asInt()};
    return LargestPage;
}

BarServerKind SimulatedControlBars::Kind() const
{
    const std::lock_guard lock(m_mutex);
    return m_kind;
}

bool SimulatedControlBars::HasEps(const wxString& name, bool serverHasEps) const
{
    if (m_newEps.contains(name))
        return true;
    return !m_droppedEps.contains(name) && serverHasEps;
}

std::optional<std::string> SimulatedControlBars::EpsOf(const wxString& name) const
{
    std::string key;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_newEps.find(name); found != m_newEps.end())
            return found->second;
        if (m_droppedEps.contains(name))
            return std::nullopt;
        key = EpsKey(m_kind, name);
    }
    return m_server.Data().GetBlob(key);
}

long SimulatedControlBars::DownLoadEPSFile(const wxString& name, wxString& path)
{
    wxString fileName;
    {
        const std::lock_guard lock(m_mutex);
        const StoredBar* bar = m_pending.Find(name);
        if (!bar)
            return Refused;
        fileName = bar->details.m_epsInfo.m_fileName;
    }
    const auto bytes = EpsOf(name);
    if (!bytes)
        return Refused;

    std::error_code error;
    const fs::path downloads = fs::path(GetTemporaryDirectory().utf8_string()) / "control-bars";
    fs::create_directories(downloads, error);
    const fs::path folder = DraftPathBeside(downloads / "eps");
    if (!fs::create_directory(folder, error))
        return Refused;
    const fs::path file = folder / SafeFileName(fileName).utf8_string();
    if (!WriteWholeFile(file, *bytes, 0600))
        return Refused;
    path = wxString::FromUTF8(file.string());
    return 0;
}

long SimulatedControlBars::HasEPSFileFormat(const wxString& path, bool& valid) const
{
    const FileRead read = ReadRegularFile(path.utf8_string(), LargestEps);
    valid = read && IsEps(*read.bytes);
    return read ? 0 : UnreadableFileStatus(read.failure, read.error);
}

bool SimulatedControlBars::IsBarAlreadyExists(const wxString& name) const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.Find(name) != nullptr;
}

bool SimulatedControlBars::CanExportControlBar(const wxString& name) const
{
    const std::lock_guard lock(m_mutex);
    const StoredBar* bar = m_pending.Find(name);
    return bar && bar->exportable;
}

long SimulatedControlBars::Export(BarKind kind, const wxArrayString& names, const wxArrayString& paths) const
{
    if (names.size() != paths.size())
        return Refused;
    // The bars are taken under the lock, and their files read from the server without it.
    std::vector<std::optional<StoredBar>> bars;
    {
        const std::lock_guard lock(m_mutex);
        if (kind != BarKindOf(m_kind))
            return Refused;
        for (const wxString& name : names)
        {
            const StoredBar* bar = m_pending.Find(name);
            bars.push_back(bar && bar->exportable ? std::optional(*bar) : std::nullopt);
        }
    }
    long status = 0;
    // What exports that were killed before the disk took their files left goes first, and nothing else in the
    // operator's folders: this export's drafts are recorded as its own for the one after it to find.
    const fs::path records = ExportRecordsOf(m_server.File());
    RemoveDraftsOfEndedRuns(records);
    RunDrafts run(records);
    // Every file is written before the disk is waited for, once for all of them.
    DurableFiles files(run.Namer());
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::filesystem::path target = paths[i].utf8_string();
        const std::optional<StoredBar>& bar = bars[i];
        if (!bar)
        {
            status = Refused;
            continue;
        }
        BarFile file{kind, *bar, {}};
        if (bar->details.m_epsInfo.m_type == CustomEps)
            file.eps = EpsOf(names[i]).value_or("");
        WriteBarFile(files, target, file);
    }
    const std::vector<bool> written = files.Finish();
    if (std::ranges::find(written, false) != written.end())
        status = Refused;
    return status;
}

long SimulatedControlBars::ExportControlBar(const wxArrayString& names, const wxArrayString& paths) const
{
    return Export(BarKind::Dialog, names, paths);
}

long SimulatedControlBars::ExportRESMANControlBar(const wxArrayString& names, const wxArrayString& paths) const
{
    return Export(BarKind::Editor, names, paths);
}

BarFileRead SimulatedControlBars::LoadBarFile(const wxString& path) const
{
    const std::string narrow = path.utf8_string();
    std::error_code error;
    const auto size = fs::file_size(narrow, error);
    const auto time = fs::last_write_time(narrow, error);
    std::optional<ReadFile> last;
    {
        const std::lock_guard lock(m_mutex);
        last.swap(m_lastFile);
    }
    if (!error && last && last->path == narrow && last->size == size && last->time == time)
        return {.file = std::move(last->file)};
    return ReadBarFile(narrow);
}

bool SimulatedControlBars::IsImportable(const BarFile& file) const
{
    if (file.kind != BarKind::Dialog || m_kind == BarServerKind::Editor)
        return false;
    wxString width;
    wxString height;
    const wxString& name = file.bar.details.m_name;
    return m_kind != BarServerKind::Legacy || name == m_pending.systemDefault || ParsePageName(name, width, height);
}

long SimulatedControlBars::GetBarNameFromFileName(const wxString& path, wxString& name) const
{
    BarFileRead read = LoadBarFile(path);
    auto& file = read.file;
    const std::lock_guard lock(m_mutex);
    if (!file || !IsImportable(*file))
        return read.Status(Refused);
    name = file->bar.details.m_name;
    const std::string narrow = path.utf8_string();
    std::error_code error;
    const auto size = fs::file_size(narrow, error);
    const auto time = fs::last_write_time(narrow, error);
    if (!error)
        m_lastFile = ReadFile{narrow, size, time, std::move(*file)};
    return 0;
}

long SimulatedControlBars::ImportControlBar(const wxString& path)
{
    BarFileRead read = LoadBarFile(path);
    auto& file = read.file;
    const std::lock_guard lock(m_mutex);
    if (!file || !IsImportable(*file))
        return read.Status(InvalidFile);

    const wxString name = file->bar.details.m_name;
    long status = Imported;
    stEPSInfo& eps = file->bar.details.m_epsInfo;
    m_newEps.erase(name);
    m_droppedEps.insert(name);
    if (eps.m_type == CustomEps && IsEps(file->eps))
    {
        m_newEps[name] = std::move(file->eps);
        m_droppedEps.erase(name);
        eps.m_fileName = SafeFileName(eps.m_fileName);
    }
    else if (eps.m_type == CustomEps)
    {
        eps.m_type = StandardEps;
        eps.m_fileName.clear();
        status = ImportedWithStandardEps;
    }
    file->bar.exportable = true;
    MarkChanged(name);
    m_pending.Put(std::move(file->bar));
    return status;
}

long SimulatedControlBars::GetControlBarDataFromFile(const wxString& path, wxString& name, stCBInfo& info) const
{
    const BarFileRead read = ReadBarFile(path.utf8_string());
    const auto& file = read.file;
    if (!file || file->kind != BarKind::Editor || IsCBTypeGA())
        return read.Status(Refused);
    name = file->bar.details.m_name;
    info = InfoOf(file->bar);
    return 0;
}

long SimulatedControlBars::ImportControlBar_CBB(const wxString&, stCBInfo& info, bool overwrite)
{
    StoredBar bar;
    BarServerKind kind{};
    {
        const std::lock_guard lock(m_mutex);
        if (!MayChange() || m_kind != BarServerKind::Editor || info.m_name.empty() ||
            (!overwrite && m_pending.Find(info.m_name)))
            return Refused;
        bar = BarOf(info, m_pending.factory);
        kind = m_kind;
    }
    // The change waits for another operator's hold on the server's file without the lock.
    const bool done = m_server.Change(ImportChange, [&](Store& store) {
        BarSet stored = ReadBarSet(store, kind);
        stored.Put(bar);
        ++stored.revision;
        WriteBarSet(store, kind, stored);
        return true;
    });
    if (!done)
        return Refused;
    const std::lock_guard lock(m_mutex);
    // The change is the server's news for every page, this one's included: it comes back as an event.
    m_pending.Put(std::move(bar));
    m_pendingFollowsSaved = false;
    return 0;
}

wxString SimulatedControlBars::GetControlBarExecutablePath() const
{
    return wxString::FromUTF8((Installation::ProgramDir() / EditorProgram).string());
}

bool SimulatedControlBars::MayChange() const
{
    return m_server.UserLevel() == UserLevel::Administrator;
}

long SimulatedControlBars::SaveSession()
{
    SaveOrder order;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_isPending)
            return 0;
        if (!MayChange())
            return Refused;
        order = TakeSaveOrder();
    }

    // Another client may have saved bars since we read them: our changes are made to what the store holds,
    // and the revision follows the store's. Every save counts the revision up, so while it is still the one we
    // hold, what we hold is what the store holds and need not be read again bar by bar. While no one has
    // written to the store since we read or saved the bars, not even their revision needs to be read.
    // The change waits for another operator's hold on the server's file without the manager's lock, and works on
    // what the order took; the outcome is made under the lock once the change has ended.
    const BarChanges changes{order.pending, order.saved, order.changed, order.removed};
    BarSet fresh;
    bool unchanged = false;
    // A save that the store does not keep is not ours: news of that revision from another client must be heard.
    const long ownRevision = m_ownRevision;
    const auto giveBack = [&] {
        m_ownRevision = ownRevision;
        const std::lock_guard lock(m_mutex);
        if (m_session == order.session)
            m_newEps.merge(order.newEps);
    };
    std::int64_t version = -1;
    bool done = false;
    long conflict = 0;
    try
    {
        done = m_server.Change(SaveChange, [&](Store& store) {
            unchanged =
                store.Version() == order.savedVersion || ReadRevision(store, order.kind) == order.saved.revision;
            if (!unchanged)
                fresh = ReadBarSet(store, order.kind);
            BarSet& saved = unchanged ? order.saved : fresh;
            // An edited bar may have been changed by another operator since it was read, even while what we
            // hold is what the store holds: we may have heard of their change while the bar was being edited.
            conflict = MergeEditedBars(order, saved, store);
            if (conflict != 0)
                return false;
            MakeChanges(saved, changes);
            version = store.VersionOfThisChange();
            ++saved.revision;
            m_ownRevision = saved.revision;
            WriteBarChanges(store, order.kind, saved, order.changed, order.removed);
            for (const wxString& name : order.droppedEps)
            {
                // Most bars have no file of their own: a removal of what is not there would still be written
                // down as a change, and cost the save its pages.
                const std::string key = EpsKey(order.kind, name);
                const std::vector<std::string> held = store.Keys(key);
                if (std::ranges::find(held, key) != held.end())
                    store.Remove(key);
            }
            for (const auto& [name, bytes] : order.newEps)
            {
                // A file that the server holds already, such as one exported and brought back, is not rewritten.
                const std::string key = EpsKey(order.kind, name);
                if (!store.HoldsBlob(key, bytes))
                    store.PutBlob(key, bytes);
            }
            return true;
        });
    }
    catch (...)
    {
        giveBack();
        throw;
    }
    if (conflict != 0)
    {
        // Nothing was made of the changes; the operator is shown what the server holds.
        const std::int64_t now = m_server.Data().Version();
        BarSet held = ReadBarSet(m_server.Data(), order.kind);
        giveBack();
        const std::lock_guard lock(m_mutex);
        if (now > m_savedVersion)
        {
            m_saved = std::move(held);
            m_savedVersion = now;
        }
        m_pendingFollowsSaved = false;
        return conflict;
    }
    if (!done)
    {
        giveBack();
        return Refused;
    }
    TakeSaved(order, unchanged ? std::move(order.saved) : std::move(fresh), version, unchanged);
    return 0;
}

SimulatedControlBars::SaveOrder SimulatedControlBars::TakeSaveOrder()
{
    SaveOrder order;
    order.kind = m_kind;
    order.saved = m_saved;
    order.savedVersion = m_savedVersion;
    order.pending.systemDefault = m_pending.systemDefault;
    order.pending.defaultBar = m_pending.defaultBar;
    order.pending.printByDefault = m_pending.printByDefault;
    order.pending.printByDefaultBar = m_pending.printByDefaultBar;
    order.pending.revision = m_pending.revision;
    for (const auto& names : {m_changedBars, [&] {
                                  std::set<wxString> read;
                                  for (const auto& [name, details] : m_readBars)
                                      read.insert(name);
                                  return read;
                              }()})
    {
        for (const wxString& name : names)
        {
            if (const StoredBar* bar = m_pending.Find(name); bar && !order.pending.Find(name))
                order.pending.bars.push_back(*bar);
        }
    }
    order.changed = m_changedBars;
    order.removed = m_removedBars;
    order.droppedEps = m_droppedEps;
    // The files may be large: they are the order's until it has been saved, or given back.
    order.newEps = std::exchange(m_newEps, {});
    order.readBars = m_readBars;
    order.session = m_session;
    return order;
}

void SimulatedControlBars::TakeSaved(SaveOrder& order, BarSet saved, std::int64_t version, bool onWhatWasHeld)
{
    const std::lock_guard lock(m_mutex);
    // News of a later change by another operator may have come while the save ended.
    const bool newest = version > m_savedVersion;
    if (newest)
    {
        m_saved = std::move(saved);
        m_savedVersion = version;
    }
    // A session forgotten while the save waited, as by the page's filling anew, has nothing left to save.
    if (m_session != order.session)
        return;
    for (StoredBar& bar : order.merged)
        m_pending.Put(std::move(bar));
    // The session's changes made to what it was made from give what the server now holds: it need not be
    // copied again.
    if (newest && onWhatWasHeld && PendingIsSaved())
        m_pending.revision = m_saved.revision;
    else
        m_pending = m_saved;
    m_pendingFollowsSaved = true;
    ForgetChanges();
}

// The session's changes made to the set that it was made from give the set that it holds, but for the order:
// a bar deleted and made again is at the end of the session's set and in its old place in the server's.
bool SimulatedControlBars::PendingIsSaved() const
{
    const auto name = [](const StoredBar& bar) -> const wxString& { return bar.details.m_name; };
    return m_pendingFollowsSaved && std::ranges::equal(m_pending.bars, m_saved.bars, {}, name, name);
}

void SimulatedControlBars::ResetSession()
{
    const std::lock_guard lock(m_mutex);
    m_pending = m_saved;
    m_pendingFollowsSaved = true;
    ForgetChanges();
}

void SimulatedControlBars::ForgetChanges()
{
    ++m_session;
    m_newEps.clear();
    m_droppedEps.clear();
    m_changedBars.clear();
    m_removedBars.clear();
    m_readBars.clear();
    m_isPending = false;
}

long SimulatedControlBars::MergeEditedBars(SaveOrder& order, const BarSet& stored, const Store& store) const
{
    std::vector<StoredBar> merged;
    for (const auto& [name, read] : order.readBars)
    {
        const StoredBar* current = stored.Find(name);
        StoredBar* edited = order.pending.Find(name);
        if (!edited)
            continue;
        if (!current)
            return DeletedByAnotherOperator;
        // What the server keeps beside the record is the server's: only the record is compared.
        const auto json = [&](const BarDetails& details) {
            return JsonOfBar({details, current->exportable, current->rawData});
        };
        // Its file is compared by what it holds, as the operator was given it.
        StoredBar now = *current;
        stEPSInfo& eps = now.details.m_epsInfo;
        eps.m_managerText = eps.m_type == CustomEps ? EpsStamp(store.GetBlob(EpsKey(order.kind, name))) : wxString();
        Json::Value bar = JsonOfBar(now);
        if (!MergeChanges(json(read), json(edited->details), bar))
            return ChangedByAnotherOperator;
        merged.push_back(BarOfJson(bar));
    }
    for (StoredBar& bar : merged)
        order.pending.Put(bar);
    order.merged = std::move(merged);
    return 0;
}
