#include "util/JPXmlHelper.h"

#include "util/XmlHelpers.h"

#include <wx/log.h>
#include <wx/sstream.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{

using Texts = JPXmlHelper::Texts;

constexpr auto RootElement = "JPData";
constexpr auto JobsElement = "ListOfJobs";
constexpr auto JobPropertiesElement = "JobProperties";
constexpr auto ImposeElement = "ImposeProperties";
constexpr auto LockedKeysElement = "ListOfLockedVPkeys";
constexpr auto PairElement = "KeyValue";

/// White space is in here because a parser would read it back as blanks.
constexpr std::pair<const char*, const char*> Escapes[] = {{"&", "&amp;"}, {"<", "&lt;"},   {"\"", "&quot;"},
                                                           {"\t", "&#9;"}, {"\n", "&#10;"}, {"\r", "&#13;"}};

Texts::const_iterator FindKey(const Texts& list, const wxString& key)
{
    return std::ranges::find_if(list, [&](const wxString& entry) { return entry.IsSameAs(key, false); });
}

std::vector<const wxXmlNode*> ChildElements(const wxXmlNode* parent)
{
    std::vector<const wxXmlNode*> elements;
    for (const wxXmlNode* child = parent ? parent->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            elements.push_back(child);
    }
    return elements;
}

/// The elements inside the first child of the root that has this name, in any case.
std::vector<const wxXmlNode*> ElementsOfList(const wxXmlDocument& document, const wxString& name)
{
    for (const wxXmlNode* list : ChildElements(document.GetRoot()))
    {
        if (list->GetName().IsSameAs(name, false))
            return ChildElements(list);
    }
    return {};
}

/// The caller's keys by their folded form, so that a merge takes one look-up for each pair. Of repeated
/// caller keys the first counts.
class KeyIndex
{
public:
    explicit KeyIndex(const Texts& keys)
    {
        m_index.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            m_index.try_emplace(Folded(keys[i]), i);
    }

    /// A key that is there already keeps its place and its spelling. A pair without a key is left out.
    void Merge(const wxXmlNode& pair, Texts& keys, Texts& values)
    {
        wxString key;
        if (!pair.GetAttribute("key", &key))
            return;
        const auto [entry, added] = m_index.try_emplace(Folded(key), keys.size());
        if (added)
            keys.push_back(key);
        values.resize(keys.size());
        values[entry->second] = pair.GetAttribute("value");
    }

    static std::wstring Folded(const wxString& key) { return key.Lower().ToStdWstring(); }

private:
    std::unordered_map<std::wstring, size_t> m_index;
};

} // namespace

void JPXmlHelper::SetKeyAndValues(const Texts& keys, const Texts& values, const Texts& lockedKeys,
                                  const JPConfiguration& configuration)
{
    m_keys = keys;
    m_values = values;
    m_lockedKeys = lockedKeys;
    m_configuration = configuration;
    m_virtualPrinterName.clear();
}

void JPXmlHelper::SetImposeKeyAndValues(const Texts& keys, const Texts& values)
{
    m_imposeKeys = keys;
    m_imposeValues = values;
}

void JPXmlHelper::GetXMLStream(wxString& xml)
{
    WriteDocumentHeader();
    OpenElement(RootElement);
    WriteProperties("version", "2.0");
    EndPreviousElement();
    WriteJobs();
    WriteConfiguration();
    WriteLockedKeys();
    CloseElement(RootElement);
    xml = m_stream;
}

void JPXmlHelper::WriteJobs()
{
    OpenElement(JobsElement);
    EndPreviousElement();

    OpenElement(JobPropertiesElement);
    WriteProperties("PPDFileName", m_ppdFileName);
    WriteProperties("Flags", "0");
    WritePairs(JobPropertiesElement, m_keys, m_values);

    OpenElement(ImposeElement);
    WritePairs(ImposeElement, m_imposeKeys, m_imposeValues);
    CloseElement(JobsElement);
}

void JPXmlHelper::WritePairs(const wxString& element, const Texts& keys, const Texts& values)
{
    if (keys.empty())
    {
        EndPreviousElementWithSlash();
        return;
    }

    EndPreviousElement();
    for (size_t index = 0; index < keys.size(); ++index)
    {
        OpenElement(PairElement);
        WriteProperties("key", keys[index]);
        WriteProperties("value", index < values.size() ? values[index] : wxString());
        EndPreviousElementWithSlash();
    }
    CloseElement(element);
}

