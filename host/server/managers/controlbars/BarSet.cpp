/*
 * Turns a set of control bars into store documents and back, and makes a session's changes to such
 * a set. Each kind of server has an index document, which holds the order and the set's own
 * values, and a document for each bar under a key made from its name. A save passes a current set
 * to MakeChanges(), counts the revision up and hands the set to WriteBarChanges(), which writes
 * the named bars and then the index. TakeBack() undoes MakeChanges() from the record that it
 * filled.
 */
#include "server/managers/controlbars/BarSet.h"

#include <json/writer.h>

#include <algorithm>
#include <cstdint>
#include <ranges>

namespace
{

constexpr auto KindCapability = "ControlBars";
constexpr auto EpsPrefix = "controlBarEps.";

// These words are part of the store's keys: with another word, the documents and files already
// stored under the old one would no longer be found.
const char* NameOf(BarServerKind kind)
{
    switch (kind)
    {
    case BarServerKind::Legacy:
        return "legacy";
    case BarServerKind::Editor:
        return "editor";
    case BarServerKind::Normal:
        break;
    }
    return "normal";
}

} // namespace

BarServerKind BarServerKindOf(const HalvoServer& server)
{
    const wxString kind = server.Text(KindCapability);
    if (kind == "Legacy")
        return BarServerKind::Legacy;
    if (kind == "Editor")
        return BarServerKind::Editor;
    return BarServerKind::Normal;
}

BarKind BarKindOf(BarServerKind kind)
{
    return kind == BarServerKind::Editor ? BarKind::Editor : BarKind::Dialog;
}

std::string BarDocumentKey(BarServerKind kind)
{
    std::string key = BarDocumentPrefix;
    key.append(NameOf(kind));
    return key;
}

std::string EpsKey(BarServerKind kind, const wxString& barName)
{
    std::string key = EpsPrefix;
    key.append(NameOf(kind)).append(1, '/').append(barName.utf8_string());
    return key;
}

// The pointer leads into the vector, so it holds only until a bar is added or erased.
const StoredBar* BarSet::Find(const wxString& name) const
{
    const auto found = std::ranges::find_if(bars, [&](const StoredBar& bar) { return bar.details.m_name == name; });
    return found == bars.end() ? nullptr : &*found;
}

StoredBar* BarSet::Find(const wxString& name)
{
    return const_cast<StoredBar*>(std::as_const(*this).Find(name));
}

void BarSet::Put(StoredBar bar)
{
    if (StoredBar* existing = Find(bar.details.m_name))
        *existing = std::move(bar);
    else
        bars.push_back(std::move(bar));
}

// Removals come first, then the changed bars, then the set's own values, since a new default is
// looked up among the bars as they are by then. The revision is recorded but not counted up here:
// that is left to the caller.
void MakeChanges(BarSet& set, const BarChanges& changes, ReplacedBars* replaced)
{
    if (replaced)
    {
        replaced->defaultBar = set.defaultBar;
        replaced->printByDefault = set.printByDefault;
        replaced->printByDefaultBar = set.printByDefaultBar;
        replaced->revision = set.revision;
    }
    for (const wxString& name : changes.removed)
    {
        const auto named = [&](const StoredBar& bar) { return bar.details.m_name == name; };
        // Erasing invalidates the iterator, so the search starts again each time, and goes on
        // until no bar of that name is left.
        for (auto found = std::ranges::find_if(set.bars, named); found != set.bars.end();
             found = std::ranges::find_if(set.bars, named))
        {
            // The place is the one at that moment: taking A and then B from A, B, C records 0 for
            // both.
            if (replaced)
                replaced->removed.emplace_back(found - set.bars.begin(), std::move(*found));
            set.bars.erase(found);
        }
    }
    for (const wxString& name : changes.changed)
    {
        const StoredBar* bar = changes.pending.Find(name);
        if (!bar)
            continue;
        if (StoredBar* existing = set.Find(name))
        {
            // Removals are done by now and new bars only go to the end, so this place stays right
            // until TakeBack() uses it.
            if (replaced)
                replaced->overwritten.emplace_back(existing - set.bars.data(), std::move(*existing));
            *existing = *bar;
        }
        else
        {
            set.bars.push_back(*bar);
            if (replaced)
                ++replaced->appended;
        }
    }
    // The set's own values, where the session changed them.
    const BarSet& pending = changes.pending;
    // Only a value that the session changed is taken, so another client's change to the others
    // survives. If the session chose B as the default but B is gone from this set, the system
    // default takes its place.
    if (pending.defaultBar != changes.before.defaultBar)
        set.defaultBar = set.Find(pending.defaultBar) ? pending.defaultBar : set.systemDefault;
    if (pending.printByDefault != changes.before.printByDefault)
        set.printByDefault = pending.printByDefault;
    if (pending.printByDefaultBar != changes.before.printByDefaultBar)
        set.printByDefaultBar = pending.printByDefaultBar;
}

