/*
 * Checks the fonts page from its plain rules up to whole uploads. The first tests call the text,
 * percent and name-reading functions directly, with no window or server. The rest go through the
 * FontsPage fixture: a test connects, opens the page, registers the dialogs and messages it
 * expects, then sends the page an event or a drop. Results are read from two sides, the rows in
 * the list and the fonts held by the simulated server, and the two are compared. The last tests
 * repeat deletion, sorting and upload while the server refuses requests.
 */
#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"
#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "controls/CustomProgressDialog.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include <orvane/managers/FontFiles.h>
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/FaultTable.h"
#include "support/FontSamples.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "util/LocalPrint.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/framework/Files.h>

#include <wx/button.h>

#include <sys/stat.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

TEST(FontRules, NameFormatsAndJudgeWhatMayBeDeleted)
{
    EXPECT_EQ(FontFormatText(FONT_FORMAT_POSTSCRIPT), "PostScript");
    EXPECT_EQ(FontFormatText(FONT_FORMAT_PCL_INTERNAL), "PCL Internal");
    EXPECT_EQ(FontFormatText(3), "Unknown");

    // The last member decides deletion: 0 leaves the font free, 1 locks it.
    const stFontType open{"Open", FONT_FORMAT_POSTSCRIPT, 0};
    const stFontType locked{"Locked", FONT_FORMAT_POSTSCRIPT, 1};
    // One font that may not go blocks the whole selection, and so does an entry without a font.
    // The true flag and the PCL kind each refuse even a single unlocked font.
    EXPECT_TRUE(CanDeleteFonts(false, PS_FONT, {open, open}));
    EXPECT_FALSE(CanDeleteFonts(false, PS_FONT, {open, locked}));
    EXPECT_FALSE(CanDeleteFonts(false, PS_FONT, {open, std::nullopt}));
    EXPECT_FALSE(CanDeleteFonts(false, PCL_FONT, {open}));
    EXPECT_FALSE(CanDeleteFonts(true, PS_FONT, {open}));
    EXPECT_TRUE(CanAddFonts(false, PCL_FONT, true));
    EXPECT_FALSE(CanAddFonts(false, PCL_FONT, false));

    // Extensions are lowered before duplicates are dropped, so PFB and pfb count once.
    EXPECT_EQ(FileExtensions(wxSplit("/a/x.PFB|/b/y.pfb|c.ps", '|')), "pfb,ps");
    // The index counts from 0 and the text from 1: index 1 of 2 files reads "2 of 2". Folder and
    // extension are left out of the name.
    EXPECT_EQ(AddingMessage("/fonts/Quill Mono.pfb", 1, 2), "Adding 'Quill Mono': 2 of 2");
    // The arguments are the percent of the current file, its index and the number of files. Half
    // of the second of two files gives (1 * 100 + 50) / 2 = 75.
    EXPECT_EQ(OverallPercent(0, 0, 2), 0);
    EXPECT_EQ(OverallPercent(100, 0, 2), 50);
    EXPECT_EQ(OverallPercent(50, 1, 2), 75);

    // Of 14 problems the message lists the first 12, numbered 0 to 11, and counts the other 14 -
    // 12 = 2. The 20 is the number of files tried and appears in the heading.
    wxArrayString problems;
    for (int i = 0; i < 14; ++i)
        problems.push_back(wxString::Format("\"%d.afm\" is not a PostScript font.", i));
    const wxString message = NotAddedMessage(problems, 20);
    EXPECT_THAT(message.utf8_string(), HasSubstr("14 of the 20 files were not added:"));
    EXPECT_THAT(message.utf8_string(), HasSubstr("\"11.afm\""));
    EXPECT_THAT(message.utf8_string(), testing::Not(HasSubstr("\"12.afm\"")));
    EXPECT_THAT(message.utf8_string(), HasSubstr("And 2 more."));
}

