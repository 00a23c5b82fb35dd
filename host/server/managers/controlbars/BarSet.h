#pragma once

// What a server keeps of its control bars: one document for each kind of server, and a blob for each
// custom EPS file.

#include "server/HalvoServer.h"
#include "server/managers/controlbars/BarFile.h"

#include <set>

/// The three sets of bars that a server may offer, by the capability "ControlBars".
enum class BarServerKind
{
    Normal, ///< bars of our own dialogs, with free names
    Legacy, ///< bars of our own dialogs, named after a system page size
    Editor  ///< bars of the external editor
};

BarServerKind BarServerKindOf(const HalvoServer& server);
BarKind BarKindOf(BarServerKind kind);

/// All documents of the bars begin with this.
constexpr auto BarDocumentPrefix = "controlBars.";
std::string BarDocumentKey(BarServerKind kind);
std::string EpsKey(BarServerKind kind, const wxString& barName);

struct BarSet
{
    std::vector<StoredBar> bars; ///< in list order
    wxString defaultBar;
    wxString systemDefault;
    bool printByDefault = false;
    wxString printByDefaultBar; ///< the editor's kind: a bar's name or "False", perhaps with blanks
    StoredBar factory;
    long revision = 0; ///< counts the changes, so that the manager can tell its own from others'

    const StoredBar* Find(const wxString& name) const;
    StoredBar* Find(const wxString& name);
    /// Replaces a bar of the same name in its place, or appends.
    void Put(StoredBar bar);
    wxArrayString Names() const;
};

/// What a session changed in a set of bars, to be made to the set as the store holds it.
struct BarChanges
{
    const BarSet& pending;                 ///< the set as the session left it
    const BarSet& before;                  ///< the set as the session found it
    const std::set<wxString>& changed;     ///< bars to take from the pending set
    const std::set<wxString>& removed;
};

/// What making changes to a set replaced, so that they can be taken back.
struct ReplacedBars
{
    std::vector<std::pair<size_t, StoredBar>> removed;     ///< each with its place as it went, in turn
    std::vector<std::pair<size_t, StoredBar>> overwritten; ///< each with its place
    size_t appended = 0;
    wxString defaultBar;
    bool printByDefault = false;
    wxString printByDefaultBar;
    long revision = 0;
};

/// Makes the changes to `set`; what they replace goes to `replaced`, where there is one.
void MakeChanges(BarSet& set, const BarChanges& changes, ReplacedBars* replaced = nullptr);
/// Gives the set back what MakeChanges() replaced, and so the set it had before them.
void TakeBack(BarSet& set, ReplacedBars replaced);

/// The revision alone, which is quick to read.
long ReadRevision(const Store& store, BarServerKind kind);
/// Each bar is a document of its own, so that a change writes only the bars it touched.
BarSet ReadBarSet(const Store& store, BarServerKind kind);
void WriteBarSet(Store& store, BarServerKind kind, const BarSet& set);
/// Writes the set's own values and order, and of its bars only those named.
void WriteBarChanges(Store& store, BarServerKind kind, const BarSet& set, const std::set<wxString>& changed,
                     const std::set<wxString>& removed);
