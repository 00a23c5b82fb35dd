/*
 * Checks the XML that carries job properties to the editing window and back, first with the helper
 * alone and then through the window itself. The helper writes keys, values, locked keys and a
 * configuration into a document, and later merges a returned document into the caller's lists.
 * Keys and values are parallel lists, matched by index. The window tests run that whole round trip
 * in Edit and compare the lists before and after.
 */
#include "support/Fixtures.h"
#include "util/JobPropertiesRequest.h"

#include <orvane/appdata/AppsUtils.h>

#include <wx/checkbox.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = JPXmlHelper::Texts;

namespace
{

TEST(JPXml, EmptyDocumentHasOnlyWhatIsAlwaysThere)
{
    wxString xml;
    JPXmlHelper().GetXMLStream(xml);
    // Both sections appear even when they are empty. The default tab, the scope and the list of
    // locked keys are left out until they are set, as the next test shows by contrast.
    EXPECT_EQ(xml.utf8_string(), R"(<?xml version="1.0" encoding="utf-8" ?>
<JPData version="2.0">
<ListOfJobs>
<JobProperties PPDFileName="" Flags="0" />
<ImposeProperties />
</ListOfJobs>
<Configuration Flags="0" MaxNumCopies="0" WindowCaption="" MainWindowLabel="" ServerIPAddress="" )"
                                 R"(DeviceName="" TemporaryPath="" UserID="" Pswd="" Locale="" Encoding="" )"
                                 R"(AppSessionID="" />
</JPData>
)");
}

TEST(JPXml, FullDocumentKeepsItsOrderAndEscapesValues)
{
    JPXmlHelper helper;
    // Keys and values are paired by index; the third list names the locked keys. The configuration
    // is given by position, so its order must match the fields. Its "A-B" comes out as the caption
    // "A-B-VP1" once the virtual printer has a name.
    helper.SetKeyAndValues(
        {"Notes"}, {"a&b <c> \"d\"\t\r\n"}, {"Notes"},
        {9175553, 999, "ip", "tmp", "user", "word", "en", "enc", "id", "A-B", "label", "scope"});
    helper.SetImposeKeyAndValues({"Rows"}, {"2"});
    helper.SetPPDFileName("press.ppd");
    helper.SetVirtualPrinterName("VP1");
    helper.SetDefaultTabSel(true);

    wxString xml;
    helper.GetXMLStream(xml);
    // Drops the first line, the XML declaration, which the test before has already compared. In
    // the value, tab and line ends must become character references, because an XML parser turns
    // bare ones in an attribute into blanks.
    EXPECT_EQ(
        xml.AfterFirst('\n').utf8_string(),
        R"(<JPData version="2.0">
<ListOfJobs>
<JobProperties PPDFileName="press.ppd" Flags="0">
<KeyValue key="Notes" value="a&amp;b &lt;c> &quot;d&quot;&#9;&#13;&#10;" />
</JobProperties>
<ImposeProperties>
<KeyValue key="Rows" value="2" />
</ImposeProperties>
</ListOfJobs>
<Configuration Flags="9175553" MaxNumCopies="999" DefaultTabSel="FPColor" WindowCaption="A-B-VP1" )"
        R"(MainWindowLabel="label" ServerIPAddress="ip" DeviceName="" TemporaryPath="tmp" UserID="user" )"
        R"(Pswd="word" Locale="en" Encoding="enc" AppSessionID="id" UIScope="scope" />
<ListOfLockedVPkeys>
<KeyValue value="Notes" />
</ListOfLockedVPkeys>
</JPData>
)");
}