TEST(FontRules, ThePrintDataOfAListIsTheTextOfItsWholeDocument)
{
    // Twelve names are enough for two-digit keys. A JSON object keeps its members sorted by key,
    // so FontText10 and FontText11 stand before FontText2, and an empty list still has its four
    // fixed members.
    for (const size_t count : {0, 1, 12})
    {
        wxArrayString names;
        Json::Value whole(Json::objectValue);
        whole["FontsTotalRows"] = static_cast<int>(count);
        whole["ServerName"] = "Aurora";
        whole["FontType"] = "PostScript";
        whole["TitleName"] = "PostScript Font List";
        for (size_t i = 0; i < count; ++i)
        {
            // The quotes and the umlaut make the comparison cover escaping and UTF-8 as well as
            // plain text.
            names.push_back(wxString::Format(L"Zürich \"%zu\"", i));
            whole["FontText" + std::to_string(i)] = names.back().utf8_string();
        }
        // The texts must match exactly; a difference in member order, spacing or escaping fails
        // here.
        EXPECT_EQ(FontListPrintText("Aurora", "PostScript", "PostScript Font List", names), PrintDataText(whole))
            << count;
    }
}

using test::SoftFont;

// Runs both name readers over the same bytes. An empty optional means the bytes are no font of
// that kind, and no case is a font of both kinds.
TEST(FontFiles, OnlyAFontOfItsKindNamesAFont)
{
    const std::string text = "%!PS-AdobeFont-1.0: Quill-Mono 001.001\n/FontName /Quill-Mono def\ncurrentfile eexec\n";
    // The name comes from the /FontName entry and not from the first line, as "Marl" against
    // "Marl-Serif" shows. The PFB cut at text.size() + 10 keeps the first segment with its 6-byte
    // header and 4 bytes of the next header; it gives no name, although a missing end mark is
    // accepted. The OpenType case passes its length of 8 because its bytes contain zeros. The
    // split literal after \x02 keeps the following e from being read as a hex digit.
    const struct
    {
        const char* what;
        std::string bytes;
        std::optional<wxString> postScript;
        std::optional<wxString> pcl;
    } cases[] = {
        {"PFA text", text, "Quill-Mono", {}},
        {"PFA of the other start", "%!FontType1-1.1: Marl\n/FontName/Marl-Serif def", "Marl-Serif", {}},
        {"PFB segments", test::FontSegments({{1, text}, {2, "\x01\x02" "eexec"}}), "Quill-Mono", {}},
        {"PFB without its end mark", test::FontSegments({{1, text}}, false), "Quill-Mono", {}},
        {"PFB cut short", test::FontSegments({{1, text}, {2, "binary"}}).substr(0, text.size() + 10), {}, {}},
        {"PFB beginning with binary", test::FontSegments({{2, text}}), {}, {}},
        {"PostScript naming no font", "%!PS-AdobeFont-1.0\n/FontNameX /Other def\n", {}, {}},
        {"font metrics", "StartFontMetrics 4.1\nFontName Quill-Mono\n", {}, {}},
        {"an EPS picture", "%!PS-Adobe-3.0 EPSF-3.0\n/FontName /Quill-Mono def\n", {}, {}},
        {"OpenType", std::string("OTTO\0\x0b\0\x80", 8), {}, {}},
        {"nothing", "", {}, {}},
        {"a soft font", SoftFont("Quill Soft 10pt"), {}, "Quill Soft 10pt"},
        {"a soft font without its number", SoftFont("Halden Soft", 2, false), {}, "Halden Soft"},
        {"a descriptor too short", SoftFont("Tiny", 2, true, 40), {}, {}},
        {"a descriptor longer than the file", SoftFont("Quill").substr(0, 60), {}, {}},
        {"a soft font without a name", SoftFont(""), {}, {}},
        {"a soft font named in control codes", SoftFont("Bad\x07Name"), {}, {}},
    };
    // Each reader also gets the other kind's samples, so a PostScript font taken for a soft font
    // would fail here too.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PostScriptFontName(c.bytes), c.postScript);
        EXPECT_EQ(PclFontName(c.bytes), c.pcl);
    }
}

