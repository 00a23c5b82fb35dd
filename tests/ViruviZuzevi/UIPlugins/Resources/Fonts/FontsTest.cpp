#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"
#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/framework/Files.h>

#include <wx/button.h>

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

    const stFontType open{"Open", FONT_FORMAT_POSTSCRIPT, 0};
    const stFontType locked{"Locked", FONT_FORMAT_POSTSCRIPT, 1};
    EXPECT_TRUE(CanDeleteFonts(false, PS_FONT, {open, open}));
    EXPECT_FALSE(CanDeleteFonts(false, PS_FONT, {open, locked}));
    EXPECT_FALSE(CanDeleteFonts(false, PS_FONT, {open, std::nullopt}));
    EXPECT_FALSE(CanDeleteFonts(false, PCL_FONT, {open}));
    EXPECT_FALSE(CanDeleteFonts(true, PS_FONT, {open}));
    EXPECT_TRUE(CanAddFonts(false, PCL_FONT, true));
    EXPECT_FALSE(CanAddFonts(false, PCL_FONT, false));

    EXPECT_EQ(FileExtensions(wxSplit("/a/x.PFB|/b/y.pfb|c.ps", '|')), "pfb,ps");
    EXPECT_EQ(AddingMessage("/fonts/Quill Mono.pfb", 1, 2), "Adding 'Quill Mono': 2 of 2");
    EXPECT_EQ(OverallPercent(0, 0, 2), 0);
    EXPECT_EQ(OverallPercent(100, 0, 2), 50);
    EXPECT_EQ(OverallPercent(50, 1, 2), 75);
    EXPECT_EQ(FontNameOf("%!PS-AdobeFont-1.0\n/FontName /Quill-Mono def\n", "x.pfb"), "Quill-Mono");
    EXPECT_EQ(FontNameOf("no name here", "/fonts/Plain Face.pfb"), "Plain Face");
}

class FontsPage : public test::AppTest
{
protected:
    FontsView& Open()
    {
        m_view = &OpenPage<FontsView>("Fonts");
        return *m_view;
    }

    ProfilesListCtrl& List(int page = 0) { return m_view->GetPage(page)->List(); }

    std::vector<wxString> Names(int page = 0)
    {
        std::vector<wxString> names;
        for (long row = 0; row < List(page).GetItemCount(); ++row)
            names.push_back(List(page).GetItemText(row, 1));
        return names;
    }

    std::vector<wxString> Held(enumFontType kind = PS_FONT)
    {
        std::vector<wxString> names;
        for (const stFontType& font : Server().Get<SimulatedFonts>().GetFonts(kind))
            names.push_back(font.name);
        return names;
    }

    void Select(std::initializer_list<wxString> names)
    {
        ProfilesListCtrl& list = List();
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

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_view->ProcessWindowEvent(event);
        WaitForIdle();
    }

    std::filesystem::path FontFile(const std::string& name, const std::string& fontName = {})
    {
        const std::filesystem::path file = test::Home() / name;
        std::ofstream(file) << "%!PS-AdobeFont-1.0: " << name << '\n'
                            << (fontName.empty() ? "" : "/FontName /" + fontName + " def\n") << "currentfile eexec\n";
        return file;
    }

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

    Select({"Halden Sans"});
    EXPECT_FALSE(view.GetButton(FontsView::DeleteId)->IsEnabled());
    Select({"Halden Sans Bold", "Halden Sans"});
    EXPECT_FALSE(view.GetButton(FontsView::DeleteId)->IsEnabled());

    // Two unlocked fonts go with the Delete key and one question, and stay gone.
    Select({"Halden Sans Bold", "Marl Serif"});
    ASSERT_TRUE(view.GetButton(FontsView::DeleteId)->IsEnabled());
    test::ExpectMessage("Do you want to delete the selected font(s)?", wxID_YES);
    Command(wxID_DELETE);
    EXPECT_EQ(Names().size(), 38U);
    Command(FontsView::RefreshId);
    EXPECT_EQ(Names(), Held());
    EXPECT_EQ(std::ranges::count(Held(), "Marl Serif"), 0);