// Needs the bars as MakeChanges() left them, since the places are plain indexes. The steps run
// backwards: appended bars go, overwritten ones return to places counted without the removed bars,
// and only then are the removed ones inserted, the last one first. With A and B removed from A, B,
// C, B goes in at 0 and then A at 0.
void TakeBack(BarSet& set, ReplacedBars replaced)
{
    set.bars.erase(set.bars.end() - static_cast<std::ptrdiff_t>(replaced.appended), set.bars.end());
    for (auto& [place, bar] : replaced.overwritten)
        set.bars[place] = std::move(bar);
    for (auto& [place, bar] : std::views::reverse(replaced.removed))
        set.bars.insert(set.bars.begin() + static_cast<std::ptrdiff_t>(place), std::move(bar));
    set.defaultBar = std::move(replaced.defaultBar);
    set.printByDefault = replaced.printByDefault;
    set.printByDefaultBar = std::move(replaced.printByDefaultBar);
    set.revision = replaced.revision;
}

wxArrayString BarSet::Names() const
{
    wxArrayString names;
    names.reserve(bars.size());
    for (const StoredBar& bar : bars)
        names.push_back(bar.details.m_name);
    return names;
}

namespace
{

std::string BarKeyOf(BarServerKind kind, const wxString& name)
{
    std::string key = BarDocumentKey(kind);
    key.append("/bar/").append(name.utf8_string());
    return key;
}

/// One character of the 7-bit range, in a JSON string as the store's writer writes it.
void AppendJsonCharacter(std::string& json, char character)
{
    constexpr char Hex[] = "0123456789abcdef";
    switch (character)
    {
    case '"':
        json += "\\\"";
        break;
    case '\\':
        json += "\\\\";
        break;
    case '\b':
        json += "\\b";
        break;
    case '\f':
        json += "\\f";
        break;
    case '\n':
        json += "\\n";
        break;
    case '\r':
        json += "\\r";
        break;
    case '\t':
        json += "\\t";
        break;
    default:
        // The fallback in AppendJsonText() passes UTF-8 bytes from 0x80 up. As a signed char they
        // would be negative and be taken for control characters, hence the cast.
        if (const auto code = static_cast<unsigned char>(character); code < 0x20)
            json.append("\\u00").append(1, Hex[code >> 4]).append(1, Hex[code & 15]);
        else
            json += character;
    }
}

/// A text as a JSON string, written as the store's writer writes it. The characters go to UTF-8 here, rather
/// than through a converted copy of the whole text, as the index writes one for each bar on every save.
void AppendJsonText(std::string& json, const wxString& text)
{
    const size_t start = json.size();
    json.reserve(start + text.length() + 2);
    json += '"';
    const wchar_t* const begin = text.wc_str();
    const wchar_t* const end = begin + text.length();
    for (const wchar_t* each = begin; each != end; ++each)
    {
        const auto code = static_cast<std::uint32_t>(*each);
        if (code >= 0x20 && code < 0x80 && code != '"' && code != '\\')
        {
            json += static_cast<char>(code);
        }
        else if (code < 0x80)
        {
            AppendJsonCharacter(json, static_cast<char>(code));
        }
        else if (code < 0x800)
        {
            json += static_cast<char>(0xC0 | code >> 6);
            json += static_cast<char>(0x80 | (code & 0x3F));
        }
        else if (code >= 0xD800 && (code < 0xE000 || code > 0x10FFFF))
        {
            // No character: the text is written as its conversion, whatever that makes of it.
            json.resize(start + 1);
            // What was written so far has been dropped but for the opening quote, as the
            // conversion covers the whole text; the loop must end after it.
            for (const char character : text.utf8_string())
                AppendJsonCharacter(json, character);
            break;
        }
        else if (code < 0x10000)
        {
            json += static_cast<char>(0xE0 | code >> 12);
            json += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            json += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            // For example, U+1F600 gives the bytes F0 9F 98 80.
            json += static_cast<char>(0xF0 | code >> 18);
            json += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            json += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            json += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    json += '"';
}

// Written as text, and as the store's writer would write it: the order grows with the bars and every save
// writes it, so it must cost little for each.
void WriteIndex(Store& store, BarServerKind kind, const BarSet& set)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // The members stand in alphabetical order, as jsoncpp keeps those of an object. There is no
    // "bars" member: the bars have documents of their own.
    std::string json = "{\"default\":";
    AppendJsonText(json, set.defaultBar);
    json.append(",\"factory\":").append(Json::writeString(writer, JsonOfBar(set.factory)));
    json += ",\"order\":[";
    for (const StoredBar& bar : set.bars)
    {
        AppendJsonText(json, bar.details.m_name);
        json += ',';
    }
    // With no bars the text ends in the opening bracket, and nothing is taken off.
    if (json.back() == ',')
        json.pop_back();
    json.append("],\"printByDefault\":").append(set.printByDefault ? "true" : "false");
    json += ",\"printByDefaultBar\":";
    AppendJsonText(json, set.printByDefaultBar);
    json.append(",\"revision\":").append(std::to_string(set.revision));
    json += ",\"systemDefault\":";
    AppendJsonText(json, set.systemDefault);
    json += '}';
    store.PutText(BarDocumentKey(kind), json);
}

} // namespace

long ReadRevision(const Store& store, BarServerKind kind)
{
    const Json::Value revision = store.Get(BarDocumentKey(kind))["revision"];
    // A missing or non-integral revision counts as 0; asInt64() would throw on a text.
    return revision.isIntegral() ? revision.asInt64() : 0;
}

BarSet ReadBarSet(const Store& store, BarServerKind kind)
{
    const Json::Value document = store.Get(BarDocumentKey(kind));
    BarSet set;
    // An index that was edited by hand may name a bar twice: each is taken once, in its first place.
    std::set<wxString> taken;
    const auto take = [&](StoredBar bar) {
        if (taken.insert(bar.details.m_name).second)
            set.bars.push_back(std::move(bar));
    };
    // The sample documents hold their bars in a list; a server keeps each bar on its own.
    for (const Json::Value& bar : document["bars"])
        take(BarOfJson(bar));
    for (const Json::Value& name : document["order"])
    {
        const wxString named = TextOf(name);
        StoredBar bar = BarOfJson(store.Get(BarKeyOf(kind, named)));
        // A name in the order whose document gives no bar name is passed over, and the next write
        // of the index leaves it out.
        if (bar.details.m_name.empty())
            continue;
        // A bar is the one stored under its name, whatever name its own document gives.
        bar.details.m_name = named;
        take(std::move(bar));
    }
    set.defaultBar = TextOf(document["default"]);
    set.systemDefault = TextOf(document["systemDefault"]);
    set.printByDefault = document["printByDefault"].isBool() && document["printByDefault"].asBool();
    set.printByDefaultBar = TextOf(document["printByDefaultBar"]);
    set.factory = BarOfJson(document["factory"]);
    set.revision = document["revision"].isIntegral() ? document["revision"].asInt64() : 0;
    return set;
}

// Replaces all bar documents of this kind. The old ones go first, or bars no longer in the set
// would stay in the store with nothing in the index naming them.
void WriteBarSet(Store& store, BarServerKind kind, const BarSet& set)
{
    std::string prefix = BarDocumentKey(kind);
    prefix.append("/bar/");
    for (const std::string& key : store.Keys(prefix))
        store.Remove(key);
    for (const StoredBar& bar : set.bars)
        store.Put(BarKeyOf(kind, bar.details.m_name), JsonOfBar(bar));
    WriteIndex(store, kind, set);
}

// Expects the set with the changes made and the revision counted up. The index is written even if
// no bar is named, as it carries the order, the defaults and the revision.
void WriteBarChanges(Store& store, BarServerKind kind, const BarSet& set, const std::set<wxString>& changed,
                     const std::set<wxString>& removed)
{
    for (const wxString& name : removed)
        store.Remove(BarKeyOf(kind, name));
    for (const wxString& name : changed)
    {
        if (const StoredBar* bar = set.Find(name))
            store.Put(BarKeyOf(kind, name), JsonOfBar(*bar));
    }
    WriteIndex(store, kind, set);
}
