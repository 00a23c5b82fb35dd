/*
 * Checks the helpers that store maps in XML nodes, search nodes and load documents. A map can be
 * kept as attributes of a node or as one child element per entry, and both layouts must survive
 * saving and loading. The other tests parse short texts and look at the order of attributes, the
 * order of the search and what is logged when loading fails.
 */
#include "util/XmlHelpers.h"

#include "support/Fixtures.h"

#include <orvane/framework/Files.h>

#include <wx/sstream.h>

namespace
{

using Map = std::map<wxString, wxString>;
using WideMap = std::map<CStdString, CStdString>;
using XmlHelpers = test::GuiTest;

// Collects log lines while it lives. The former target is put back in the destructor, since wxLog
// would otherwise keep a pointer to a dead object.
class RecordingLog : public wxLog
{
public:
    RecordingLog() : m_before(SetActiveTarget(this)) {}
    ~RecordingLog() override { SetActiveTarget(m_before); }

    wxString text;

private:
    void DoLogText(const wxString& line) override { text += line; }

    wxLog* m_before;
};

wxXmlDocument Parse(const wxString& xml)
{
    wxStringInputStream stream(xml);
    return wxXmlDocument(stream);
}

wxString AttributesOf(const wxXmlNode* node)
{
    wxString text;
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        text << attribute->GetName() << '=' << attribute->GetValue() << ' ';
    return text;
}

TEST_F(XmlHelpers, MapComesBackFromAFileInBothLayouts)
{
    // The values cover an empty text, characters that XML must escape and one outside ASCII.
    const WideMap values = {{L"empty", L""}, {L"markup", L"<a href=\"x\"> & more"}, {L"name", L"Gr\u00FCn"}};
    wxXmlDocument written = Parse("<root/>");
    CXmlNodeHelper::Insert(written.GetRoot(), values);
    CXmlNodeHelper::SetPropertyAsSubNode(written.GetRoot(), values);
    const wxString path = (test::Home() / "map.xml").string();
    ASSERT_TRUE(written.Save(path));

    const auto loaded = CXmlDocumentHelper::Load(path, L"UTF-8");
    ASSERT_TRUE(loaded);
    WideMap attributes;
    WideMap children;
    CXmlNodeHelper::Read(loaded->GetRoot(), attributes);
    CXmlNodeHelper::GetSubNodesAsProperty(loaded->GetRoot(), children);
    EXPECT_EQ(attributes, values);
    EXPECT_EQ(children, values);
    // The child for an empty value has no attribute at all, yet it was read back as an empty text
    // above.
    EXPECT_EQ(
        CXmlPropertyHelper::Count(CXmlNodeHelper::Find(loaded->GetRoot(), "empty", false)->GetAttributes()),
        0);
}

TEST_F(XmlHelpers, UpdateKeepsPlacesAndDropsTheRest)
{
    const wxXmlDocument document = Parse("<root b='9' z='0' d='4'/>");
    wxXmlNode* root = document.GetRoot();
    // An empty map changes nothing and returns false, rather than removing the attributes.
    EXPECT_FALSE(CXmlNodeHelper::Update(root, Map{}));
    EXPECT_EQ(AttributesOf(root), "b=9 z=0 d=4 ");

    EXPECT_TRUE(CXmlNodeHelper::Update(root, Map{{"c", "3"}, {"z", "1"}}));
    // "z" stays ahead with its new value, "b" and "d" are gone because the map lacks them, and "c"
    // is added at the end.
    EXPECT_EQ(AttributesOf(root), "z=1 c=3 ");
    EXPECT_EQ(CXmlPropertyHelper::Find(root->GetAttributes(), L"c")->GetValue(), "3");
    EXPECT_EQ(CXmlPropertyHelper::Find(root->GetAttributes(), L"C"), nullptr);
}

TEST_F(XmlHelpers, FindLooksAtChildrenBeforeTheirInsides)
{
    // The inner "x" comes first in the text, but a direct child is preferred. No direct child is
    // called "y", so the insides are searched in order and "deep" comes before "later".
    const wxXmlDocument document = Parse(
        "<root><a><b><y n='deep'/></b><x n='inner'/></a><c><y n='later'/></c><x n='1'/><x n='2'/></root>");
    wxXmlNode* root = document.GetRoot();
    const wxXmlNode* first = CXmlNodeHelper::Find(root, "x", true);
    EXPECT_EQ(first->GetAttribute("n"), "1");
    EXPECT_EQ(CXmlNodeHelper::FindNext(first, "x")->GetAttribute("n"), "2");
    EXPECT_EQ(CXmlNodeHelper::Find(root, "y", true)->GetAttribute("n"), "deep");
    EXPECT_EQ(CXmlNodeHelper::Find(root, "y", false), nullptr);

    Map children;
    CXmlNodeHelper::GetSubNodesAsProperty(root, children);
    // Of two children with the same name the first one counts, and a child without attributes
    // gives an empty text.
    EXPECT_EQ(children, (Map{{"a", ""}, {"c", ""}, {"x", "1"}}));

    CXmlNodeHelper::RemoveChildren(root);
    EXPECT_EQ(root->GetChildren(), nullptr);
}

TEST_F(XmlHelpers, OnlyAFileThatIsNotXmlIsLogged)
{
    RecordingLog log;
    const wxString path = (test::Home() / "junk.xml").string();
    EXPECT_FALSE(CXmlDocumentHelper::Load(path, L"UTF-8"));
    // A missing file fails silently; only one that exists and cannot be parsed is logged.
    EXPECT_EQ(log.text, "");

    ASSERT_TRUE(WriteWholeFile(path.utf8_string(), "junk"));
    EXPECT_FALSE(CXmlDocumentHelper::Load(path, L"UTF-8"));
    EXPECT_TRUE(log.text.Contains("Cannot load Strings from file '" + path + "'."));
}

} // namespace