// Drives the page as a user would and reads back both the list and the server. Connect() comes
// before Open(), and the helpers that use m_view need Open() first.
class FontsPage : public test::AppTest
{
protected:
    FontsView& Open()
    {
        m_view = &OpenPage<FontsView>("Fonts");
        return *m_view;
    }

    // Page 0 lists the PostScript fonts and page 1 the PCL fonts. The page must exist: on a server
    // without PCL, GetPage(1) is null.
    ProfilesListCtrl& List(int page = 0) { return m_view->GetPage(page)->List(); }

    // Reads the name column from top to bottom, so a comparison of the result also checks the
    // order of the rows.
    std::vector<wxString> Names(int page = 0)
    {
        std::vector<wxString> names;
        for (long row = 0; row < List(page).GetItemCount(); ++row)
            names.push_back(List(page).GetItemText(row, 1));
        return names;
    }

    // Asks the simulated server directly, past the page, so a list that was not brought up to date
    // differs from it.
    std::vector<wxString> Held(enumFontType kind = PS_FONT)
    {
        std::vector<wxString> names;
        for (const stFontType& font : Server().Get<SimulatedFonts>().GetFonts(kind))
            names.push_back(font.name);
        return names;
    }

    // Replaces the selection on the PostScript page. A name that is not in the list is passed over
    // without a failure, so a misspelt one leaves its font unselected.
    void Select(std::initializer_list<wxString> names)
    {
        ProfilesListCtrl& list = List();
        // The old selection is cleared first; otherwise a second call would add to the rows the
        // first one chose.
        for (long row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (long row = 0; row < list.GetItemCount(); ++row)
        {
            if (std::ranges::count(names, list.GetItemText(row, 1)))
                list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
        // As a click on a row reports it.
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, FontsView::ListId);
        m_view->ProcessWindowEvent(selected);
        WaitForIdle();
    }

    // Sends the command straight to the page, whether or not its button is enabled, so a test
    // about the button has to look at the button itself.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_view->ProcessWindowEvent(event);
        WaitForIdle();
    }

    // With a font name the file holds a whole text font under that name. Without one it holds a
    // single opening line that carries the file name.
    std::filesystem::path FontFile(const std::string& name, const std::string& fontName = {})
    {
        const std::filesystem::path file = test::Home() / name;
        // The stream is a temporary that ends with this statement, so the content is written out
        // and the file closed before the path is used.
        std::ofstream(file) << (fontName.empty() ? "%!PS-AdobeFont-1.0: " + name + '\n' : test::WholeTextFont(fontName));
        return file;
    }

    // Writes the bytes unchanged and replaces a file of the same name in the test's home folder.
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path file = test::Home() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Drops files on the page and lets the work that follows finish. The progress dialog and any
    // message must be registered beforehand, since they open during this call.
    void Drop(const std::vector<std::filesystem::path>& paths)
    {
        wxArrayString files;
        for (const auto& path : paths)
            files.push_back(path.string());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_view->OnDropFiles(0, 0, files));
        WaitForIdle();
    }

    // Gives the bytes the server stores for a font, or nothing if it has none. The key is made of
    // kind and name, so a second upload under the same name shows up as changed bytes.
    std::optional<std::string> StoredFile(const wxString& name, enumFontType kind = PS_FONT)
    {
        return Server().Data().GetBlob(SimulatedFonts::FileKey(kind, name));
    }

    // Null until Open() has run, and set anew by each Open().
    FontsView* m_view = nullptr;
};

