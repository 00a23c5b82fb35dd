/*
 * Drives the owner-drawn controls and the picture loading of the host, mostly as live windows, and
 * checks the result by pixels, selections and events. A typical test hangs a control on the
 * fixture's Frame(), fills it, shows it with ShowAlone, then clicks, moves or types and reads the
 * outcome back through test::Capture and ColourAt. The controls are made with a bare new because a
 * wxWidgets parent window deletes its children. The later tests cover KeptDrawing and its folder
 * of PNG files in the user cache; they empty that folder first and then tamper with the file kept
 * there. PngThatSays and CountedPngs serve them, one to forge a header and the other to tell
 * whether a file was decoded.
 */
#include "support/Fixtures.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/ui/Bitmaps.h>
#include <orvane/ui/CNOwnerDrawNotebook.h>
#include <orvane/ui/CNOwnerDrawSplitterWindow.h>
#include <orvane/ui/CNProgressBar.h>
#include <orvane/ui/KeptDrawing.h>
#include <orvane/ui/PlainText.h>
#include <orvane/ui/QelStaticBitmap.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace
{

using HostControls = test::GuiTest;

// Leaves alpha out, so a see-through pixel compares by its stored colour alone. The point has to
// lie inside the image.
wxColour ColourAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

/// How many pixels of the window's picture are mostly of that primary colour.
int CountPixels(wxWindow* window, const wxColour& primary)
{
    // A window that has not painted yet would be captured without its content and give a count
    // that means nothing.
    test::WaitUntilDrawn(window);
    const wxImage image = test::Capture(window);
    // The tolerance lets the blended edges of letters count: for a target of 255, a value of 160
    // is 95 away and passes, 159 is 96 away and does not. All three channels must be near, so
    // white is not taken for red, as its green and blue are 255 away.
    const auto near = [](int value, int target) { return std::abs(value - target) < 96; };
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            count += near(image.GetRed(x, y), primary.Red()) && near(image.GetGreen(x, y), primary.Green()) &&
                     near(image.GetBlue(x, y), primary.Blue());
        }
    }
    return count;
}

TEST_F(HostControls, EveryInstalledPictureLoadsAndJunkDoesNot)
{
    for (const auto& file : std::filesystem::directory_iterator(Installation::DataDir() / "pictures"))
    {
        if (file.path().extension() != ".svg")
            continue;
        // The name asked for ends in .png although the file found is an .svg, so "a.svg" is looked
        // up as "a.png".
        EXPECT_TRUE(GetBitmapResource(file.path().stem().string() + ".png").IsOk()) << file;
    }
    EXPECT_FALSE(GetBitmapResource("missing.png").IsOk());
    EXPECT_FALSE(CULoadBitmapFile("missing.png").IsOk());
    EXPECT_FALSE(CUGetBitmapFromMemory("junk", 4).IsOk());
}

TEST_F(HostControls, ToolPicturesChangeWithTheirState)
{
    auto* page = new wxPanel(&Frame());
    page->SetBackgroundColour(GetTheme("Toolbar").background);
    auto* grid = new wxFlexGridSizer(15, 14, 14);
    // Details is taken as the last value and the values as running from 0 without a gap. A type
    // placed after it would not be tested until this bound is moved.
    for (int type = 0; type <= static_cast<int>(enumButtonType::Details); ++type)
    {
        // Equal pictures fall together in the set, so its size is the number of different looks
        // among the three states.
        std::set<std::string> looks;
        for (const auto state : {enumImageType::Normal, enumImageType::Disabled, enumImageType::Hover})
        {
            const wxBitmap bitmap =
                ResourceService::GetResourceService()->GetNewToolbarBitmap(enumButtonType{type}, state);
            if (!bitmap.IsOk())
                continue;
            const wxImage image = bitmap.ConvertToImage();
            const int pixels = image.GetWidth() * image.GetHeight();
            // The key is the colour bytes followed by the alpha bytes, 768 + 256 for a picture of
            // 16x16. States that differ only in transparency therefore still count as different.
            // GetAlpha() gives null for an image without alpha, so the pictures need an alpha
            // channel.
            looks.insert(std::string(image.GetData(), image.GetData() + 3 * pixels) +
                         std::string(image.GetAlpha(), image.GetAlpha() + pixels));
            grid->Add(new QelStaticBitmap(page, wxID_ANY, bitmap));
        }
        // A type has either no picture at all or three that differ. A size of 1 or 2 means that a
        // state lacks its picture or looks like another one.
        EXPECT_THAT(looks.size(), testing::AnyOf(0, 3)) << type;
    }
    page->SetSizer(grid);
    ShowAlone(page, {460, 190});
    test::Screenshot(page, "tool-pictures");
}