TEST(JPXml, MergingIgnoresCaseAndEachSectionHasItsRuleForRepeats)
{
    JPXmlHelper helper;
    // Section names are written in odd cases, the job section has a name of its own, and the
    // colour profiles sit deeper than usual; all must still be found. The pair without a key is to
    // be skipped.
    ASSERT_TRUE(helper.LoadXMLFromStream(R"(<Any><listofjobs>
        <First><K key="DUPLEX" value="1"/><K key="duplex" value="2"/><K value="?"/><K key="New" value="3"/></First>
        <ImposeProperties><K key="Rows" value="1"/><K key="ROWS" value="2"/></ImposeProperties></listofjobs>
        <Deep><DefaultOutputProfiles><K key="CMYK" value="Gloss"/></DefaultOutputProfiles></Deep>
        <LISTOFLOCKEDVPKEYS><K value="New"/><K value="New"/></LISTOFLOCKEDVPKEYS></Any>)"));

    Texts keys{"Kept", "Duplex"};
    Texts values{"k", "0"};
    helper.UpdateKeyAndValues(keys, values);
    helper.UpdateImposeKeyAndValues(keys, values);
    helper.UpdateColorProfKeyAndValues(keys, values);
    EXPECT_THAT(keys, ElementsAre("Kept", "Duplex", "New", "Rows", "CMYK"));
    // In the job section the first of the repeated keys wins, so Duplex goes from 0 to 1 and not
    // to 2. In the imposition section the last one wins, so Rows is 2. "Kept" is in no section and
    // stays as it was.
    EXPECT_THAT(values, ElementsAre("k", "1", "3", "2", "Gloss"));

    // Replaces the content of the list instead of adding to it, and keeps repeats. With the bare
    // document below the list therefore ends up empty.
    helper.GetLockedKeys(keys);
    EXPECT_THAT(keys, ElementsAre("New", "New"));
    ASSERT_TRUE(helper.LoadXMLFromStream("<Bare/>"));
    helper.UpdateKeyAndValues(keys, values);
    helper.UpdateImposeKeyAndValues(keys, values);
    helper.GetLockedKeys(keys);
    EXPECT_THAT(keys, IsEmpty());
}

TEST(JPXml, AnAnswerThatIsNoDocumentOfPairsIsRefusedAndChangesNothing)
{
    // Puts depth empty elements inside one another in front of the pair. The pair itself stays
    // directly in its section, so it can be found whenever the document is accepted.
    const auto nested = [](int depth) {
        wxString xml = "<JPData><ListOfJobs><JobProperties>";
        for (int level = 0; level < depth; ++level)
            xml += "<a>";
        for (int level = 0; level < depth; ++level)
            xml += "</a>";
        return xml + R"(<K key="Deep" value="1"/></JobProperties></ListOfJobs></JPData>)";
    };
    // 4 << 20 is 4194304 characters. Length alone is no reason to refuse a document; the value has
    // to arrive whole.
    const wxString huge(4 << 20, 'v');
    struct Case
    {
        const char* name;
        wxString xml;
        std::optional<wxString> merged; ///< the value of the document's pair, when it is taken
    };
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"not XML", "Duplex=1", std::nullopt},
        {"cut short", R"(<JPData><ListOfJobs><JobProperties><K key="Deep" value="1"/>)", std::nullopt},
        // Small as a text, but the toolkit would recurse once for each level to free it.
        {"nested far too deeply", nested(200000), std::nullopt},
        {"nested a little", nested(50), "1"},
        {"a huge value",
         R"(<JPData><ListOfJobs><JobProperties><K key="Deep" value=")" + huge +
             R"("/></JobProperties></ListOfJobs></JPData>)",
         huge},
    };
    for (const Case& each : cases)
    {
        JPXmlHelper helper;
        // Loaded first so that a refused document has something to leave behind: if the old
        // content survived, the key "Old" would turn up in the merge below.
        ASSERT_TRUE(helper.LoadXMLFromStream(R"(<JPData><ListOfJobs><JobProperties><K key="Old" value="1"/>)"
                                             R"(</JobProperties></ListOfJobs></JPData>)"));
        EXPECT_EQ(helper.LoadXMLFromStream(each.xml), each.merged.has_value()) << each.name;
        Texts keys{"Kept"};
        Texts values{"k"};
        helper.UpdateKeyAndValues(keys, values);
        if (each.merged)
        {
            EXPECT_THAT(keys, ElementsAre("Kept", "Deep")) << each.name;
            EXPECT_THAT(values, ElementsAre("k", *each.merged)) << each.name;
        }
        else
        {
            // Nothing of the document before is kept either.
            EXPECT_THAT(keys, ElementsAre("Kept")) << each.name;
            EXPECT_THAT(values, ElementsAre("k")) << each.name;
        }
    }
}

class JobPropertiesWindow : public test::AppTest
{
protected:
    // Makes one round trip as a caller would: write the lists, show the window, merge the answer
    // back. The merge runs after a cancel as well, so lists that stay the same show that a refused
    // answer left nothing in the helper.
    int Edit()
    {
        // Starts from an empty helper, so nothing of an earlier answer is sent again.
        m_helper = {};
        m_helper.SetKeyAndValues(m_keys, m_values, m_locked, PrintJobConfiguration(Server().DataSource()));
        const int result = EditJobProperties(
            Server().DataSource(),
            {.parent = &Window(), .title = "Title", .uiType = JobPropertiesUI::VirtualPrinter}, m_helper,
            m_xml);
        m_helper.UpdateKeyAndValues(m_keys, m_values);
        m_helper.GetLockedKeys(m_locked);
        return result;
    }