TEST_F(FontsPage, ListsBothKindsAndKeepsLockedFontsFromBeingDeleted)
{
    Connect();
    FontsView& view = Open();
    EXPECT_EQ(Names().size(), 40U);
    EXPECT_EQ(Names(1), Held(PCL_FONT));
    EXPECT_EQ(Names().back(), "Zürich Grotesk Ünicode");
    test::Screenshot(&Window(), "fonts");

    // This font is locked, so it keeps Delete disabled alone and also next to an unlocked one.
    Select({"Halden Sans"});
    EXPECT_FALSE(view.GetButton(FontsView::DeleteId)->IsEnabled());
    Select({"Halden Sans Bold", "Halden Sans"});
    EXPECT_FALSE(view.GetButton(FontsView::DeleteId)->IsEnabled());

    // Two unlocked fonts go with the Delete key and one question, and stay gone.
    Select({"Halden Sans Bold", "Marl Serif"});
    ASSERT_TRUE(view.GetButton(FontsView::DeleteId)->IsEnabled());
    // The question opens while the command runs, so its answer is registered first.
    test::ExpectMessage("Do you want to delete the selected font(s)?", wxID_YES);
    Command(wxID_DELETE);
    // Two of the 40 fonts are gone. The refresh that follows shows that the server dropped them
    // too and not just the list.
    EXPECT_EQ(Names().size(), 38U);
    Command(FontsView::RefreshId);
    EXPECT_EQ(Names(), Held());
    EXPECT_EQ(std::ranges::count(Held(), "Marl Serif"), 0);

    // Font Name sorts an unsorted list upwards, then reverses it; the order is kept on the server.
    wxListEvent click(wxEVT_LIST_COL_CLICK, FontsView::ListId);
    // Column 1 holds the names, the same column that Names() reads.
    click.m_col = 1;
    view.ProcessWindowEvent(click);
    WaitForIdle();
    EXPECT_EQ(Names().front(), "Brindle Script");
    view.ProcessWindowEvent(click);
    WaitForIdle();
    EXPECT_EQ(Names().front(), "Zürich Grotesk Ünicode");
    Restart();
    Connect();
    // Opening again points m_view at the new page before Names() reads through it.
    Open();
    EXPECT_EQ(Names().front(), "Zürich Grotesk Ünicode");
    EXPECT_EQ(Names().size(), 38U);
}

TEST_F(FontsPage, AServerWithoutPclShowsOnePage)
{
    Connect(SampleServer::Monochrome);
    FontsView& view = Open();
    // The page object itself is missing, which is more than an empty list, so Names(1) may not be
    // called in this test.
    EXPECT_EQ(view.GetPage(1), nullptr);
    EXPECT_EQ(Names().size(), 40U);
}

TEST_F(FontsPage, DroppedFilesAreAddedUnderTheProgressDialogAndStay)
{
    Connect();
    FontsView& view = Open();
    wxArrayString files;
    files.push_back(FontFile("one.pfb", "Added-One").string());
    files.push_back(FontFile("Second Face.pfb", "Second-Face").string());
    // Registered before the drop, because the dialog runs inside OnDropFiles().
    test::ExpectPassingDialog();
    ASSERT_TRUE(view.OnDropFiles(0, 0, files));
    WaitForIdle();
    EXPECT_THAT(Held(), testing::IsSupersetOf({wxString("Added-One"), wxString("Second-Face")}));
    EXPECT_TRUE(test::Messages().empty());
    // The list shows the new fonts without a refresh command.
    EXPECT_EQ(Names(), Held());
    EXPECT_TRUE(Server().Data().GetBlob(SimulatedFonts::FileKey(PS_FONT, "Added-One")));

    // The PCL page takes no drop unless the server can take PCL fonts.
    Server().SetCapability("FEAT_PCL_FONT_CAPABLE", false);
    wxCommandEvent pcl(wxEVT_RADIOBUTTON, FontsView::PclRadioId);
    view.ProcessWindowEvent(pcl);
    WaitForIdle();
    EXPECT_FALSE(view.CanDropFiles(0, 0));
    EXPECT_FALSE(view.GetButton(FontsView::AddId)->IsEnabled());
}