TEST_F(HostControls, NotebookChangesPageUnlessVetoed)
{
    auto* book = new CNOwnerDrawNotebook;
    book->Create(&Frame(), wxID_ANY);
    book->SetImages(wxWithImages::Images(1, GetBundleResource("tool_edit")));
    // The page count is read before the page is added, so the first title gets image 0, the only
    // one in the list, and the others get -1 for none.
    for (const char* title : {"Custom", "% Density", "Third"})
        book->AddPage(new wxPanel(book), title, false, book->GetPageCount() == 0 ? 0 : -1);
    ShowAlone(book, {400, 120});
    test::Screenshot(book, "notebook");
    // Bound after the pages are in place, so that it judges only the changes made below. It
    // refuses index 2, whichever page has that index at the time.
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [](wxBookCtrlEvent& event) {
        if (event.GetSelection() == 2)
            event.Veto();
    });

    // The order matters: the click on page 1 goes through, and the one on page 2 must then leave
    // page 1 selected.
    for (const int page : {1, 2})
        test::real::Click(*book, book->GetTabRect(page).GetPosition() + wxPoint(8, 8));
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_EQ(test::FindAll<wxPanel>(book), std::vector{static_cast<wxPanel*>(book->GetPage(1))});
    EXPECT_EQ(book->GetPage(1)->GetRect().GetBottomRight(), book->GetClientRect().GetBottomRight());

    // The pages move down by one: "% Density" goes from 1 to 0 and "Third" from 2 to 1. The veto
    // on index 2 no longer applies to "Third", which is why the key can reach it.
    book->DeletePage(0);
    EXPECT_EQ(book->GetPageText(book->GetSelection()), "% Density");
    test::PressKey(*book, WXK_RIGHT);
    EXPECT_EQ(book->GetPageText(book->GetSelection()), "Third");
}

TEST_F(HostControls, ListBoxDropsItsSelectionWithItsRows)
{
    auto* list = new wxVListBoxExtended(&Frame(), wxID_ANY);
    list->SetMargins(10, 0);
    list->SetMinRowHeight(30);
    list->AddColumnType(wxVListBoxExtended::ImageColumn);
    list->AddColumnType(wxVListBoxExtended::TextColumn);
    const int image = list->AddImage(GetBitmapResource("tool_print"));
    for (const char* name : {"Network", "Printing, with a name that is far too long to fit", "Colour"})
    {
        wxVListBoxExtendedItem item;
        // The count is taken before this item is added, so it is 1 only for the second row, the
        // one about printing.
        item.AddColumnImage(list->GetItemCount() == 1 ? image : wxNOT_FOUND);
        item.AddColumnValue(name);
        list->AddItem(item);
    }
    ShowAlone(list, {260, 130});

    // With rows 30 high, y = 75 falls in the third one, which covers 60 to 89.
    test::ClickAt(*list, {50, 75});
    test::Screenshot(list, "extended-list-box");
    EXPECT_EQ(list->GetItemText(list->GetSelection()), "Colour");
    list->ClearAll();
    // With a new row the list is no longer empty, and yet nothing may be selected: the old
    // selection must not pass to rows added later.
    list->AddItem({});
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

TEST_F(HostControls, ListBoxMarksOnlyTheSelectedRow)
{
    auto* list = new wxVListBoxExtended(&Frame(), wxID_ANY);
    list->SetMinRowHeight(30);
    list->AddColumnType(wxVListBoxExtended::TextColumn);
    wxImage red(10, 10);
    red.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    list->SetSelectedImageIndex(list->AddImage(wxBitmap(red)));
    for (const char* name : {"First", "Second"})
    {
        wxVListBoxExtendedItem item;
        item.AddColumnValue(name);
        list->AddItem(item);
    }
    list->SetSelection(0);
    ShowAlone(list, {200, 90});
    // Looks 5 pixels inside the right end of the mark, which is the middle of its 10 pixels, given
    // a margin of 6 DIP. For a row whose right edge is 199, at a scale of 1, that is x = 199 - 6 -
    // 5 = 188, at half the row's height.
    const auto marked = [&](int row) {
        const wxImage image = test::Capture(list);
        const wxRect rect = list->GetItemRect(row);
        return ColourAt(image, rect.GetRight() - list->FromDIP(6) - 5, rect.y + rect.height / 2) == *wxRED;
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    list->SetSelection(1);
    // Repaints at once, so that the captures below do not show the state before the change.
    list->Update();
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1)) << "the mark follows the selection";
}

