/*
 * Checks what the report tool bar and the header bar ask of their page. The fixture's page stands
 * in for the real one: it records each event as a Request and can veto an export, and the tests
 * compare that record with the buttons clicked. File dialogs and message boxes are answered by
 * expectations that have to be set before the click or call that opens them. Export and Clear is
 * the one chain of two requests, where the second depends on the answer to the first.
 */
#include "controls/ReportToolBar/ListHeaderBar.h"
#include "controls/ReportToolBar/ReportToolBar.h"
#include "support/Fixtures.h"

#include <wx/filename.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// What the bar asked of its page.
struct Request
{
    wxEventType type;
    // Stays at -1 for requests that are not exports, because 0 is a real file type.
    int fileType = -1;
    long scope = 0;
    wxString path;
};

class ReportBars : public test::GuiTest
{
protected:
    ReportBars()
    {
        m_page->Bind(wxEVT_EXPORT_FILE_CLICKED, [this](wxNotifyEvent& event) {
            // Recorded before the veto, so a refused export still shows up in the list.
            m_requests.push_back({event.GetEventType(), event.GetInt(), event.GetExtraLong(), event.GetString()});
            if (m_refuseExport)
                event.Veto();
        });
        for (const auto& type : {wxEVT_PRINT_LOGS, wxEVT_DELETE_LOGS, wxEVT_SHOW_LOGDETAILS, wxEVT_VIEW_CLEAR_FILTER})
            m_page->Bind(type, [this](wxCommandEvent& event) {
                m_requests.push_back({event.GetEventType(), -1, 0, {}});
            });

        m_bar->Realize();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_bar, wxSizerFlags().Expand());
        sizer->Add(m_header, wxSizerFlags().Expand());
        m_page->SetSizer(sizer);
        m_header->SetText("Aurora");
        ShowAlone(m_page, {900, 200});
    }

    // The cast to a reference throws std::bad_cast if the window with this id is of another type,
    // so a wrong id cannot pass unnoticed.
    DCToolButton& Button(int id) { return dynamic_cast<DCToolButton&>(*m_bar->FindWindow(id)); }

    // The order is Export, Export and Clear, Clear, Print, Details. The expected lists in the
    // tests follow it.
    std::vector<bool> ButtonStates()
    {
        std::vector<bool> states;
        for (const int id : {ReportToolBar::ExportId, ReportToolBar::ExportAndClearId, ReportToolBar::ClearId,
                             ReportToolBar::PrintId, ReportToolBar::DetailsId})
            states.push_back(Button(id).IsEnabled());
        return states;
    }

    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const Request& request : m_requests)
            types.push_back(request.type);
        return types;
    }

    // An empty name gives the folder with its closing separator, which the length test uses to
    // count the bytes in front of a file name.
    wxString Target(const wxString& name) const
    {
        return wxFileName(wxString::FromUTF8(TemporaryFolder().string()), name).GetFullPath();
    }

    static std::filesystem::path TemporaryFolder() { return std::filesystem::temp_directory_path(); }

    // Members are initialised in the order they are declared, so the page has to stay above the
    // two bars that take it as their parent.
    wxPanel* m_page = new wxPanel(&Frame());
    ReportToolBar* m_bar = new ReportToolBar(m_page, nullptr);
    ListHeaderBar* m_header = new ListHeaderBar(m_page);
    std::vector<Request> m_requests;
    bool m_refuseExport = false;
};

} // namespace

TEST_F(ReportBars, TheBarTurnsAllItsButtonsOnAndOffAndTheViewEachOne)
{
    EXPECT_THAT(ButtonStates(), ElementsAre(true, true, true, true, false)) << "Details waits for a row.";
    test::Screenshot(m_page, "report-tool-bar");

    m_bar->Enable(false);
    EXPECT_THAT(ButtonStates(), ElementsAre(false, false, false, false, false));
    // Enabling the whole bar also turns Details on, although it started disabled. Whoever enables
    // the bar has to set the buttons again with UpdateButtons() if they should differ.
    m_bar->Enable(true);
    EXPECT_THAT(ButtonStates(), ElementsAre(true, true, true, true, true));
    m_bar->UpdateButtons(true, false, false, true, false);
    EXPECT_THAT(ButtonStates(), ElementsAre(true, false, false, true, false));
    m_bar->UpdateDetailsButton(true);
    EXPECT_THAT(ButtonStates(), ElementsAre(true, false, false, true, true));
}

TEST_F(ReportBars, ButtonsAskThePageAndClearFilterAlwaysDoes)
{
    test::Click(Button(ReportToolBar::PrintId));
    test::Click(Button(ReportToolBar::ClearId));
    // Details starts disabled and a click on it would ask for nothing.
    m_bar->UpdateDetailsButton(true);
    test::Click(Button(ReportToolBar::DetailsId));
    // Delivers what is still queued before the next click, so that the record has the order of the
    // clicks.
    test::Pump();
    test::Click(test::Find<wxButton>(m_header, "Clear Filter"));
    EXPECT_THAT(Types(), ElementsAre(int(wxEVT_PRINT_LOGS), int(wxEVT_DELETE_LOGS), int(wxEVT_SHOW_LOGDETAILS),
                                     int(wxEVT_VIEW_CLEAR_FILTER)));
}