void JPXmlHelper::WriteConfiguration()
{
    JPConfiguration& configuration = m_configuration;
    if (!m_virtualPrinterName.empty() && configuration.windowCaption.Contains("-"))
        configuration.windowCaption << '-' << m_virtualPrinterName;

    OpenElement("Configuration");
    WriteProperties("Flags", wxString::Format("%d", static_cast<int32_t>(configuration.flags)));
    WriteProperties("MaxNumCopies", wxString::Format("%d", configuration.maxNumCopies));
    if (m_defaultTabSel)
        WriteProperties("DefaultTabSel", "FPColor");
    WriteProperties("WindowCaption", configuration.windowCaption);
    WriteProperties("MainWindowLabel", configuration.mainWindowLabel);
    WriteProperties("ServerIPAddress", configuration.serverIPAddress);
    WriteProperties("DeviceName", {});
    WriteProperties("TemporaryPath", configuration.temporaryPath);
    WriteProperties("UserID", configuration.userID);
    WriteProperties("Pswd", configuration.password);
    WriteProperties("Locale", configuration.locale);
    WriteProperties("Encoding", configuration.encoding);
    WriteProperties("AppSessionID", configuration.appSessionID);
    if (!configuration.uiScope.empty())
        WriteProperties("UIScope", configuration.uiScope);
    EndPreviousElementWithSlash();
}

void JPXmlHelper::WriteLockedKeys()
{
    if (m_lockedKeys.empty())
        return;

    OpenElement(LockedKeysElement);
    EndPreviousElement();
    for (const wxString& key : m_lockedKeys)
    {
        OpenElement(PairElement);
        WriteProperties("value", key);
        EndPreviousElementWithSlash();
    }
    CloseElement(LockedKeysElement);
}

void JPXmlHelper::WriteDocumentHeader()
{
    m_stream << R"(<?xml version="1.0" encoding="utf-8" ?>)" << '\n';
}

void JPXmlHelper::OpenElement(const wxString& name)
{
    m_stream << '<' << name;
}

void JPXmlHelper::WriteProperties(const wxString& name, const wxString& value)
{
    m_stream << ' ' << name << "=\"";
    // One pass over the value: most characters go as they stand.
    for (const wxUniChar c : value)
    {
        const auto escape = std::ranges::find_if(Escapes, [c](const auto& pair) { return c == pair.first[0]; });
        if (escape == std::end(Escapes))
            m_stream << c;
        else
            m_stream << escape->second;
    }
    m_stream << '"';
}

void JPXmlHelper::EndPreviousElement()
{
    m_stream << ">\n";
}

void JPXmlHelper::EndPreviousElementWithSlash()
{
    m_stream << " />\n";
}

void JPXmlHelper::CloseElement(const wxString& name)
{
    m_stream << "</" << name << ">\n";
}

bool JPXmlHelper::LoadXMLFromStream(const wxString& xml)
{
    const wxLogNull quiet;
    wxStringInputStream stream(xml);
    m_document = std::make_unique<wxXmlDocument>();
    if (!m_document->Load(stream, "UTF-8"))
        ClearXMLDocument();
    return m_document != nullptr;
}

void JPXmlHelper::UpdateKeyAndValues(Texts& keys, Texts& values) const
{
    if (!m_document)
        return;
    const auto sections = ElementsOfList(*m_document, JobsElement);
    if (sections.empty())
        return;

    // The job properties are the first section, whatever it is called.
    KeyIndex index(keys);
    std::unordered_set<std::wstring> returned;
    for (const wxXmlNode* pair : ChildElements(sections.front()))
    {
        if (!returned.insert(KeyIndex::Folded(pair->GetAttribute("key"))).second)
            continue;
        index.Merge(*pair, keys, values);
    }
}

void JPXmlHelper::UpdateImposeKeyAndValues(Texts& keys, Texts& values) const
{
    MergeSection(ImposeElement, keys, values);
}

void JPXmlHelper::UpdateColorProfKeyAndValues(Texts& keys, Texts& values) const
{
    MergeSection("DefaultOutputProfiles", keys, values);
}

void JPXmlHelper::MergeSection(const wxString& name, Texts& keys, Texts& values) const
{
    if (!m_document)
        return;
    KeyIndex index(keys);
    for (const wxXmlNode* pair : ChildElements(CXmlNodeHelper::Find(m_document->GetRoot(), name, true)))
        index.Merge(*pair, keys, values);
}

void JPXmlHelper::GetLockedKeys(Texts& keys) const
{
    if (!m_document)
        return;
    keys.clear();
    for (const wxXmlNode* entry : ElementsOfList(*m_document, LockedKeysElement))
        keys.push_back(entry->GetAttribute("value"));
}

bool JPXmlHelper::IsDuplicateFound(const Texts& list, const wxString& key)
{
    return FindKey(list, key) != list.end();
}
