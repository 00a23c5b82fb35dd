/*
 * Drives the find dialog of the Spot Colors page and follows the selection from hit to hit. The
 * fixture opens the dialog when it is needed, sets the search text, clicks the next button and
 * reads back which group and colour the page has selected. The sample groups are given matching
 * names on the server before the page opens, so the page loads them with its first reading.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"

using namespace testing;

namespace
{

constexpr int NextButton = 215;
constexpr int FindField = 217;

class SpotColorFind : public SpotColorsPage
{
protected:
    SpotColorsFindDlg& Dialog()
    {
        // The command is sent only when the dialog is missing or hidden, so the steps of one
        // search share one dialog and its state.
        if (!View().GetFindDialog() || !View().GetFindDialog()->IsShown())
            ViewCommand(SpotColorsView::FindId);
        return *View().GetFindDialog();
    }
    void Search(const wxString& text)
    {
        auto* field = dynamic_cast<wxTextCtrl*>(Dialog().FindWindow(FindField));
        ASSERT_TRUE(field);
        field->SetValue(text);
        WaitForIdle();
    }
    void Next()
    {
        test::Click(*Dialog().FindWindow(NextButton));
        WaitForIdle();
    }
    /// The group and colour of the last hit, which are selected; an empty colour for the group's own name.
    std::pair<wxString, wxString> Selection()
    {
        int group = -1;
        int colour = -1;
        View().GetColorAndSwatchIndex(group, colour);
        const long row = View().GetGroupList().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        EXPECT_EQ(row, group);
        const stSwatch* swatch = Swatches().GetSelectedSwatch();
        // A negative colour index means that the hit is the group's name; a swatch may still be
        // selected then, so the index is asked first.
        return {View().GetGroupList().GetItemText(row), colour < 0 || !swatch ? wxString() : swatch->name};
    }
    std::string Status() { return test::TextOf(&Dialog()); }
};

} // namespace

TEST_F(SpotColorFind, NextVisitsEachHitOnceAroundTheListAndEndsThere)
{
    Connect();
    auto& manager = Server().Get<SimulatedSpotColors>();
    manager.Initialize(nullptr, nullptr);
    wxArrayString names, ids;
    manager.GetProfiles(enumProfileType::SpotColorGroup, names, ids);
    for (const auto& [group, colour] :
         std::vector<std::pair<wxString, wxString>>{{SampleSpotGroup::House, "Sea 1"},
                                                    {SampleSpotGroup::Brand, "Sea 2"},
                                                    {SampleSpotGroup::Empty, "Sea 3"}})
    {
        stSwatch swatch;
        swatch.name = colour;
        ASSERT_EQ(manager.AddColor({}, ids[names.Index(group)], -1, &swatch, false), 0);
    }
    ASSERT_EQ(manager.RenameProfile(names.Index(SampleSpotGroup::Empty), "Sea Group"), 0);
    OpenPage<SpotColorsView>("Spot Colors");

    SelectGroup(SampleSpotGroup::House);
    Search("Nowhere at all");
    Next();
    EXPECT_THAT(Status(), HasSubstr("\"Nowhere at all\" was not found."));

    Search("Sea");
    // The hits follow the list from the selected group on, and a group's own name comes before its
    // colours. "Sea Group" therefore counts twice, and the fifth click finds nothing more.
    const std::vector<std::pair<wxString, wxString>> hits = {{SampleSpotGroup::House, "Sea 1"},
                                                             {SampleSpotGroup::Brand, "Sea 2"},
                                                             {"Sea Group", ""},
                                                             {"Sea Group", "Sea 3"}};
    for (const auto& hit : hits)
    {
        Next();
        EXPECT_EQ(Selection(), hit);
    }
    Next();
    EXPECT_THAT(Status(), HasSubstr("Reached end of list."));
}