TEST_F(FontsPage, TheAddFontsDialogPutsEachBatchAboveTheOneBefore)
{
    Connect();
    Open();
    const std::filesystem::path first = FontFile("first.pfb", "First-Face");
    const std::filesystem::path second = FontFile("second.pfb", "Second-Face");
    // The lambda runs while the dialog is open, which happens inside the AddId command below.
    test::ExpectDialog<DlgDCAddFonts>([&](DlgDCAddFonts& dialog) {
        // With no file listed there is nothing to confirm.
        EXPECT_FALSE(test::Find<wxButton>(&dialog, "OK").IsEnabled());
        // Each file choice is registered just before the click that asks for it.
        test::ExpectFileDialog({first});
        test::Click(&dialog, "Add");
        test::ExpectFileDialog({second});
        test::Click(&dialog, "Add");
        // The second batch stands first.
        EXPECT_THAT(dialog.ListedFiles(), ElementsAre(second.string(), first.string()));
        test::Screenshot(&dialog, "fonts-add");
        test::Click(&dialog, "OK");
    });
    // The upload starts after OK, so its progress dialog comes second and is registered second.
    test::ExpectPassingDialog();
    Command(FontsView::AddId);
    EXPECT_THAT(Held(), testing::IsSupersetOf({wxString("First-Face"), wxString("Second-Face")}));
    // One journal entry covers the whole upload: two files, with their shared extension named
    // once.
    EXPECT_THAT(ReadWholeFile(Analytics::JournalFile()).value_or(""),
                HasSubstr("Add Font\tfileExtensions=pfb\tnumberOfFiles=2\ttype=PS"));
}

TEST_F(FontsPage, TheFontListIsPrintedByTheLocalPrintProgram)
{
    Connect();
    Open();
    const std::filesystem::path pdf = test::Home() / "fonts.pdf";
    // Sends the printout to a file. The variable belongs to the whole process, so it is removed
    // right after the command and does not reach later tests.
    setenv("ORVANE_PRINT_TO", pdf.c_str(), 1);
    Command(FontsView::PrintId);
    unsetenv("ORVANE_PRINT_TO");
    // The dash makes pdftotext write to its standard output, and the fixed encoding lets the
    // umlauts below be compared as UTF-8.
    const std::string text = test::RunProcess({"pdftotext", "-enc", "UTF-8", pdf, "-"}).output;
    EXPECT_THAT(text, HasSubstr("PostScript Font List"));
    EXPECT_THAT(text, HasSubstr("Aurora"));
    EXPECT_THAT(text, HasSubstr("Quill Mono Bold"));
    EXPECT_THAT(text, HasSubstr("Zürich Grotesk Ünicode"));
}