TEST_F(HostControls, SplitterDrawsItsSashFromItsPicturesAndTheHotOneUnderThePointer)
{
    CNCustomSashInfo look = CNCustomSashInfo::Plain(*wxRED);
    look.hot = CNCustomSashInfo::Plain(*wxBLUE).sash;
    auto* splitter = new CNOwnerDrawSplitterWindow(look, &Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxSP_LIVE_UPDATE | wxBORDER_NONE);
    auto* left = new wxPanel(splitter);
    auto* right = new wxPanel(splitter);
    EXPECT_TRUE(splitter->GetSashRect().IsEmpty()) << "no sash before the split";
    splitter->SplitVertically(left, right, 120);
    ShowAlone(splitter, {300, 100});

    const wxRect sash = splitter->GetSashRect();
    ASSERT_FALSE(sash.IsEmpty());
    const wxPoint middle(sash.x + sash.width / 2, sash.y + sash.height / 2);
    // Captures afresh at each call, which lets WaitUntil poll it while the sash is being
    // repainted.
    const auto colourAtSash = [&] { return ColourAt(test::Capture(splitter), middle.x, middle.y); };
    EXPECT_EQ(colourAtSash(), *wxRED);
    EXPECT_EQ(ColourAt(test::Capture(splitter), sash.GetRight(), sash.GetBottom()), *wxRED) << "tiled to the end";

    test::real::MoveTo(*splitter, middle);
    EXPECT_TRUE(test::WaitUntil([&] { return colourAtSash() == *wxBLUE; }));
    // The sash was set at 120, so x = 20 is over the left pane and the pointer has left the sash.
    test::real::MoveTo(*splitter, {20, 50});
    EXPECT_TRUE(test::WaitUntil([&] { return colourAtSash() == *wxRED; }));
}

TEST_F(HostControls, ProgressBarPaintsItsRegionsSideBySide)
{
    auto* bar = new CNProgressBarEx({}, &Frame(), wxID_ANY, "120 GB free");
    // Of a width of 400, 25 percent is 100 pixels: red up to 100, blue up to 200, and the rest in
    // the theme's colour. The samples at 90, 190 and 210 lie close to those borders, so a region
    // of the wrong width shows.
    bar->SetRegionAttributes({{25, *wxRED, *wxRED}, {25, *wxBLUE, *wxBLUE}});
    ShowAlone(bar, {400, 40});
    test::Screenshot(bar, "progress-bar");

    const wxImage image = test::Capture(bar);
    EXPECT_EQ(ColourAt(image, 90, 4), *wxRED);
    EXPECT_EQ(ColourAt(image, 190, 4), *wxBLUE);
    EXPECT_EQ(ColourAt(image, 210, 4), GetTheme().hoverBackground);
}