    // Letters outside ASCII, a line end and a tab, which all have to survive the way through the
    // XML and the window unchanged.
    const wxString m_notes = L"Größe\n\ttwo lines";
    Texts m_keys{"Notes", "PageSize", "Customer"};
    Texts m_values{m_notes, "B5", "Ames"};
    Texts m_locked{"PageSize"};
    JPXmlHelper m_helper;
    wxString m_xml;
};

TEST_F(JobPropertiesWindow, OnlyWhatTheOperatorChangesIsChanged)
{
    Connect();
    // Registered before Edit, which does not return until the dialog has closed. The flag for a
    // running modal application must be set in here and cleared again afterwards.
    test::ExpectDialog([](wxDialog& dialog) {
        EXPECT_TRUE(AppsUtils::GetInstance()->IsModalAppRunning());
        // A cast to a reference throws if the control is of another kind, so a wrong control
        // cannot pass unnoticed.
        EXPECT_TRUE(dynamic_cast<wxCheckBox&>(*wxWindow::FindWindowByName("Lock PageSize", &dialog)).GetValue());
        test::Type(dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("Customer", &dialog)), "Bell & Co");
        // The job had no value for this key. Choosing one adds it at the end of the lists, with
        // the stored value "Top-Top" and not the label "Long edge".
        test::Choose(*wxWindow::FindWindowByName("ZqDuplex", &dialog), "Long edge");
        test::Screenshot(&dialog, "job-properties");
        test::Click(&dialog, "OK");
    });

    EXPECT_EQ(Edit(), wxID_OK);
    EXPECT_FALSE(AppsUtils::GetInstance()->IsModalAppRunning());
    EXPECT_THAT(m_keys, ElementsAre("Notes", "PageSize", "Customer", "ZqDuplex"));
    EXPECT_THAT(m_values, ElementsAre(m_notes, "B5", "Bell & Co", "Top-Top"));
    EXPECT_THAT(m_locked, ElementsAre("PageSize"));
}

TEST_F(JobPropertiesWindow, APasswordOfAnyCaseIsTypedUnseenAndComesBack)
{
    Connect();
    // Written in lower case on purpose: the field must still be hidden while typing, and the key
    // must come back in the same spelling. The other field shows that plain texts stay readable.
    m_keys = {"zqdspassword", "Customer"};
    m_values = {"s3cret", "Ames"};
    test::ExpectDialog([](wxDialog& dialog) {
        auto& password = dynamic_cast<wxTextCtrl&>(*wxWindow::FindWindowByName("zqdspassword", &dialog));
        EXPECT_TRUE(password.HasFlag(wxTE_PASSWORD));
        EXPECT_FALSE(wxWindow::FindWindowByName("Customer", &dialog)->HasFlag(wxTE_PASSWORD));
        test::Type(password, "n3w");
        test::Click(&dialog, "OK");
    });

    EXPECT_EQ(Edit(), wxID_OK);
    EXPECT_THAT(m_values, ElementsAre("n3w", "Ames"));
}

TEST_F(JobPropertiesWindow, AnswerThatIsNotOkOrDoesNotParseChangesNothing)
{
    Connect();
    // Three ways to be refused: the right document with "ok" in the wrong case, "OK" with no
    // document, and "OK" with a document that is never closed.
    const std::pair<const char*, const char*> answers[] = {
        {"ok", "<JPData/>"}, {"OK", ""}, {"OK", "<JPData>"}};
    for (const auto& answer : answers)
    {
        // Captured by value, as the handler is stored by the host and called later from within
        // Edit.
        Host().Serve("JP2_OpenUI", [answer](ZAZE_ReqObj& request) {
            request.SetOutputParam("JP2ReturnValue", answer.first);
            return request.SetOutputParam("JPOutJobDataXML", answer.second);
        });
        EXPECT_EQ(Edit(), wxID_CANCEL) << answer.first << ' ' << answer.second;
        // Edit has just read this list back from the helper, so the locked keys that were sent
        // must still be in it after a refusal.
        EXPECT_THAT(m_locked, ElementsAre("PageSize"));
        EXPECT_EQ(m_xml, "");
    }
}

} // namespace