TEST_F(FontsPage, FilesThatAreNoFontReplaceNoneAndAreNamedInOneMessage)
{
    Connect();
    Open();
    // The extension .t1 shows that a file is taken by its content.
    const std::filesystem::path font = FontFile("NimbusLike-Regular.t1", "NimbusLike-Regular");
    test::ExpectPassingDialog();
    Drop({font});
    // Kept as the reference for the later checks that the refused files left the stored bytes
    // alone.
    const std::optional<std::string> stored = StoredFile("NimbusLike-Regular");
    ASSERT_TRUE(stored);

    // Its metrics, under the same name; a picture; bytes of another format; what is no file or is too large.
    const std::filesystem::path metrics =
        Write("NimbusLike-Regular.afm", "StartFontMetrics 4.1\nFontName NimbusLike-Regular\nEndFontMetrics\n");
    const std::filesystem::path renamed = Write("NimbusLike-Regular.pfb", "%!PS-Adobe-3.0 EPSF-3.0\n");
    const std::filesystem::path pipe = test::Home() / "pipe.pfb";
    // Opening a pipe for reading waits until somebody writes to it. A page that opened it like a
    // plain file would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path huge = Write("huge.pfb", "");
    // Extends the empty file to 1 GiB without writing that much data.
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 30);

    test::ExpectPassingDialog();
    test::ExpectMessage("6 of the 7 files were not added:");
    // Seven files, of which only new.pfb is a font. It stands last, so the six refusals before it
    // must not end the upload.
    Drop({metrics, renamed, pipe, "/dev/zero", huge, test::Home() / "missing.pfb", FontFile("new.pfb", "New-Face")});
    // One message covers six different causes.
    ASSERT_EQ(test::Messages().size(), 1U);
    const std::string told = test::Messages()[0].text.utf8_string();
    for (const char* name : {"NimbusLike-Regular.afm", "NimbusLike-Regular.pfb", "pipe.pfb", "zero", "huge.pfb",
                             "missing.pfb"})
        EXPECT_THAT(told, HasSubstr(name));
    EXPECT_THAT(told, HasSubstr("is not a PostScript font"));
    EXPECT_THAT(told, testing::Not(HasSubstr("new.pfb")));
    EXPECT_EQ(StoredFile("NimbusLike-Regular"), stored);
    EXPECT_TRUE(StoredFile("New-Face"));
    // The name is listed once; neither the metrics nor the picture made a second entry.
    EXPECT_EQ(std::ranges::count(Held(), "NimbusLike-Regular"), 1);
    EXPECT_EQ(Names(), Held());

    // The file of the same font takes its place without a word.
    const std::filesystem::path again =
        Write("again.pfb", test::WholeTextFont("NimbusLike-Regular", "a later release"));
    test::ExpectPassingDialog();
    Drop({again});
    // Still the one message from before: replacing a font by a whole font of the same name asks
    // and reports nothing.
    EXPECT_EQ(test::Messages().size(), 1U);
    EXPECT_EQ(StoredFile("NimbusLike-Regular"), ReadWholeFile(again));

    // The PCL page takes a soft font by its header only, under the name the header gives.
    wxCommandEvent toPcl(wxEVT_RADIOBUTTON, FontsView::PclRadioId);
    m_view->ProcessWindowEvent(toPcl);
    WaitForIdle();
    test::ExpectPassingDialog();
    test::ExpectMessage("1 of the 2 files was not added:");
    // The second file is the PostScript font that was accepted at the start. On this page the same
    // bytes are refused.
    Drop({Write("quill.sfp", SoftFont("Quill Soft 10pt")), font});
    EXPECT_THAT(test::Messages().back().text.utf8_string(), HasSubstr("\"NimbusLike-Regular.t1\" is not a PCL font."));
    EXPECT_TRUE(StoredFile("Quill Soft 10pt", PCL_FONT));
    EXPECT_EQ(Names(1), Held(PCL_FONT));
}

TEST_F(FontsPage, NoStubReplacesAStoredFontAndWhatFollowsAFontsEndIsNotStored)
{
    Connect();
    Open();
    const std::string whole = test::WholeBinaryFont("Nimbus-Like", test::LongOutline());
    test::ExpectPassingDialog();
    // Adds 200 * 1024 bytes after the end of the font. The stored file must equal the font without
    // them.
    Drop({Write("Nimbus-Like.pfb", whole + std::string(200 << 10, '\x7f'))});
    ASSERT_EQ(StoredFile("Nimbus-Like"), whole);

    // Each names itself as the stored font: each is named in the one message, and the stored font stays.
    const std::vector<test::FontStub> stubs = test::FontStubs("Nimbus-Like");
    std::vector<std::filesystem::path> files;
    for (const test::FontStub& stub : stubs)
        files.push_back(Write(stub.file, stub.bytes));
    test::ExpectPassingDialog();
    // Both numbers are the same because not one of the stubs may pass.
    test::ExpectMessage(wxString::Format("%zu of the %zu files were not added:", stubs.size(), stubs.size()));
    Drop(files);
    ASSERT_EQ(test::Messages().size(), 1U);
    const std::string told = test::Messages().back().text.utf8_string();
    for (const test::FontStub& stub : stubs)
    {
        // The full sentence is compared, so each file must be refused for its own reason and not
        // just refused.
        const std::string sentence = '"' + std::string(stub.file) + "\" is not a whole PostScript font: " + stub.problem;
        EXPECT_THAT(told, HasSubstr(sentence)) << stub.what;
    }
    EXPECT_EQ(StoredFile("Nimbus-Like"), whole);
    EXPECT_EQ(Names(), Held());

    // A soft font is stored up to the end of its last character, without the commands that follow it.
    wxCommandEvent toPcl(wxEVT_RADIOBUTTON, FontsView::PclRadioId);
    m_view->ProcessWindowEvent(toPcl);
    WaitForIdle();
    const std::string soft = SoftFont("Ledger Soft");
    std::string commands;
    // Whole command groups are appended until there are at least 5000 bytes. They are printer
    // commands and not filler, so the end of the font has to be found from its own structure.
    while (commands.size() < 5000)
        commands += "\x1b*c5F\x1b&l0O\x1b(s1p12v0s0b4099T";
    test::ExpectPassingDialog();
    Drop({Write("ledger.sfp", soft + commands)});
    EXPECT_EQ(StoredFile("Ledger Soft", PCL_FONT), soft);
    EXPECT_EQ(Names(1), Held(PCL_FONT));
}