TEST_F(HostControls, PlainTextKeepsItsFontAndColourThroughChangesOfItsText)
{
    auto* page = new wxPanel(&Frame());
    page->SetBackgroundColour(*wxWHITE);
    const wxFont large = page->GetFont().Scaled(2).Bold();
    wxStaticText* plain = NewPlainText(page, "Toner & Drum", page->GetFont(), *wxBLACK);
    wxStaticText* text = NewPlainText(page, "Toner & Drum", large, *wxRED);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(plain);
    column->Add(text);
    page->SetSizer(column);
    ShowAlone(page, {400, 120});

    // GetLabelText() strips the marks of keyboard shortcuts, so a lone ampersand would be lost
    // here. It comes through only if the text was escaped for the label.
    EXPECT_EQ(text->GetLabelText(), "Toner & Drum");
    // The font is twice as large, and half as much again is asked for, which leaves room for
    // rounding and for metrics that do not scale evenly.
    EXPECT_GT(text->GetBestSize().x, 3 * plain->GetBestSize().x / 2);
    EXPECT_GT(text->GetBestSize().y, 3 * plain->GetBestSize().y / 2);
    EXPECT_GT(CountPixels(text, *wxRED), 20);

    // A longer text is measured in the same font, and drawn in the same colour.
    const wxSize before = text->GetBestSize();
    text->SetLabelText("Toner and Drum Unit");
    page->Layout();
    EXPECT_GT(text->GetBestSize().x, before.x);
    EXPECT_EQ(text->GetBestSize().y, before.y);
    EXPECT_GT(CountPixels(text, *wxRED), 20);

    text->SetForegroundColour(*wxBLUE);
    text->Refresh();
    EXPECT_TRUE(test::WaitUntil([&] { return CountPixels(text, *wxBLUE) > 20; }));
    EXPECT_EQ(CountPixels(text, *wxRED), 0);
}

