/*
 * Keeps the default IPDS printer and the state of tracing in two server documents. Queries fetch
 * the document anew, while edits run inside a server change, those of the trace document by way of
 * ChangeTrace(). Stopping a trace turns it into a capture with an id, by which it can then be
 * downloaded, played back or deleted. Samples sit in a list of their own and are listed and played
 * back, not edited, here.
 */
#include "server/managers/workflows/SimulatedIPDS.h"

#include "server/GeneralState.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <orvane/framework/Files.h>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

namespace
{

// Returns a copy, so the result stays valid after the document that the list came from is gone.
// The first match wins.
std::optional<Json::Value> FindById(const Json::Value& list, int id)
{
    for (const Json::Value& entry : list)
    {
        if (entry["id"].asInt() == id)
            return entry;
    }
    return std::nullopt;
}

std::vector<IPDSHelper::TraceInfo> TracesOf(const Json::Value& list)
{
    std::vector<IPDSHelper::TraceInfo> traces;
    for (const Json::Value& entry : list)
        traces.push_back({entry["id"].asInt(), TextOf(entry["name"]), TextOf(entry["date"])});
    return traces;
}

/// A zip archive that holds the capture under its own name.
std::string ZipOf(const wxString& name, const std::string& content)
{
    wxMemoryOutputStream memory;
    {
        // The inner scope ends the zip stream before the memory is read. Close() writes the
        // archive's central directory, without which the bytes would be no complete zip.
        wxZipOutputStream zip(memory);
        zip.PutNextEntry(name);
        zip.Write(content.data(), content.size());
        zip.CloseEntry();
        zip.Close();
    }
    // CopyTo() fills a buffer that is already there and does not enlarge it, so the string gets
    // its full size first.
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

wxString SimulatedIPDS::GetDefaultIPDSVirtualPrinter() const
{
    return TextOf(m_server.Data().Get(WorkflowDocument::IpdsDefault)["name"]);
}

bool SimulatedIPDS::SetDefaultIPDSVirtualPrinter(const wxString& name)
{
    return m_server.Change("SetDefaultIPDSVirtualPrinter", [&](Store& store) {
        // The printers are read from the same store that is written below, so the check and the
        // change see one state. Only a printer marked "ipds" can become the default.
        const Json::Value printers = store.Get(WorkflowDocument::Printers)["printers"];
        const bool known = std::ranges::any_of(printers, [&](const Json::Value& printer) {
            return printer["ipds"].asBool() && TextOf(printer["name"]).IsSameAs(name, false);
        });
        if (!known)
            return false;
        Json::Value document;
        // Stored in the caller's spelling, which may differ in case from the printer's own name.
        document["name"] = JsonOf(name);
        store.Put(WorkflowDocument::IpdsDefault, document);
        return true;
    });
}

bool SimulatedIPDS::ChangeTrace(const std::string& name, const std::function<bool(Json::Value&)>& change)
{
    return m_server.Change(name, [&](Store& store) {
        Json::Value document = store.Get(WorkflowDocument::IpdsTrace);
        if (!change(document))
            return false;
        store.Put(WorkflowDocument::IpdsTrace, document);
        return true;
    });
}

bool SimulatedIPDS::IsTraceStarted() const
{
    return m_server.Data().Get(WorkflowDocument::IpdsTrace)["trace"].asBool();
}

bool SimulatedIPDS::StartTrace(bool start)
{
    return ChangeTrace(start ? "StartTrace" : "StopTrace", [&](Json::Value& document) {
        // Asking for the state that already holds succeeds and changes nothing. Without this, a
        // second start would move the start time and a second stop would file another capture.
        if (document["trace"].asBool() == start)
            return true;
        document["trace"] = start;
        if (start)
        {
            document["started"] = ServerTime(m_server).FormatISOCombined().utf8_string();
            return true;
        }
        // What the trace caught becomes a capture, named and dated by its start.
        const int id = document.get("nextId", 1).asInt();
        // The counter is stored with the document and only goes up, so an id is not given out
        // again after a deletion: with captures 1 and 2 made and 2 deleted, the next is 3.
        document["nextId"] = id + 1;
        // The ISO text begins with a ten-character date, which the name takes over: capture 3 is
        // called "trace.", the date, then ".3.trc".
        const std::string started = document["started"].asString();
        Json::Value capture;
        capture["id"] = id;
        capture["name"] = "trace." + started.substr(0, 10) + "." + std::to_string(id) + ".trc";
        capture["date"] = started;
        capture["content"] = "IPDS trace " + std::to_string(id) + " from " + started + ".\n";
        document["traces"].append(capture);
        // The start time belongs to a running trace and has moved into the capture by now.
        document.removeMember("started");
        return true;
    });
}

bool SimulatedIPDS::IsTraceLogEnabled() const
{
    return m_server.Data().Get(WorkflowDocument::IpdsTrace)["log"].asBool();
}

bool SimulatedIPDS::EnableTraceLog(bool enable)
{
    return ChangeTrace("EnableTraceLog", [&](Json::Value& document) {
        document["log"] = enable;
        return true;
    });
}

bool SimulatedIPDS::RestartIPDSService()
{
    return ChangeTrace("RestartIPDSService", [](Json::Value& document) {
        // A missing count reads as 0, so the first restart stores 1.
        document["restarts"] = document["restarts"].asInt() + 1;
        return true;
    });
}

void SimulatedIPDS::GetTraceList(std::vector<TraceInfo>& traces) const
{
    // Replaces what the caller's vector held, where other list getters may add to it.
    traces = TracesOf(m_server.Data().Get(WorkflowDocument::IpdsTrace)["traces"]);
}

void SimulatedIPDS::GetSampleTraceList(std::vector<TraceInfo>& samples) const
{
    samples = TracesOf(m_server.Data().Get(WorkflowDocument::IpdsTrace)["samples"]);
}

bool SimulatedIPDS::DownloadTrace(int id, const wxString& path)
{
    const std::optional<Json::Value> trace = FindById(m_server.Data().Get(WorkflowDocument::IpdsTrace)["traces"], id);
    // A download passes through neither Change() nor Print(), so the connection is asked for here.
    if (!trace || !m_server.IsConnected())
        return false;
    return WriteWholeFile(path.fn_str().data(), ZipOf(TextOf((*trace)["name"]), (*trace)["content"].asString()));
}

bool SimulatedIPDS::PlaybackTrace(int id)
{
    const std::optional<Json::Value> trace = FindById(m_server.Data().Get(WorkflowDocument::IpdsTrace)["traces"], id);
    if (!trace)
        return false;
    Json::Value details;
    // The server is given the capture's name; the id serves just to find it.
    details["trace"] = (*trace)["name"];
    return m_server.Print("IPDSTrace", details);
}

bool SimulatedIPDS::PlaybackSampleTrace(int id)
{
    // Ids are looked up among the samples alone, so a trace and a sample may share a number.
    const std::optional<Json::Value> sample = FindById(m_server.Data().Get(WorkflowDocument::IpdsTrace)["samples"], id);
    if (!sample)
        return false;
    Json::Value details;
    details["sample"] = (*sample)["name"];
    return m_server.Print("IPDSSample", details);
}

bool SimulatedIPDS::DeleteTrace(int id)
{
    return ChangeTrace("DeleteTrace", [&](Json::Value& document) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& trace : document["traces"])
        {
            if (trace["id"].asInt() != id)
                kept.append(trace);
        }
        // Has to be compared before the list is replaced below. Of three traces, a match leaves
        // two and 2 < 3 is true; an unknown id leaves three, the result is false and ChangeTrace()
        // stores nothing.
        const bool found = kept.size() < document["traces"].size();
        document["traces"] = kept;
        return found;
    });
}