TEST_F(FontsPage, AFontCutShortReplacesNoStoredFontAndTheAddDialogLeavesItOutAtOnce)
{
    Connect();
    Open();
    const std::string whole = test::WholeBinaryFont("Nimbus-Like");
    test::ExpectPassingDialog();
    Drop({Write("Nimbus-Like.pfb", whole)});
    ASSERT_EQ(StoredFile("Nimbus-Like"), whole);

    // Cut after its first segment, and its header alone: each named, and the stored font stays.
    test::ExpectPassingDialog();
    test::ExpectMessage("2 of the 2 files were not added:");
    // The cut keeps the 6 bytes of the segment header and the clear text, so the first segment is
    // complete and the encrypted part is missing altogether.
    Drop({Write("cut.pfb", whole.substr(0, 6 + test::FontClearPart("Nimbus-Like").size())),
          Write("header.pfa", "%!PS-AdobeFont-1.0: Nimbus-Like 001.000\n/FontName /Nimbus-Like def\n")});
    ASSERT_EQ(test::Messages().size(), 1U);
    const std::string told = test::Messages().back().text.utf8_string();
    EXPECT_THAT(told, HasSubstr("\"cut.pfb\" is not a whole PostScript font: it has no encrypted part."));
    EXPECT_THAT(told, HasSubstr("\"header.pfa\" is not a whole PostScript font"));
    EXPECT_EQ(StoredFile("Nimbus-Like"), whole);

    // The dialog reads what it is given before it lists it, and keeps only the whole fonts.
    const std::filesystem::path cut = Write("again.pfb", whole.substr(0, whole.size() - 40));
    const std::filesystem::path other = Write("Other.pfb", test::WholeBinaryFont("Other-Face"));
    test::ExpectDialog<DlgDCAddFonts>([&](DlgDCAddFonts& dialog) {
        test::ExpectFileDialog({cut, other});
        // The message is due at the click on Add, before OK, so it is registered inside the
        // dialog.
        test::ExpectMessage("1 of the 2 files was not added:");
        test::Click(&dialog, "Add");
        // The second message of this test; the first came from the drop above.
        ASSERT_EQ(test::Messages().size(), 2U);
        EXPECT_THAT(test::Messages().back().text.utf8_string(),
                    HasSubstr("\"again.pfb\" is not a whole PostScript font: its segment 3 holds 494 of the 532 bytes"));
        // The cut file is not listed, and the whole one chosen together with it stays.
        EXPECT_THAT(dialog.ListedFiles(), ElementsAre(other.string()));
        test::Click(&dialog, "OK");
    });
    test::ExpectPassingDialog();
    Command(FontsView::AddId);
    EXPECT_EQ(StoredFile("Nimbus-Like"), whole);
    EXPECT_TRUE(StoredFile("Other-Face"));
    EXPECT_EQ(Names(), Held());

    // A soft font without its characters leaves the stored one as it was.
    wxCommandEvent toPcl(wxEVT_RADIOBUTTON, FontsView::PclRadioId);
    m_view->ProcessWindowEvent(toPcl);
    WaitForIdle();
    test::ExpectPassingDialog();
    Drop({Write("ledger.sfp", SoftFont("Ledger Soft"))});
    const std::optional<std::string> soft = StoredFile("Ledger Soft", PCL_FONT);
    ASSERT_TRUE(soft);
    test::ExpectPassingDialog();
    // A single refused file gets this heading without numbers.
    test::ExpectMessage("The font was not added:");
    // The same name with 0 characters: the header alone would still give a valid name.
    Drop({Write("ledger-header.sfp", SoftFont("Ledger Soft", 0))});
    ASSERT_EQ(test::Messages().size(), 3U);
    EXPECT_THAT(test::Messages().back().text.utf8_string(), HasSubstr("it holds no characters"));
    EXPECT_EQ(StoredFile("Ledger Soft", PCL_FONT), soft);
    EXPECT_EQ(Names(1), Held(PCL_FONT));
}