TEST_F(HostControls, ADrawingIsDrawnOnceAndThenReadBackUntilItChanges)
{
    const auto square = [](const char* colour) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)") +
               R"(<rect width="20" height="20" fill=")" + colour + R"("/></svg>)";
    };
    const auto centre = [](const wxBitmapBundle& drawing) {
        // The drawing is 20x20 and is asked for at 40x40, so (20, 20) is its centre at double
        // size.
        return ColourAt(drawing.GetBitmap({40, 40}).ConvertToImage(), 20, 20);
    };
    const std::filesystem::path folder = Installation::UserCacheDir() / "pictures";
    std::filesystem::remove_all(folder);

    EXPECT_EQ(centre(KeptDrawing(square("#ff0000"), {20, 20})), *wxRED);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    // The name carries the size in pixels that was drawn, not the 20x20 of the drawing.
    EXPECT_TRUE(kept.front().filename().string().ends_with("-40x40.png"));

    // What is kept is what a later start shows, and it is not drawn again.
    wxImage green(40, 40);
    green.SetRGB(wxRect(0, 0, 40, 40), 0, 255, 0);
    ASSERT_TRUE(green.SaveFile(kept.front().string(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(centre(KeptDrawing(square("#ff0000"), {20, 20})), *wxGREEN);

    // A damaged picture is drawn again and kept anew; a changed drawing is drawn.
    ASSERT_TRUE(WriteWholeFile(kept.front(), "not a picture"));
    EXPECT_EQ(centre(KeptDrawing(square("#ff0000"), {20, 20})), *wxRED);
    EXPECT_EQ(ColourAt(wxImage(kept.front().string(), wxBITMAP_TYPE_PNG), 20, 20), *wxRED) << "kept anew";
    EXPECT_EQ(centre(KeptDrawing(square("#0000ff"), {20, 20})), *wxBLUE);

    EXPECT_FALSE(KeptDrawing("no drawing", {20, 20}).IsOk());
}

/// Counts the pictures that the toolkit decodes as PNG while it lives. The toolkit takes one handler for each
/// type, so this one stands in for its own.
class CountedPngs
{
public:
    CountedPngs()
    {
        // The name has to be copied before the removal, since RemoveHandler deletes the handler. A
        // PNG handler must already be registered, as the result of FindHandler is used unchecked.
        const wxString usual = wxImage::FindHandler(wxBITMAP_TYPE_PNG)->GetName();
        wxImage::RemoveHandler(usual);
        wxImage::AddHandler(new Handler(m_decoded));
    }

    ~CountedPngs()
    {
        // Deletes the counting handler while m_decoded, to which it holds a reference, still
        // exists. A plain PNG handler then takes its place for the tests that follow.
        wxImage::RemoveHandler(Name);
        wxImage::AddHandler(new wxPNGHandler);
    }

    int Decoded() const { return m_decoded; }

private:
    static constexpr const char* Name = "counted PNG";

    struct Handler : wxPNGHandler
    {
        explicit Handler(int& decoded) : decoded(decoded) { SetName(Name); }

        bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
        {
            // Counted before the decoding, so an attempt that fails counts as well.
            ++decoded;
            return wxPNGHandler::LoadFile(image, stream, verbose, index);
        }

        int& decoded;
    };

    int m_decoded = 0;
};

/// A PNG of the colour whose header gives `stated` as its size, with the header's check sum to match.
std::string PngThatSays(const wxSize& stated, const wxColour& colour)
{
    wxImage image(40, 40);
    image.SetRGB(wxRect(0, 0, 40, 40), colour.Red(), colour.Green(), colour.Blue());
    wxMemoryOutputStream stream;
    image.SaveFile(stream, wxBITMAP_TYPE_PNG);
    std::string png(stream.GetLength(), '\0');
    stream.CopyTo(png.data(), png.size());

    // Writes a word with its highest byte first, as PNG stores numbers: 60000 becomes 00 00 EA 60.
    const auto put = [&](std::size_t at, std::uint32_t word) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(word >> (24 - 8 * i));
    };
    // The first 8 bytes are the signature, followed by 4 for the chunk's length and 4 for its
    // type, so the width is at 16 and the height at 20. The pixel data stays that of a 40x40
    // picture.
    put(16, stated.x);
    put(20, stated.y);
    std::uint32_t crc = 0xFFFFFFFF; // over the header's type and fields
    // Bytes 12 to 28 are the 4 of the type and the 13 of the fields. The sum covers them but not
    // the length, and is itself stored at 29.
    for (std::size_t i = 12; i < 29; ++i)
    {
        crc ^= static_cast<unsigned char>(png[i]);
        // The subtraction gives a mask of all ones when the lowest bit is set and zero otherwise,
        // so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    put(29, ~crc);
    return png;
}

TEST_F(HostControls, AKeptPictureIsDecodedOnlyWhenItsHeaderGivesItsSize)
{
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                               R"(<rect width="20" height="20" fill="#ff0000"/></svg>)";
    const std::filesystem::path folder = Installation::UserCacheDir() / "pictures";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(KeptDrawing(square, {20, 20}).GetBitmap({40, 40}).IsOk());
    const std::filesystem::path kept = std::filesystem::directory_iterator(folder)->path();

    // A few hundred bytes can say that they are a picture of gigabytes, which the toolkit would make room for.
    const std::tuple<wxSize, wxColour, int> cases[] = {
        {{40, 40}, *wxGREEN, 1}, {{40, 60000}, *wxRED, 0}, {{60000, 40}, *wxRED, 0}};
    // The matching header has the green file shown after one decoding. The other two are wrong in
    // one direction each, and there the red drawing must appear with no decoding at all.
    for (const auto& [stated, shown, decoded] : cases)
    {
        // Written in each round, because the round before may have replaced the file.
        ASSERT_TRUE(WriteWholeFile(kept, PngThatSays(stated, *wxGREEN)));
        // Made after the file is written and anew for each case, so the count starts at 0 and
        // covers just the call below.
        const CountedPngs pngs;
        const wxImage picture = KeptDrawing(square, {20, 20}).GetBitmap({40, 40}).ConvertToImage();
        EXPECT_EQ(ColourAt(picture, 20, 20), shown) << stated.x << 'x' << stated.y;
        EXPECT_EQ(pngs.Decoded(), decoded) << stated.x << 'x' << stated.y;
    }
}

TEST_F(HostControls, PictureIsAButtonOnlyWhenClickable)
{
    auto* picture = new QelStaticBitmap(&Frame(), 655, GetBundleResource("help_16"));
    int clicks = 0;
    // Command events travel up to the parent window, so the frame can listen for the picture's id.
    Frame().Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; }, 655);
    ShowAlone(picture);
    test::real::Click(*picture, {5, 5});
    EXPECT_EQ(clicks, 0);

    picture->SetClickable(true);
    test::real::Click(*picture, {5, 5});
    test::PressKey(*picture, WXK_SPACE);
    // One from the second click and one from the space key; the click made before SetClickable
    // adds nothing.
    EXPECT_EQ(clicks, 2);
}

} // namespace
