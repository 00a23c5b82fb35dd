#include "SpotColorsPage.h"

#include <wx/button.h>
#include <wx/scrolwin.h>

namespace
{

class SpotColorsLayout : public SpotColorsPage
{
protected:
    wxRect ListRect() { return Swatches().GetScreenRect(); }
    wxRect PropertiesRect() { return View().GetPropertiesPanel().GetScreenRect(); }
    /// The pane of the colours and what stands beside them, which scrolls sideways only as a last resort.
    wxScrolledWindow& Pane()
    {
        for (wxWindow* parent = Swatches().GetParent(); parent; parent = parent->GetParent())
        {
            if (auto* pane = dynamic_cast<wxScrolledWindow*>(parent))
                return *pane;
        }
        throw std::logic_error("the swatch list is in no scrolled pane");
    }
    void ResizeUntil(wxSize size, const std::function<bool()>& laidOut)
    {
        Window().SetSize(Window().FromDIP(size));
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return laidOut();
        })) << "at " << size.x << " x " << size.y;
    }
    bool PropertiesBeside() { return PropertiesRect().GetLeft() > ListRect().GetRight(); }
    bool PropertiesBelow() { return PropertiesRect().GetTop() > ListRect().GetBottom(); }
    bool NothingScrollsSideways() { return Pane().GetVirtualSize().x <= Pane().GetClientSize().x; }
};

TEST_F(SpotColorsLayout, ThePropertiesGoBelowTheColoursWhereThePaneIsNarrowAndBackBesideThemWhereItIsWide)
{
    Open();
    ResizeUntil({1280, 860}, [&] { return PropertiesBeside(); });
    EXPECT_EQ(PropertiesRect().GetTop(), Swatches().GetParent()->GetScreenRect().GetTop());

    // The properties lay themselves out once they have their place.
    auto& edit = test::Find<wxButton>(&View().GetPropertiesPanel(), "Edit");
    ResizeUntil({800, 500}, [&] {
        return PropertiesBelow() && NothingScrollsSideways() &&
               Pane().GetScreenRect().Contains(edit.GetScreenRect());
    });
    test::Screenshot(&Window(), "spot-colors-narrow");
    // Each has the pane's width, nothing scrolls sideways but the list's own columns, and the list keeps rows.
    const wxRect pane = Pane().GetScreenRect();
    EXPECT_EQ(ListRect().GetLeft(), pane.GetLeft());
    EXPECT_EQ(PropertiesRect().GetLeft(), pane.GetLeft());
    EXPECT_LE(PropertiesRect().GetRight(), pane.GetRight());
    EXPECT_GE(SwatchRows().GetCountPerPage(), 4);
    // A group without colours leaves the properties nothing to scroll to.
    SelectGroup(SampleSpotGroup::Empty);
    const auto& properties = View().GetPropertiesPanel();
    EXPECT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return properties.GetVirtualSize().y <= properties.GetClientSize().y;
    })) << properties.GetVirtualSize().y << " px to scroll in " << properties.GetClientSize().y;

    ResizeUntil({1280, 860}, [&] { return PropertiesBeside() && NothingScrollsSideways(); });
}

} // namespace
