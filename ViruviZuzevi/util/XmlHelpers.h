#pragma once

#include "CStdString.h"

#include <wx/xml/xml.h>

#include <map>
#include <memory>

/// Moves string maps in and out of elements, and finds elements. Names are compared exactly.
/// `Text` is wxString or CStdString.
class CXmlNodeHelper
{
public:
    CXmlNodeHelper() = delete;

    /// Appends an attribute for each entry. False for an empty map.
    template <class Text>
    static bool Insert(wxXmlNode* pNode, const std::map<Text, Text>& values);
    /// Makes the attributes equal the map; those that stay keep their places. An empty map changes nothing.
    template <class Text>
    static bool Update(wxXmlNode* pNode, const std::map<Text, Text>& values);
    /// Adds the attributes to the map. A key that is in it already keeps its value.
    static void Read(const wxXmlNode* pNode, std::map<CStdString, CStdString>& values);

    /// Adds a child element for each entry, with its value, if there is one, in the attribute "value".
    template <class Text>
    static void SetPropertyAsSubNode(wxXmlNode* pNode, const std::map<Text, Text>& values);
    /// Adds each child's name and first attribute to the map. A key that is in it already keeps its value.
    template <class Text>
    static void GetSubNodesAsProperty(const wxXmlNode* pNode, std::map<Text, Text>& values);

    /// The first child element of that name; with `recursive`, failing that, the first find inside a child.
    static wxXmlNode* Find(const wxXmlNode* pNode, const wxString& name, bool recursive);
    /// The next sibling element of that name.
    static wxXmlNode* FindNext(const wxXmlNode* pNode, const wxString& name);
    static void RemoveChildren(wxXmlNode* pNode);
};

/// Walks a chain of attributes.
class CXmlPropertyHelper
{
public:
    CXmlPropertyHelper() = delete;

    static int Count(const wxXmlAttribute* first);
    static wxXmlAttribute* Find(wxXmlAttribute* first, const CStdString& name);
};

class CXmlDocumentHelper
{
public:
    CXmlDocumentHelper() = delete;

    /// Null for a missing file, and, with a logged error, for one that is not XML.
    static std::unique_ptr<wxXmlDocument> Load(const CStdString& path, const CStdString& encoding);
    /// The document of a text; null, and nothing logged, for one that is not XML or whose elements nest
    /// deeper than `deepest`. The toolkit frees a tree by recursing into it, so a very deep one, however
    /// small its text, would end the program when it went.
    static std::unique_ptr<wxXmlDocument> Parse(const wxString& xml, int deepest);
};
