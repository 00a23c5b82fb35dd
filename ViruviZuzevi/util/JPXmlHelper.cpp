#include "util/JPXmlHelper.h"

#include "util/XmlHelpers.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>
#include <unordered_set>

namespace
{

using Texts = JPXmlHelper::Texts;

// The writer's names are wide, so that writing one is a copy rather than a conversion through the locale.
constexpr auto RootElement = L"JPData";
constexpr auto JobsElement = L"ListOfJobs";
constexpr auto JobPropertiesElement = L"JobProperties";
constexpr auto ImposeElement = L"ImposeProperties";
constexpr auto LockedKeysElement = L"ListOfLockedVPkeys";
constexpr auto PairElement = L"KeyValue";

/// The escape of a character of an attribute's value, or null for one that goes as it stands. White space is
/// in here because a parser would read it back as blanks.
const wchar_t* EscapeOf(wchar_t c)
{
    switch (c)
    {
    case L'&':
        return L"&amp;";
    case L'<':
        return L"&lt;";
    case L'"':
        return L"&quot;";
    case L'\t':
        return L"&#9;";
    case L'\n':
        return L"&#10;";
    case L'\r':
        return L"&#13;";
    default:
        return nullptr;
    }
}

/// A document of job properties is four elements deep; one far deeper is no such document.
constexpr int DeepestDocument = 64;

/// About what a pair's line adds to its texts, and what the rest of a document takes beside its pairs: enough
/// that the stream is sized once for most documents.
constexpr size_t PairLine = 40;
constexpr size_t DocumentFrame = 1024;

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

/// The names of a pair's attributes, made once rather than from a narrow text for each look-up.
const wxString& KeyAttribute()
{
    static const wxString name(L"key");
    return name;
}

const wxString& ValueAttribute()
{
    static const wxString name(L"value");
    return name;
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

    /// A key that is there already keeps its place and its spelling.
    void Merge(std::wstring folded, const wxString& key, const wxString& value, Texts& keys, Texts& values)
    {
        const auto [entry, added] = m_index.try_emplace(std::move(folded), keys.size());
        if (added)
            keys.push_back(key);
        values.resize(keys.size());
        values[entry->second] = value;
    }

    /// A pair without a key is left out.
    void Merge(const wxXmlNode& pair, Texts& keys, Texts& values)
    {
        wxString key;
        if (pair.GetAttribute(KeyAttribute(), &key))
            Merge(Folded(key), key, pair.GetAttribute(ValueAttribute()), keys, values);
    }

    /// As wxString::Lower() folds it, without the copies.
    static std::wstring Folded(const wxString& key)
    {
        std::wstring folded(key.wc_str(), key.length());
        for (wchar_t& c : folded)
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        return folded;
    }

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
    size_t expected = 0;
    for (const Texts* texts : {&m_keys, &m_values, &m_imposeKeys, &m_imposeValues, &m_lockedKeys})
    {
        for (const wxString& text : *texts)
            expected += text.length() + PairLine;
    }
    m_stream.reserve(m_stream.length() + expected + DocumentFrame);

    WriteDocumentHeader();
    OpenElement(RootElement);
    WriteProperties(L"version", L"2.0");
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
    WriteProperties(L"PPDFileName", m_ppdFileName);
    WriteProperties(L"Flags", L"0");
    WritePairs(JobPropertiesElement, m_keys, m_values);

    OpenElement(ImposeElement);
    WritePairs(ImposeElement, m_imposeKeys, m_imposeValues);
    CloseElement(JobsElement);
}

void JPXmlHelper::WritePairs(const wchar_t* element, const Texts& keys, const Texts& values)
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
        WriteProperties(L"key", keys[index]);
        WriteProperties(L"value", index < values.size() ? values[index] : wxString());
        EndPreviousElementWithSlash();
    }
    CloseElement(element);
}

void JPXmlHelper::WriteConfiguration()
{
    JPConfiguration& configuration = m_configuration;
    if (!m_virtualPrinterName.empty() && configuration.windowCaption.Contains("-"))
        configuration.windowCaption << '-' << m_virtualPrinterName;

    OpenElement(L"Configuration");
    WriteProperties(L"Flags", wxString::Format("%d", static_cast<int32_t>(configuration.flags)));
    WriteProperties(L"MaxNumCopies", wxString::Format("%d", configuration.maxNumCopies));
    if (m_defaultTabSel)
        WriteProperties(L"DefaultTabSel", L"FPColor");
    WriteProperties(L"WindowCaption", configuration.windowCaption);
    WriteProperties(L"MainWindowLabel", configuration.mainWindowLabel);
    WriteProperties(L"ServerIPAddress", configuration.serverIPAddress);
    WriteProperties(L"DeviceName", {});
    WriteProperties(L"TemporaryPath", configuration.temporaryPath);
    WriteProperties(L"UserID", configuration.userID);
    WriteProperties(L"Pswd", configuration.password);
    WriteProperties(L"Locale", configuration.locale);
    WriteProperties(L"Encoding", configuration.encoding);
    WriteProperties(L"AppSessionID", configuration.appSessionID);
    if (!configuration.uiScope.empty())
        WriteProperties(L"UIScope", configuration.uiScope);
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
        WriteProperties(L"value", key);
        EndPreviousElementWithSlash();
    }
    CloseElement(LockedKeysElement);
}

void JPXmlHelper::WriteDocumentHeader()
{
    m_stream << LR"(<?xml version="1.0" encoding="utf-8" ?>)" << L'\n';
}

void JPXmlHelper::OpenElement(const wchar_t* name)
{
    m_stream << L'<' << name;
}

void JPXmlHelper::WriteProperties(const wchar_t* name, const wxString& value)
{
    m_stream << L' ' << name << L"=\"";
    // Runs of characters that go as they stand are copied whole.
    const wchar_t* run = value.wc_str();
    const wchar_t* const end = run + value.length();
    for (const wchar_t* c = run; c != end; ++c)
    {
        if (const wchar_t* escape = EscapeOf(*c))
        {
            m_stream.append(run, c - run).append(escape);
            run = c + 1;
        }
    }
    m_stream.append(run, end - run) << L'"';
}

void JPXmlHelper::EndPreviousElement()
{
    m_stream << L">\n";
}

void JPXmlHelper::EndPreviousElementWithSlash()
{
    m_stream << L" />\n";
}

void JPXmlHelper::CloseElement(const wchar_t* name)
{
    m_stream << L"</" << name << L">\n";
}

bool JPXmlHelper::LoadXMLFromStream(const wxString& xml)
{
    m_document = CXmlDocumentHelper::Parse(xml, DeepestDocument);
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
        // A pair without a key reads as the empty key here, so that a later empty one counts as repeated.
        wxString key;
        const bool hasKey = pair->GetAttribute(KeyAttribute(), &key);
        std::wstring folded = KeyIndex::Folded(key);
        if (!returned.insert(folded).second || !hasKey)
            continue;
        index.Merge(std::move(folded), key, pair->GetAttribute(ValueAttribute()), keys, values);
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
        keys.push_back(entry->GetAttribute(ValueAttribute()));
}

bool JPXmlHelper::IsDuplicateFound(const Texts& list, const wxString& key)
{
    return FindKey(list, key) != list.end();
}
