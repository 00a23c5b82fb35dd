/*
 * Reads and edits a job-properties document directly in its XML tree, so elements it does not
 * touch stay in the tree. Parse() makes sure that both property sections exist, which lets Set()
 * and Remove() use them without checking. Small helpers find or append child elements, and the
 * tree owns every node that is attached to it.
 */
#include <orvane/managers/JobDataDocument.h>

#include <wx/log.h>
#include <wx/sstream.h>

namespace
{

constexpr auto EmptyDocument = R"(<JPData version="2.0"/>)";
constexpr auto JobsElement = "ListOfJobs";
constexpr auto EntryElement = "KeyValue";
constexpr auto LockedElement = "ListOfLockedVPkeys";
constexpr auto OutputProfilesElement = "DefaultOutputProfiles";

const char* ElementOf(JobDataDocument::Section section)
{
    return section == JobDataDocument::Section::Job ? "JobProperties" : "ImposeProperties";
}

// Gives the direct children of that name in document order. A null parent gives an empty list, so
// lookups can be chained without checking that each level exists. The pointers are borrowed from
// the tree.
std::vector<wxXmlNode*> Children(const wxXmlNode* parent, const wxString& name)
{
    std::vector<wxXmlNode*> children;
    for (wxXmlNode* child = parent ? parent->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetName() == name)
            children.push_back(child);
    }
    return children;
}

wxXmlNode* FirstChild(const wxXmlNode* parent, const wxString& name)
{
    const auto children = Children(parent, name);
    return children.empty() ? nullptr : children.front();
}

wxXmlNode* AppendChild(wxXmlNode* parent, const wxString& name)
{
    auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(child);
    return child;
}

wxXmlNode* EnsureChild(wxXmlNode* parent, const wxString& name)
{
    wxXmlNode* child = FirstChild(parent, name);
    return child ? child : AppendChild(parent, name);
}

// Gives the first entry whose attribute matches without regard to case, so "copies" finds
// "Copies". This rule holds for property keys and locked keys alike. An entry without the
// attribute counts as having an empty one.
wxXmlNode* FindEntry(const wxXmlNode* list, const wxString& attribute, const wxString& text)
{
    for (wxXmlNode* entry : Children(list, EntryElement))
    {
        if (entry->GetAttribute(attribute).IsSameAs(text, false))
            return entry;
    }
    return nullptr;
}

} // namespace

std::optional<JobDataDocument> JobDataDocument::Parse(const wxString& xml)
{
    // Silences wxWidgets' log messages while the text is parsed; the caller learns of a failure
    // from the empty result.
    const wxLogNull quiet;
    wxStringInputStream stream(xml.empty() ? wxString(EmptyDocument) : xml);
    JobDataDocument document;
    if (!document.m_document.Load(stream))
        return std::nullopt;

    // Adds only what is missing. FindSection() relies on this, and Set() would append to a null
    // section without it.
    wxXmlNode* jobs = EnsureChild(document.m_document.GetRoot(), JobsElement);
    EnsureChild(jobs, ElementOf(Section::Job));
    EnsureChild(jobs, ElementOf(Section::Imposition));
    return document;
}

wxXmlNode* JobDataDocument::FindSection(Section section) const
{
    return FirstChild(FirstChild(m_document.GetRoot(), JobsElement), ElementOf(section));
}

std::vector<JobDataDocument::Property> JobDataDocument::Properties() const
{
    std::vector<Property> properties;
    for (const Section section : {Section::Job, Section::Imposition})
    {
        for (const wxXmlNode* entry : Children(FindSection(section), EntryElement))
            properties.push_back({section, entry->GetAttribute("key"), entry->GetAttribute("value")});
    }
    return properties;
}

bool JobDataDocument::IsLocked(const wxString& key) const
{
    return FindEntry(FirstChild(m_document.GetRoot(), LockedElement), "value", key) != nullptr;
}

// Needs a document that came from Parse(). An existing entry keeps its place and the spelling of
// its key: setting "copies" where "Copies" stands changes only the value.
void JobDataDocument::Set(const Property& property)
{
    wxXmlNode* section = FindSection(property.section);
    wxXmlNode* entry = FindEntry(section, "key", property.key);
    if (!entry)
    {
        entry = AppendChild(section, EntryElement);
        entry->AddAttribute("key", property.key);
    }
    // AddAttribute() does not look for an existing attribute of that name, so the old value has to
    // go first or the entry would carry two.
    entry->DeleteAttribute("value");
    entry->AddAttribute("value", property.value);
}

void JobDataDocument::Remove(Section section, const wxString& key)
{
    wxXmlNode* list = FindSection(section);
    if (wxXmlNode* entry = FindEntry(list, "key", key))
    {
        // RemoveChild() only detaches the node, which then has to be deleted here. A key that is
        // not found changes nothing.
        list->RemoveChild(entry);
        delete entry;
    }
}

std::vector<wxString> JobDataDocument::LockedKeys() const
{
    std::vector<wxString> keys;
    for (const wxXmlNode* entry : Children(FirstChild(m_document.GetRoot(), LockedElement), EntryElement))
        keys.push_back(entry->GetAttribute("value"));
    return keys;
}

void JobDataDocument::SetLockedKeys(const std::vector<wxString>& keys)
{
    // Removes the old list even when there are no new keys, so that nothing stays locked.
    ReplaceList(LockedElement, false);
    if (keys.empty())
        return;
    wxXmlNode* list = AppendChild(m_document.GetRoot(), LockedElement);
    for (const wxString& key : keys)
        AppendChild(list, EntryElement)->AddAttribute("value", key);
}

wxString JobDataDocument::Configuration(const wxString& attribute) const
{
    const wxXmlNode* configuration = FirstChild(m_document.GetRoot(), "Configuration");
    return configuration ? configuration->GetAttribute(attribute) : wxString();
}

void JobDataDocument::SetOutputProfiles(const std::vector<std::pair<wxString, wxString>>& profiles)
{
    // Unlike the locked keys, an empty set of profiles still leaves an empty list element.
    wxXmlNode* list = ReplaceList(OutputProfilesElement, true);
    for (const auto& [space, profile] : profiles)
    {
        wxXmlNode* entry = AppendChild(list, EntryElement);
        entry->AddAttribute("key", space);
        entry->AddAttribute("value", profile);
    }
}

wxXmlNode* JobDataDocument::ReplaceList(const wxString& name, bool makeNew)
{
    wxXmlNode* root = m_document.GetRoot();
    // Searches afresh after each removal until no list of that name is left, so repeated lists go
    // too. A new list is then appended as the root's last child.
    while (wxXmlNode* old = FirstChild(root, name))
    {
        root->RemoveChild(old);
        delete old;
    }
    return makeNew ? AppendChild(root, name) : nullptr;
}

wxString JobDataDocument::Text() const
{
    wxStringOutputStream stream;
    m_document.Save(stream);
    return stream.GetString();
}