    // Font Name sorts an unsorted list upwards, then reverses it; the order is kept on the server.
    wxListEvent click(wxEVT_LIST_COL_CLICK, FontsView::ListId);
    click.m_col = 1;
    view.ProcessWindowEvent(click);
    WaitForIdle();
    EXPECT_EQ(Names().front(), "Brindle Script");
    view.ProcessWindowEvent(click);
    WaitForIdle();
    EXPECT_EQ(Names().front(), "Zürich Grotesk Ünicode");
    Restart();
    Connect();
    Open();
    EXPECT_EQ(Names().front(), "Zürich Grotesk Ünicode");
    EXPECT_EQ(Names().size(), 38U);
}

TEST_F(FontsPage, AServerWithoutPclShowsOnePage)
{
    Connect(SampleServer::Monochrome);
    FontsView& view = Open();
    EXPECT_EQ(view.GetPage(1), nullptr);
    EXPECT_EQ(Names().size(), 40U);
}

TEST_F(FontsPage, DroppedFilesAreAddedUnderTheProgressDialogAndStay)
{
    Connect();
    FontsView& view = Open();
    wxArrayString files;
    files.push_back(FontFile("one.pfb", "Added-One").string());
    files.push_back(FontFile("Second Face.pfb").string());
    files.push_back((test::Home() / "missing.pfb").string());
    test::ExpectPassingDialog();
    ASSERT_TRUE(view.OnDropFiles(0, 0, files));
    WaitForIdle();
    EXPECT_THAT(Held(), testing::IsSupersetOf({wxString("Added-One"), wxString("Second Face")}));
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
    test::ExpectDialog<DlgDCAddFonts>([&](DlgDCAddFonts& dialog) {
        EXPECT_FALSE(test::Find<wxButton>(&dialog, "OK").IsEnabled());
        test::ExpectFileDialog({first});
        test::Click(&dialog, "Add");
        test::ExpectFileDialog({second});
        test::Click(&dialog, "Add");
        EXPECT_THAT(dialog.ListedFiles(), ElementsAre(second.string(), first.string()));
        test::Screenshot(&dialog, "fonts-add");
        test::Click(&dialog, "OK");
    });
    test::ExpectPassingDialog();
    Command(FontsView::AddId);
    EXPECT_THAT(Held(), testing::IsSupersetOf({wxString("First-Face"), wxString("Second-Face")}));
    EXPECT_THAT(ReadWholeFile(Analytics::JournalFile()).value_or(""),
                HasSubstr("Add Font\tfileExtensions=pfb\tnumberOfFiles=2\ttype=PS"));
}

TEST_F(FontsPage, TheFontListIsPrintedByTheLocalPrintProgram)
{
    Connect();
    Open();
    const std::filesystem::path pdf = test::Home() / "fonts.pdf";
    setenv("ORVANE_PRINT_TO", pdf.c_str(), 1);
    Command(FontsView::PrintId);
    unsetenv("ORVANE_PRINT_TO");
    const std::string text = test::RunProcess({"pdftotext", "-enc", "UTF-8", pdf, "-"}).output;
    EXPECT_THAT(text, HasSubstr("PostScript Font List"));
    EXPECT_THAT(text, HasSubstr("Aurora"));
    EXPECT_THAT(text, HasSubstr("Quill Mono Bold"));
    EXPECT_THAT(text, HasSubstr("Zürich Grotesk Ünicode"));
}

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
                                 wxCommandEvent sort(wxEVT_FONTS_COLUMN_SORT);
                                 sort.SetInt(1);
                                 m_view->ProcessWindowEvent(sort);
                                 WaitForIdle();
                             },
                         .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Held()); }});
}

INSTANTIATE_TEST_SUITE_P(, FontFaults, testing::Values(test::Refusal::Once, test::Refusal::ForGood),
                         [](const auto& info) { return test::NameOf(info.param); });

} // namespace
