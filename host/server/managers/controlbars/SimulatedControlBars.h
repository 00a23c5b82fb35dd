#pragma once

#include "server/SimulatedManager.h"
#include "server/managers/controlbars/BarSet.h"

#include <orvane/managers/ControlBarManager.h>

#include <map>
#include <mutex>
#include <set>

/// What the events callback carries: the revision of the bars that the server now holds.
struct ControlBarChange
{
    long revision;
};

/// The bars of one kind of server (BarServerKindOf()). The operator's changes are kept here until
/// SaveSession() writes them all in one change.
class SimulatedControlBars : public SimulatedManager<ControlBarManager>
{
public:
    explicit SimulatedControlBars(HalvoServer& server);

    bool IsCBTypeGA() const override;
    bool IsLegacy() const override;

    wxArrayString GetBarNames() const override;
    wxString GetLocalizedBarName(const wxString& name) const override;
    wxString GetDefaultBar() const override;
    void SetDefaultBar(const wxString& name) override;
    bool IsControlBarEnabled() const override;
    long GetZqControlBarValue(wxString& value) const override;

    long GetBarInfo(const wxString& name, BarDetails& details) const override;
    long GetFactoryBarInfo(BarDetails& details) const override;
    [[nodiscard]] long SetBarInfo(const BarDetails& details, const BarDetails& read) override;
    [[nodiscard]] long CreateNewControlBar(const BarDetails& details) override;
    [[nodiscard]] long DeleteControlBar(const wxString& name) override;

    wxSize GetMaxPageSize() const override;
    long DownLoadEPSFile(const wxString& name, wxString& path) override;
    long HasEPSFileFormat(const wxString& path, bool& valid) const override;
    bool IsBarAlreadyExists(const wxString& name) const override;
    bool CanExportControlBar(const wxString& name) const override;

    long ExportControlBar(const wxArrayString& names, const wxArrayString& paths) const override;
    long ExportRESMANControlBar(const wxArrayString& names, const wxArrayString& paths) const override;
    long GetBarNameFromFileName(const wxString& path, wxString& name) const override;
    [[nodiscard]] long ImportControlBar(const wxString& path) override;
    long GetControlBarDataFromFile(const wxString& path, wxString& name, stCBInfo& info) const override;
    [[nodiscard]] long ImportControlBar_CBB(const wxString& path, stCBInfo& info, bool overwrite) override;

    wxString GetControlBarExecutablePath() const override;

    [[nodiscard]] long SaveSession() override;
    void ResetSession() override;

protected:
    void Load() override;

private:
    /// Adds a bar to the pending set, with its EPS file: the new one, or the one it had.
    /// Under the lock; `serverHasEps` as ServerHasEps() found it before the lock was taken.
    long Stage(const BarDetails& details, bool serverHasEps);
    /// Whether the server holds a file of the bar's own, where the details keep the one that it has: read before
    /// the lock is taken, since the read may wait for another operator's hold on the server's file.
    bool ServerHasEps(const BarDetails& details) const;
    /// Under the lock: whether the bar has a file of its own, the session's, or else the server's.
    bool HasEps(const wxString& name, bool serverHasEps) const;
    BarServerKind Kind() const;
    void MarkChanged(const wxString& name);
    void ForgetChanges();
    /// After a save that made the session's changes to the set that m_saved held: whether m_pending now holds
    /// the same set, which then need not be copied again.
    bool PendingIsSaved() const;
    /// The custom EPS file of a bar as it now is; nothing when it has none.
    /// Called without the lock: the server's file is read without it.
    std::optional<std::string> EpsOf(const wxString& name) const;
    long Export(BarKind kind, const wxArrayString& names, const wxArrayString& paths) const;
    bool MayChange() const;
    /// Inside a save: gives each bar that the operator edited what they changed of it over the bar as
    /// `stored` holds it; 0 when it could. ChangedByAnotherOperator or DeletedByAnotherOperator, with the
    /// pending bars as they were, when another operator changed one of the same values since, or took the
    /// bar away.
    struct SaveOrder;
    long MergeEditedBars(SaveOrder& order, const BarSet& stored, const Store& store) const;
    /// What a save writes, taken from the session under the lock.
    SaveOrder TakeSaveOrder();
    /// Makes the outcome of a save of `order` that wrote the set `saved` at `version`, under the lock;
    /// `onWhatWasHeld` when it made the session's changes to the set that the manager held.
    void TakeSaved(SaveOrder& order, BarSet saved, std::int64_t version, bool onWhatWasHeld);
    void OnStoreChanged();
    /// Reads a bar file, or takes the one that was read last if it has not changed since.
    BarFileRead LoadBarFile(const wxString& path) const;
    /// Whether a file brings a bar of our own dialogs that this server can keep.
    bool IsImportable(const BarFile& file) const;

    /// What a save writes: taken from the session under the lock, so that the save waits for another
    /// operator's hold on the server's file without it, and its page can read the bars meanwhile.
    struct SaveOrder
    {
        BarServerKind kind = BarServerKind::Normal;
        BarSet saved;                ///< m_saved as it was
        std::int64_t savedVersion = -1;
        BarSet pending;              ///< the session's own values, and of its bars those it changed or edited
        std::set<wxString> changed;
        std::set<wxString> removed;
        std::set<wxString> droppedEps;
        std::map<wxString, std::string> newEps; ///< taken from the session, and given back if the save fails
        std::map<wxString, BarDetails> readBars;
        int session = 0;             ///< m_session as the order was taken
        std::vector<StoredBar> merged; ///< the edited bars as the save merged them, for the session
    };

    mutable std::recursive_mutex m_mutex;
    int m_session = 0; ///< counts the sessions: changes forgotten, saved or not
    BarServerKind m_kind = BarServerKind::Normal;
    BarSet m_saved;
    BarSet m_pending;
    std::map<wxString, std::string> m_newEps; ///< pending uploads, by bar
    std::set<wxString> m_droppedEps;          ///< pending removals
    std::set<wxString> m_changedBars;         ///< bars to write on saving
    std::set<wxString> m_removedBars;
    std::map<wxString, BarDetails> m_readBars; ///< the edited bars, as the operator was given them first
    bool m_isPending = false;
    /// m_pending was made from m_saved as it is, and has taken only the session's changes since.
    bool m_pendingFollowsSaved = false;
    std::atomic<long> m_ownRevision = -1; ///< the revision that our last save wrote
    std::int64_t m_savedVersion = -1;     ///< the store's version at which it held m_saved

    /// The file that GetBarNameFromFileName() read, for the ImportControlBar() that follows it.
    struct ReadFile
    {
        std::string path;
        std::uintmax_t size;
        std::filesystem::file_time_type time;
        BarFile file;
    };
    mutable std::optional<ReadFile> m_lastFile;
};
