/*
 * Copies string maps to and from XML attributes and child elements, searches sibling chains and
 * subtrees, and loads documents from files or text. The node helpers work on the caller's tree and
 * hand out plain pointers into it, while the document loaders give ownership to the caller. Text
 * can be held to a nesting limit, which is checked by a walk without recursion. A tree over the
 * limit is also taken apart without recursion, so its depth does not use up the stack.
 */
#include "util/XmlHelpers.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <vector>

namespace
{

wxXmlNode* FirstElementFrom(wxXmlNode* node, const wxString& name)
{
    // The given node itself may be the match. Text and comment nodes are passed over, and a null
    // start gives null.
    while (node && (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != name))
        node = node->GetNext();
    return node;
}

/// Whether no node lies more than `deepest` levels below `root`, found without recursing.
bool NestsWithin(const wxXmlNode* root, int deepest)
{
    int depth = 0;
    for (const wxXmlNode* node = root; node;)
    {
        if (const wxXmlNode* child = node->GetChildren())
        {
            // The root is level 0. Text nodes count as well, so text directly inside the root lies
            // at level 1.
            if (++depth > deepest)
                return false;
            node = child;
            continue;
        }
        // With no sibling left, the walk climbs until an ancestor has one. It stops at the root,
        // whose own siblings do not belong to the tree.
        while (node != root && !node->GetNext())
        {
            node = node->GetParent();
            --depth;
        }
        node = node == root ? nullptr : node->GetNext();
    }
    return true;
}

/// Deletes a tree a node at a time, each once it holds no children, where deleting its root would recurse.
void DeleteFlat(wxXmlNode* root)
{
    std::vector<wxXmlNode*> pending{root};
    while (!pending.empty())
    {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        // Each child is unlinked before its parent is deleted, because a node's destructor deletes
        // the children it still has. The waiting nodes sit in the vector, on the heap.
        while (wxXmlNode* child = node->GetChildren())
        {
            node->RemoveChild(child);
            pending.push_back(child);
        }
        delete node;
    }
}

} // namespace

template <class Text>
bool CXmlNodeHelper::Insert(wxXmlNode* pNode, const std::map<Text, Text>& values)
{
    wxCHECK(pNode, false);
    for (const auto& [key, value] : values)
        pNode->AddAttribute(key, value);
    return !values.empty();
}

template <class Text>
bool CXmlNodeHelper::Update(wxXmlNode* pNode, const std::map<Text, Text>& values)
{
    wxCHECK(pNode, false);
    if (values.empty())
        return false;

    std::map<Text, Text> missing = values;
    wxXmlAttribute* next = pNode->GetAttributes();
    // The old chain is detached first, so that kept attributes can be appended again in their
    // former order while the old objects are freed one by one.
    pNode->SetAttributes(nullptr);
    while (next)
    {
        const std::unique_ptr<wxXmlAttribute> old(next);
        // The successor must be read now, as the old attribute is freed at the end of this pass.
        next = old->GetNext();
        // Taking the entry out leaves just the new keys for the end. Attributes b, a, c updated
        // with a, b, d become b, a, d. A repeated name finds no entry the second time and is
        // dropped.
        if (const auto entry = missing.extract(old->GetName()))
            pNode->AddAttribute(entry.key(), entry.mapped());
    }
    Insert(pNode, missing);
    return true;
}

void CXmlNodeHelper::Read(const wxXmlNode* pNode, std::map<CStdString, CStdString>& values)
{
    for (const wxXmlAttribute* attribute = pNode->GetAttributes(); attribute;
         attribute = attribute->GetNext())
        values.emplace(attribute->GetName(), attribute->GetValue());
}

template <class Text>
void CXmlNodeHelper::SetPropertyAsSubNode(wxXmlNode* pNode, const std::map<Text, Text>& values)
{
    for (const auto& [key, value] : values)
    {
        // The constructor links the new node into its parent, which owns it from then on.
        auto* child = new wxXmlNode(pNode, wxXML_ELEMENT_NODE, key);
        if (!value.empty())
            child->AddAttribute("value", value);
    }
}

