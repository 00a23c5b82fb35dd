// Tray alignment. Its document lists the "Trays" with their papers, and keeps under "Aligned" the "Values"
// and the "Time" of each tray that has been aligned.

#include "server/managers/SimulatedTools.h"

#include "server/managers/profiles/Paper.h"

#include <algorithm>

namespace
{

constexpr auto Document = "trayAlignment";

/// The tray, if it takes that paper.
const stTrayInfo* FindTray(const std::vector<stTrayInfo>& trays, const wxString& key,
                           const wxString& paperKey)
{
    // The pointer that is returned leads into `trays`, so it must not be used after that vector is
    // gone or has changed.
    const auto tray = std::ranges::find(trays, key, &stTrayInfo::key);
    if (tray == trays.end())
        return nullptr;
    // An empty paper key accepts any paper, even for a tray that lists none.
    return paperKey.empty() || std::ranges::count(tray->media, paperKey, &stMediaInfo::key) ? &*tray
                                                                                            : nullptr;
}

Json::Value ValuesOf(const stTrayInfo& tray)
{
    Json::Value values;
    for (const int value : tray.values)
        values.append(value);
    return values;
}

} // namespace

void SimulatedTools::Load()
{
    // The trays and their papers are read as the alignment dialog asks for them, but it is the page that says
    // their documents are damaged.
    if (IsTrayAlignmentEnabled())
    {
        (void)m_server.Data().Get(Document);
        (void)PaperList();
    }
}

Paper SimulatedTools::PaperList() const
{
    // Declared before the read so that it is in place while Paper reads its documents.
    const PageReads reads(*this);
    return Paper(m_server.Data());
}

bool SimulatedTools::IsTrayAlignmentEnabled() const
{
    return MayPrint() && m_server.Features().IsTrayAlignmentSupported();
}

int SimulatedTools::LargestValue() const
{
    return LargestAlignmentValue(m_server.Features().IsFinerTrayAlignmentSupported());
}

std::vector<stTrayInfo> SimulatedTools::ReadTrays() const
{
    // Const, so that looking up a member that is not there gives null and adds nothing. A document
    // without "Trays" therefore yields an empty list.
    const Json::Value document = m_server.Data().Get(Document);
    const Paper names(m_server.Data());
    std::vector<stTrayInfo> trays;
    for (const Json::Value& entry : document["Trays"])
    {
        // The reference holds until the next emplace_back, which comes with the next entry.
        stTrayInfo& tray = trays.emplace_back();
        tray.key = TextOf(entry["Key"]);
        tray.name = names.DisplayText(tray.key);
        tray.duplex = entry["Duplex"].asBool();
        for (const Json::Value& paper : entry["Papers"])
        {
            const wxString key = TextOf(paper["Key"]);
            tray.media.push_back({key, names.DisplayText(key), paper["Duplex"].asBool()});
        }

        // Null for a tray that has never been aligned. The defaults of the two reads below then
        // apply.
        const Json::Value& aligned = document["Aligned"][entry["Key"].asString()];
        tray.lastAlignment = aligned.get("Time", Json::Int64{stTrayInfo::NeverAligned}).asInt64();
        // A value that is not stored starts in the middle of the range: were the largest value 31,
        // it would be 15, by integer division.
        for (Json::ArrayIndex place = 0; place < tray.values.size(); ++place)
            tray.values[place] = aligned["Values"].get(place, LargestValue() / 2).asInt();
    }
    return trays;
}

bool SimulatedTools::GetTrayInfo(const std::vector<stTrayInfo>*& trays, bool refresh)
{
    // On failure `trays` is left as the caller had it.
    if (!m_server.IsConnected() || !IsTrayAlignmentEnabled())
        return false;
    if (refresh || m_trays.empty())
        m_trays = ReadTrays();
    trays = &m_trays;
    return true;
}

bool SimulatedTools::GetDefaultMedia(wxString& name) const
{
    name = PaperList().DisplayText(TextOf(m_server.Data().Get(Document)["DefaultPaper"]));
    // The name is written in either case; the result tells whether there is one to show.
    return !name.empty();
}

bool SimulatedTools::SetAlignmentValues(const stTrayInfo& tray, const wxString& paperKey)
{
    // With the smallest and the largest within the range, all values between them are too. Were
    // the largest allowed value 31, the values 0, 12 and 32 would be refused for the 32.
    const auto [smallest, largest] = std::ranges::minmax(tray.values);
    if (!IsTrayAlignmentEnabled() || smallest < 0 || largest > LargestValue() ||
        !FindTray(ReadTrays(), tray.key, paperKey))
        return false;

    // The document is read again inside the change, so the entries of other trays are kept as they
    // are at that moment and just this tray's is replaced. The captures by reference hold because
    // Change gives its result before this method returns.
    const bool stored = m_server.Change("SetAlignmentValues", [&](Store& store) {
        Json::Value document = store.Get(Document);
        Json::Value& aligned = document["Aligned"][tray.key.utf8_string()];
        aligned["Values"] = ValuesOf(tray);
        // Seconds since 1970, to be read back as lastAlignment.
        aligned["Time"] = Json::Int64{std::time(nullptr)};
        store.Put(Document, document);
        return true;
    });
    // Replaces the cached trays, so a pointer from GetTrayInfo shows the new values and time.
    // After a refused change the cache stays as it was.
    if (stored)
        m_trays = ReadTrays();
    return stored;
}

bool SimulatedTools::PrintAlignmentPage(const wxString& trayKey, bool duplex, const wxString& paperKey)
{
    return PrintFromTray("TrayAlignmentPage", trayKey, duplex, paperKey);
}

bool SimulatedTools::PrintAlignmentConfirmationPage(const wxString& trayKey, bool duplex,
                                                    const wxString& paperKey)
{
    return IsCheckAlignmentEnabled() && PrintFromTray("TrayConfirmationPage", trayKey, duplex, paperKey);
}

bool SimulatedTools::PrintFromTray(const std::string& page, const wxString& trayKey, bool duplex,
                                   const wxString& paperKey)
{
    // Read afresh and not taken from m_trays, so the page shows the values that are stored now.
    // The vector has to live to the end of the method, since `tray` points into it.
    const std::vector<stTrayInfo> trays = ReadTrays();
    const stTrayInfo* tray = FindTray(trays, trayKey, paperKey);
    if (!tray || !IsTrayAlignmentEnabled())
        return false;

    Json::Value details;
    // The key goes into the job as the caller gave it, and so does the paper key, which may be
    // empty.
    details["tray"] = JsonOf(trayKey);
    details["paper"] = JsonOf(paperKey);
    details["duplex"] = duplex;
    details["values"] = ValuesOf(*tray);
    return m_server.Print(page, details);
}