TEST_F(ReportBars, ExportHandsThePageTheChosenKindScopeAndPath)
{
    struct Case
    {
        ExportScope scope;
        int filterIndex;
        wxString typed;
        int fileType;
        wxString written;
    };
    // The chosen filter decides the extension, not the typed name: "log" with filter 3 becomes
    // "log.txt", and "log.pdf" with filter 0 becomes "log.txt" too. The scope is passed on
    // unchanged.
    const Case cases[] = {
        {ExportScope::CurrentView, 4, "view.pdf", 4, "view.pdf"},
        {ExportScope::CompleteLog, 3, "log", 3, "log.txt"},
        {ExportScope::CompleteLog, 0, "log.pdf", 0, "log.txt"},
        {ExportScope::CurrentView, 5, "log.csv", 5, "log.csv"},
    };
    for (const Case& each : cases)
    {
        m_requests.clear();
        test::ExpectFileDialog({Target(each.typed).utf8_string()}, each.filterIndex);
        EXPECT_TRUE(m_bar->OnExportMenu(each.scope));
        ASSERT_EQ(m_requests.size(), 1u) << each.typed;
        EXPECT_EQ(m_requests[0].fileType, each.fileType) << each.typed;
        EXPECT_EQ(m_requests[0].scope, static_cast<long>(each.scope));
        EXPECT_EQ(m_requests[0].path, Target(each.written));
    }
}

TEST_F(ReportBars, ABasicServerIsOfferedNoMixedMediaFiles)
{
    EXPECT_EQ(ExportChoices(true).size(), 6u);
    const std::vector<ExportChoice> plain = ExportChoices(false);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[2].type, ExportFileType::Pdf);
    // Each choice adds a description and a pattern, so a filter index from the dialog is a
    // position in this list. Two choices share *.txt, which means that the extension alone cannot
    // tell them apart.
    EXPECT_EQ(ExportWildcard(plain),
              "Tab-Delimited Text (*.txt)|*.txt|Comma Separated text (*.txt)|*.txt|PDF (*.pdf)|*.pdf");
}

TEST_F(ReportBars, ExportAndClearClearsOnlyAfterTheFileWasWritten)
{
    test::ExpectFileDialog({Target("log.txt").utf8_string()});
    test::Click(Button(ReportToolBar::ExportAndClearId));
    // The click may return before the dialog has been answered, so wait for it and then deliver
    // the requests that follow.
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    test::Pump();
    EXPECT_THAT(Types(), ElementsAre(int(wxEVT_EXPORT_FILE_CLICKED), int(wxEVT_DELETE_LOGS)));
    EXPECT_EQ(m_requests[0].scope, static_cast<long>(ExportScope::CompleteLog));

    m_requests.clear();
    // The page now vetoes the export. The logs must stay, since clearing them would lose entries
    // that were never written.
    m_refuseExport = true;
    test::ExpectFileDialog({Target("log.txt").utf8_string()});
    test::Click(Button(ReportToolBar::ExportAndClearId));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    test::Pump();
    EXPECT_THAT(Types(), ElementsAre(int(wxEVT_EXPORT_FILE_CLICKED))) << "A failed export clears nothing.";

    m_requests.clear();
    // An empty list of files stands for Cancel, after which the page is not asked at all.
    test::ExpectFileDialog({});
    test::Click(Button(ReportToolBar::ExportAndClearId));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    test::Pump();
    EXPECT_THAT(Types(), IsEmpty()) << "Cancelled.";
}

TEST_F(ReportBars, PathsOf256BytesOrMoreAreRefused)
{
    // Three bytes for each of these letters.
    const wxString wide = wxString::FromUTF8("\xE6\x97\xA5");
    const size_t folderBytes = Target("").utf8_string().size();
    // Builds a name of exactly this many bytes, of which ".txt" takes 4. For 20 bytes the stem
    // needs 16: five wide letters make 15, and one 'a' fills the rest.
    const auto nameOf = [&](size_t bytes) {
        wxString name;
        while (name.utf8_string().size() + 3 <= bytes - 4)
            name += wide;
        while (name.utf8_string().size() < bytes - 4)
            name += 'a';
        return name + ".txt";
    };
    const wxString longest = Target(nameOf(255 - folderBytes));
    const wxString tooLong = Target(nameOf(256 - folderBytes));
    ASSERT_EQ(longest.utf8_string().size(), 255u);
    ASSERT_EQ(tooLong.utf8_string().size(), 256u);
    // A check that counted letters would let this path through, so this makes sure that the test
    // can tell the two ways of counting apart.
    EXPECT_LT(tooLong.length(), 200u) << "Fewer letters than bytes.";

    test::ExpectFileDialog({longest.utf8_string()});
    EXPECT_TRUE(m_bar->OnExportMenu(ExportScope::CompleteLog));
    EXPECT_THAT(Types(), ElementsAre(int(wxEVT_EXPORT_FILE_CLICKED)));

    m_requests.clear();
    test::ExpectFileDialog({tooLong.utf8_string()});
    test::ExpectMessage("Invalid File Name");
    EXPECT_FALSE(m_bar->OnExportMenu(ExportScope::CompleteLog));
    EXPECT_THAT(Types(), IsEmpty());
}