template <class Text>
void CXmlNodeHelper::GetSubNodesAsProperty(const wxXmlNode* pNode, std::map<Text, Text>& values)
{
    for (const wxXmlNode* child = pNode->GetChildren(); child; child = child->GetNext())
    {
        const wxXmlAttribute* first = child->GetAttributes();
        // The attribute's name is not checked. A child without attributes gives an empty value,
        // which matches how empty values are written as child elements.
        values.emplace(child->GetName(), first ? first->GetValue() : wxString());
    }
}

wxXmlNode* CXmlNodeHelper::Find(const wxXmlNode* pNode, const wxString& name, bool recursive)
{
    // Direct children are tried before any subtree, so a direct match wins over a nested one that
    // stands earlier in the document. The starting node itself is not tested.
    wxXmlNode* found = FirstElementFrom(pNode->GetChildren(), name);
    for (const wxXmlNode* child = pNode->GetChildren(); recursive && child && !found;
         child = child->GetNext())
        found = Find(child, name, true);
    return found;
}

wxXmlNode* CXmlNodeHelper::FindNext(const wxXmlNode* pNode, const wxString& name)
{
    return FirstElementFrom(pNode->GetNext(), name);
}

void CXmlNodeHelper::RemoveChildren(wxXmlNode* pNode)
{
    while (wxXmlNode* child = pNode->GetChildren())
    {
        // Unlinking does not free the child, so it has to be deleted as well.
        pNode->RemoveChild(child);
        delete child;
    }
}

int CXmlPropertyHelper::Count(const wxXmlAttribute* first)
{
    int count = 0;
    for (; first; first = first->GetNext())
        ++count;
    return count;
}

wxXmlAttribute* CXmlPropertyHelper::Find(wxXmlAttribute* first, const CStdString& name)
{
    while (first && first->GetName() != wxString(name))
        first = first->GetNext();
    return first;
}

std::unique_ptr<wxXmlDocument> CXmlDocumentHelper::Load(const CStdString& path, const CStdString& encoding)
{
    // A missing file returns here, before the stream could log an error of its own.
    if (!wxFileExists(path))
        return nullptr;

    wxFileInputStream stream(path);
    auto document = std::make_unique<wxXmlDocument>();
    if (stream.IsOk() && document->Load(stream, encoding))
        return document;

    wxLogError(_("Cannot load Strings from file '%s'."), wxString(path));
    return nullptr;
}

std::unique_ptr<wxXmlDocument> CXmlDocumentHelper::Parse(const wxString& xml, int deepest)
{
    // Silences the toolkit's parse errors until the function returns.
    const wxLogNull quiet;
    wxStringInputStream stream(xml);
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(stream, "UTF-8"))
        return nullptr;
    if (document->GetRoot() && !NestsWithin(document->GetRoot(), deepest))
    {
        // The root is detached so that the document's destructor has no tree left to free by
        // recursion.
        DeleteFlat(document->DetachRoot());
        return nullptr;
    }
    return document;
}

// The templates are defined in this source file, so other files can link just to the
// instantiations listed here. Another string type needs its own four lines.
template bool CXmlNodeHelper::Insert(wxXmlNode*, const std::map<wxString, wxString>&);
template bool CXmlNodeHelper::Update(wxXmlNode*, const std::map<wxString, wxString>&);
template void CXmlNodeHelper::SetPropertyAsSubNode(wxXmlNode*, const std::map<wxString, wxString>&);
template void CXmlNodeHelper::GetSubNodesAsProperty(const wxXmlNode*, std::map<wxString, wxString>&);
template bool CXmlNodeHelper::Insert(wxXmlNode*, const std::map<CStdString, CStdString>&);
template bool CXmlNodeHelper::Update(wxXmlNode*, const std::map<CStdString, CStdString>&);
template void CXmlNodeHelper::SetPropertyAsSubNode(wxXmlNode*, const std::map<CStdString, CStdString>&);
template void CXmlNodeHelper::GetSubNodesAsProperty(const wxXmlNode*, std::map<CStdString, CStdString>&);
