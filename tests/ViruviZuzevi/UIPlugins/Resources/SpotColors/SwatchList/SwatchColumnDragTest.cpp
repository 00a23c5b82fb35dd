#include "ClearTonerGroup.h"
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"

#include "controls/ReportList/ProfilesQelListHeaderWindow.h"

#include <wx/popupwin.h>
#include <wx/timer.h>

using namespace testing;
namespace real = test::real;

namespace
{

constexpr auto House = SampleSpotGroup::House;
constexpr auto Brand = SampleSpotGroup::Brand;
constexpr auto ClearGroup = SampleSpotGroup::ClearToner;

class SwatchColumnDrag : public SpotColorsPage
{
protected:
    /// A server that shows a clear-toner group above the others.
    void OpenWithClearToner()
    {
        Connect();
        test::AddClearTonerGroup(Server());
        OpenPage<SpotColorsView>("Spot Colors");
    }

    ProfilesQelListHeaderWindow& Header() { return *SwatchRows().GetHeaderWnd(); }

    Texts Titles()
    {
        Texts titles;
        for (int column = 0; column < SwatchRows().GetColumnCount(); ++column)
        {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            SwatchRows().GetColumn(column, item);
            titles.push_back(item.GetText());
        }
        return titles;
    }
    int WidthOf(const wxString& title)
    {
        const Texts titles = Titles();
        const auto found = std::ranges::find(titles, title);
        return found == titles.end() ? -1 : SwatchRows().GetColumnWidth(static_cast<int>(found - titles.begin()));
    }
    int LeftOf(int column)
    {
        int left = 0;
        for (int before = 0; before < column; ++before)
            left += SwatchRows().GetColumnWidth(before);
        return left;
    }

    /// The red arrows that mark where a dragged title would land.
    int ShownArrows()
    {
        int shown = 0;
        for (const wxWindow* child : Swatches().GetChildren())
        {
            if (dynamic_cast<const wxPopupWindow*>(child) && child->IsShown() &&
                child->GetBackgroundColour() == *wxRED)
                ++shown;
        }
        return shown;
    }
    int Popups()
    {
        return static_cast<int>(std::ranges::count_if(Swatches().GetChildren(), [](const wxWindow* child) {
            return dynamic_cast<const wxPopupWindow*>(child) != nullptr;
        }));
    }

    /// Drags a title with the real pointer. A press on a title returns only when the drag has ended, so the
    /// rest runs from a timer; `whileDragging` sees the page before the button is let go.
    void DragTitle(wxPoint from, wxPoint to, const std::function<void()>& whileDragging = [] {})
    {
        wxTimer timer;
        bool moved = false;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (moved || !Header().HasCapture())
                return;
            moved = true;
            timer.Stop();
            real::MoveTo(Header(), from + wxPoint(6, 0));
            real::MoveTo(Header(), to);
            whileDragging();
            real::Release();
        });
        real::Focus(SwatchRows());
        real::MoveTo(Header(), from);
        timer.Start(5);
        real::Press();
        if (!moved)
            real::Release();
        WaitForIdle();
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    }
};

} // namespace

TEST_F(SwatchColumnDrag, MovedResizedRemovedAndAddedColumnsSurviveOtherGroupsAndARestart)
{
    OpenWithClearToner();
    SelectGroup(House);
    const Texts start = Titles();
    ASSERT_EQ(start, (Texts{"", "Name", "CMYK", "Lab Original", "Lab Converted"}));
    ASSERT_GE(Header().GetClientSize().x, LeftOf(3) + 20) << "the first three columns are in sight";

    // The colorant column is made wider on its right edge.
    test::Drag(Header(), {LeftOf(3) - 1, 10}, {LeftOf(3) + 39, 10});
    const int colorantWidth = WidthOf("CMYK");
    EXPECT_GT(colorantWidth, SwatchColumns::DefaultWidth + 30);

    // The colorant title goes on the left edge of the name: the arrows mark that edge while it is dragged.
    int arrowsWhileDragging = 0;
    DragTitle({LeftOf(2) + 12, 10}, {LeftOf(1) + 45, 10}, [&] { arrowsWhileDragging = ShownArrows(); });
    EXPECT_EQ(arrowsWhileDragging, 2);
    EXPECT_EQ(Titles(), (Texts{"", "CMYK", "Name", "Lab Original", "Lab Converted"}));
    EXPECT_EQ(Popups(), 0) << "the arrows and the title leave no trace";
    EXPECT_EQ(WidthOf("CMYK"), colorantWidth) << "a moved column keeps its width";
    EXPECT_EQ(Cell(0, SwatchColumnKind::Name), Names().at(0));
    EXPECT_NE(Swatches().GetSelectedSwatch(), nullptr) << "the rows still carry their colours";

    // Dropped on its own edges, a title stays and no arrows show.
    arrowsWhileDragging = -1;
    DragTitle({LeftOf(1) + 12, 10}, {LeftOf(1) + 30, 10}, [&] { arrowsWhileDragging = ShownArrows(); });
    EXPECT_EQ(arrowsWhileDragging, 0);
    EXPECT_EQ(Titles(), (Texts{"", "CMYK", "Name", "Lab Original", "Lab Converted"}));

    // The name is dragged off the header, and comes back from the column menu at the end.
    DragTitle({LeftOf(2) + 12, 10}, {LeftOf(2) + 12, Header().GetSize().y + 80});
    EXPECT_EQ(Titles(), (Texts{"", "CMYK", "Lab Original", "Lab Converted"}));
    EXPECT_EQ(Popups(), 0);
    Command(SpotColorsSwatchListPanel::FirstAddColumnCommand);
    const Texts arranged{"", "CMYK", "Lab Original", "Lab Converted", "Name"};
    EXPECT_EQ(Titles(), arranged);

    SelectGroup(ClearGroup);
    EXPECT_EQ(Titles(), (Texts{"", "Name"}));
    DragTitle({LeftOf(1) + 12, 10}, {LeftOf(1) + 12, Header().GetSize().y + 80});
    EXPECT_EQ(Titles(), (Texts{"", "Name"})) << "the clear-toner view's titles do not move";

    SelectGroup(House);
    EXPECT_EQ(Titles(), arranged);
    SelectGroup(Brand);
    EXPECT_EQ(Titles(), arranged);
    EXPECT_EQ(WidthOf("CMYK"), colorantWidth);

    // Left while the clear-toner group shows its two columns, the page keeps the normal layout.
    SelectGroup(ClearGroup);
    RestartAndOpen();
    SelectGroup(House);
    EXPECT_EQ(Titles(), arranged);
    EXPECT_EQ(WidthOf("CMYK"), colorantWidth);
}

TEST_F(SwatchColumnDrag, TheLastColumnCannotBeDraggedOff)
{
    Open();
    SelectGroup(House);
    while (SwatchRows().GetColumnCount() > 1)
        DragTitle({12, 10}, {12, Header().GetSize().y + 80});
    ASSERT_EQ(Titles(), (Texts{"Lab Converted"})) << "the first column goes each time";
    EXPECT_EQ(Cell(0, SwatchColumnKind::LabConverted), SwatchRows().GetItemText(0, 0));
    EXPECT_NE(Swatches().GetSelectedSwatch(), nullptr) << "the rows still carry their colours";

    test::ExpectMessage("Can not remove the column.");
    DragTitle({12, 10}, {12, Header().GetSize().y + 80});
    EXPECT_EQ(Titles(), (Texts{"Lab Converted"}));
    EXPECT_EQ(Names().size(), Stored(House).size());
}
