/*
 * Builds the server's setup summary as a tree of named nodes and serves it to the page, to a PDF
 * and to a printed configuration page. Load composes the tree from three stored documents and
 * swaps it in under the mutex. The readers take the same mutex and hand out copies, so a later
 * load does not disturb what a caller holds. The export goes through GetNodeInfo like any other
 * reader, while printing takes its data from the caller's XML and not from the tree.
 */
#include "server/managers/SimulatedSetupSummary.h"

#include "server/GeneralState.h"
#include "server/managers/SummaryPdf.h"

#include <orvane/managers/JobDataDocument.h>

#include <wx/ffile.h>

#include <algorithm>

namespace
{

constexpr long Failed = -1;

// The third member tells a value from a group: false here, true in Group.
stNodeInfo Key(const wxString& name, const wxString& value)
{
    return {name, value, false, {}};
}

stNodeInfo Group(const wxString& name, std::vector<stNodeInfo> children = {})
{
    return {name, {}, true, std::move(children)};
}

/// A node is stored as [name, value] or as [name, [node, ...]].
stNodeInfo ReadNode(const Json::Value& entry)
{
    // The type of the second element decides: ["Trays", "4"] becomes a key, ["Trays", []] a group
    // without children. An entry with one element reads null there and becomes a key too.
    if (!entry[1].isArray())
        return Key(TextOf(entry[0]), TextOf(entry[1]));

    stNodeInfo group = Group(TextOf(entry[0]));
    for (const Json::Value& child : entry[1])
        group.children.push_back(ReadNode(child));
    return group;
}

} // namespace

stNodeInfo SimulatedSetupSummary::ServerSection() const
{
    const Json::Value description = m_server.Data().Get(GeneralDocument::Description);
    const Json::Value setup = m_server.Data().Get(GeneralDocument::Setup);

    // The document lists just the options that are there, so each becomes a key with the fixed
    // value "Installed".
    stNodeInfo options = Group("Installed Options");
    for (const Json::Value& option : description["Options"])
        options.children.push_back(Key(TextOf(option), "Installed"));

    return Group(
        "Server",
        {Group("Identity", {Key("Server Name", GetServerName()), Key("Printer", GetDeviceName()),
                            Key("IP Address", GetIPAddress()), Key("System", TextOf(description["System"])),
                            Key("Software Version", TextOf(description["Version"]))}),
         Group("Site", {Key("Location", TextOf(setup["Location"])), Key("Contact", TextOf(setup["Contact"])),
                        Key("Setup Complete", setup["Complete"].asBool() ? "Yes" : "No")}),
         options});
}

SimulatedSetupSummary::SimulatedSetupSummary(HalvoServer& server) : SimulatedManager(server)
{
    // These are the documents that Load reads, directly or through ServerSection. One that Load
    // comes to read as well belongs in this list, or the page would not follow changes to it.
    for (const char* document : {GeneralDocument::Description, GeneralDocument::Setup, GeneralDocument::Summary})
        RefillPageOnOthersChanges(document, ManagerId::SetupSummary);
}

void SimulatedSetupSummary::Load()
{
    const Json::Value summary = m_server.Data().Get(GeneralDocument::Summary);
    // The root has no name, and the server's own section comes before the stored ones, which keep
    // their order.
    stNodeInfo root = Group({}, {ServerSection()});
    for (const Json::Value& section : summary["Sections"])
        root.children.push_back(ReadNode(section));

    // The tree is complete before the lock is taken, so readers wait for the move alone and never
    // see half a tree.
    const std::lock_guard lock(m_mutex);
    m_root = std::move(root);
}

void SimulatedSetupSummary::GetMainSections(wxArrayString& names) const
{
    const std::lock_guard lock(m_mutex);
    names.clear();
    for (const stNodeInfo& section : m_root.children)
        names.push_back(section.name);
}

void SimulatedSetupSummary::GetNodeInfo(const wxString& key, stNodeInfo& node) const
{
    const std::lock_guard lock(m_mutex);
    const auto section = std::ranges::find(m_root.children, key, &stNodeInfo::name);
    // The key of the complete summary wins over a section of the same name. Of two sections with
    // one name the first is given, and an unknown key gives an empty node, which also clears what
    // the caller passed in.
    if (key == CompleteSummaryKey())
        node = m_root;
    else
        node = section != m_root.children.end() ? *section : stNodeInfo();
}

long SimulatedSetupSummary::WriteToTextFile(wxFFile* file, const wxString& line) const
{
    // A null file counts as a failure, like a write that does not succeed.
    return file && file->Write(line, wxConvUTF8) ? 0 : Failed;
}

long SimulatedSetupSummary::ExportSummary(const wxString& path, int filterIndex) const
{
    if (filterIndex != Pdf)
        return Failed;

    stNodeInfo summary;
    GetNodeInfo(CompleteSummaryKey(), summary);
    // GetNodeInfo has released the mutex by now, so the slow rendering works on a copy and holds
    // up no load.
    const auto pdf = RenderSummaryPdf(GetServerName() + ": Server Configuration", summary);
    // When nothing could be rendered, the file at the path is not touched.
    return pdf && WriteWholeFile(path.utf8_string(), *pdf) ? 0 : Failed;
}

bool SimulatedSetupSummary::IsPrintConfigAvailable() const
{
    return m_server.IsConnected() && !m_server.Has("PrinterOffline");
}

long SimulatedSetupSummary::PrintConfigPage(const wxString& xml)
{
    const auto document = JobDataDocument::Parse(xml);
    if (!document || !IsPrintConfigAvailable())
        return Failed;

    // Only the properties go into the job: the rest of the document holds the login password.
    Json::Value details;
    // A key that occurs twice keeps its last value. Without properties the details stay null.
    for (const JobDataDocument::Property& property : document->Properties())
        details["JobProperties"][property.key.utf8_string()] = JsonOf(property.value);
    return m_server.Print("ConfigurationPage", details) ? 0 : Failed;
}