TEST_F(FontsPage, AServerLostDuringAnUploadEndsItsDialogAndLeavesNoLateEventToIt)
{
    Connect();
    Open();
    // The server holds the file, so that the worker is still polling when the line goes.
    Server().GetFaults().Hold(true);
    // The connection is dropped from inside the open dialog, and nothing else here closes it.
    test::ExpectDialog<CustomProgressDialog>([&](CustomProgressDialog&) { DropConnection(); });
    wxArrayString files;
    files.push_back(FontFile("late.pfb", "Late-Face").string());
    // The drop counts as taken even though its upload is cut off, and the call has to return.
    EXPECT_TRUE(m_view->OnDropFiles(0, 0, files));
    // The worker's close event comes after the dialog has gone; it must find nothing to close.
    Server().GetFaults().Hold(false);
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
    // The lost upload is not reported as a file that was not added.
    EXPECT_TRUE(test::Messages().empty());
}

// The parameter says whether the server refuses once or for good.
class FontFaults : public FontsPage, public testing::WithParamInterface<test::Refusal>
{
};

TEST_P(FontFaults, ARefusedDeletionKeepsItsRowAndIsReported)
{
    Connect();
    Open();
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp = [&] { Select({"Quill Mono"}); },
                         .run = [&] { Command(FontsView::DeleteId); },
                         .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Held()); }});
}

TEST_P(FontFaults, ARefusedSortIsReported)
{
    Connect();
    Open();
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.run =
                             [&] {
                                 // Sends the sort request itself, without a column click. Its
                                 // number is that of the name column.
                                 wxCommandEvent sort(wxEVT_FONTS_COLUMN_SORT);
                                 sort.SetInt(1);
                                 m_view->ProcessWindowEvent(sort);
                                 WaitForIdle();
                             },
                         .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Held()); }});
}

TEST_P(FontFaults, ARefusedUploadIsReportedForEachFileItLeftOut)
{
    Connect();
    Open();
    // Two files, so that a refusal can hit one of them or both. The lists must agree in either
    // case.
    const std::vector<std::filesystem::path> files = {FontFile("one.pfb", "Fault-One"), FontFile("two.pfb", "Fault-Two")};
    test::RunFaultTable(Server().GetFaults(), GetParam(),
                        {.setUp = [&] { test::ExpectPassingDialog(); },
                         .run = [&] { Drop(files); },
                         .answers = [](wxDialog& dialog) -> std::optional<int> {
                             // The progress dialog ends when the upload does.
                             if (dynamic_cast<CustomProgressDialog*>(&dialog))
                                 return wxID_NONE;
                             // For any other dialog no answer is given here.
                             return std::nullopt;
                         },
                         .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Held()); }});
}

// Runs each FontFaults test once per kind of refusal and names the runs after the kind instead of
// a number.
INSTANTIATE_TEST_SUITE_P(, FontFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
