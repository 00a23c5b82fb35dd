/*
 * Has a second process change the size catalog of the same server while a Size Catalog page is
 * open, and checks that the page follows. The namespace-level OtherProcessWork objects tie a work
 * name to a lambda; a test passes that name to RunOtherProcess and compares the answer with the
 * word that the lambda writes on success. A change that did not happen therefore fails at that
 * comparison and not as a timeout further on. After the answer the tests poll the page with
 * WaitUntil, because the change may reach the list later than the answer reaches the test.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/ui/CZqListCtrl.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace
{

// Sorted by name, it comes before the last sample size, which the operator selects, and moves it down one.
constexpr auto TheirSize = "Aardvark Poster";

// A result of 0 means success, and the word is written for that result alone. The text holds width
// and height in points: 612 by 1000 is 8.5 by about 13.89 inches.
const test::OtherProcessWork addSize("add-size", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Get<SubstrateSizeManager>().CreateSubstrateSize(TheirSize, "612 1000", 1) == 0)
        confirmed << "added\n";
});

// Reads the list afresh and looks for the exact name, because DeleteSubstrateSize takes the whole
// record and not a name. If the name is not there, or the delete returns something other than 0,
// nothing is written and the caller's comparison with "deleted\n" fails.
void DeleteNamed(test::OtherCopy& copy, const wxString& name, std::ostream& confirmed)
{
    auto& sizes = copy.Get<SubstrateSizeManager>();
    std::vector<SubstrateSizeData> all;
    sizes.GetSubstrateSizes(all);
    const auto size = std::ranges::find(all, name, &SubstrateSizeData::name);
    if (size != all.end() && sizes.DeleteSubstrateSize(*size) == 0)
        confirmed << "deleted\n";
}

const test::OtherProcessWork deleteSize("delete-size", [](test::OtherCopy& copy, std::ostream& confirmed) {
    DeleteNamed(copy, TheirSize, confirmed);
});

const test::OtherProcessWork deleteHanger("delete-hanger", [](test::OtherCopy& copy, std::ostream& confirmed) {
    DeleteNamed(copy, "Door Hanger", confirmed);
});

// Hands the stored dimensions back unchanged, so the name is the one thing that differs
// afterwards.
const test::OtherProcessWork renameSize("rename-size", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& sizes = copy.Get<SubstrateSizeManager>();
    std::vector<SubstrateSizeData> all;
    sizes.GetSubstrateSizes(all);
    const auto size = std::ranges::find(all, wxString("Poster Proof"), &SubstrateSizeData::name);
    if (size != all.end() && sizes.EditSubstrateSize(*size, "Poster Elsewhere", size->dimensions) == 0)
        confirmed << "renamed\n";
});

class SizesOfTheOtherCopy : public test::AppTest
{
protected:
    // Index i of the result is row i of the list; SelectedNames and SelectNamed rely on that to go
    // between names and rows.
    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (const SubstrateSizeData& size : m_view->Table()->GetSubstrateSizeList())
            names.push_back(size.name);
        return names;
    }

    std::vector<wxString> SelectedNames() const
    {
        const std::vector<wxString> names = Names();
        const std::vector<bool> rows = m_view->List()->GetSelection().selectedRows;
        std::vector<wxString> selected;
        // Both lengths bound the loop: rows past the end of the flags count as not selected, and
        // flags past the end of the table are ignored.
        for (size_t row = 0; row < rows.size() && row < names.size(); ++row)
        {
            if (rows[row])
                selected.push_back(names[row]);
        }
        return selected;
    }

    void SelectNamed(const wxString& name)
    {
        const std::vector<wxString> names = Names();
        const long row = std::ranges::find(names, name) - names.begin();
        // A name that is not found gives a row equal to the number of names, so this check stops
        // the helper before it selects a row that does not exist.
        ASSERT_LT(row, std::ssize(names));
        m_view->List()->SetSelection(CZqListSelection::Only(row));
        m_view->OnUIEvent(ZqListEvent_SelectionChanged, -1);
    }

    /// Deletes the selected size as the operator does, while the other copy does `work` as the question is
    /// open; then the message that contains `refusal`, if one is named, comes.
    void DeleteWhileTheOtherDoes(const char* work, const char* answer, const wxString& refusal = {})
    {
        // The expected dialogs have to be registered before the command goes out, because they
        // open while ProcessWindowEvent is still running. The callback puts the other copy's
        // change between the operator's choice and the delete itself.
        test::ExpectMessage("Do you want to delete the selected size catalog?", wxID_YES,
                            [&] { ASSERT_EQ(test::RunOtherProcess(Server().File(), work), answer); });
        if (!refusal.empty())
            test::ExpectMessage(refusal);
        wxCommandEvent event(wxEVT_MENU, SubstrateSizeView::DeleteId);
        m_view->ProcessWindowEvent(event);
        ASSERT_TRUE(test::DialogsAreDone());
    }

    // Null until the test stores the page that OpenPage returns; the helpers above use it
    // unchecked.
    SubstrateSizeView* m_view = nullptr;
};

// With n sizes the chosen one is in row n - 1, and the added size pushes it to row n. A page that
// kept the row number would now show another name as selected, which is why names are compared.
TEST_F(SizesOfTheOtherCopy, ASizeThatItAddsOrDeletesShowsOnThePageWhichKeepsItsSelection)
{
    Connect();
    m_view = &OpenPage<SubstrateSizeView>("Size Catalog");
    const long last = std::ssize(Names()) - 1;
    const wxString chosen = Names().at(last);
    m_view->List()->SetSelection(CZqListSelection::Only(last));
    m_view->OnUIEvent(ZqListEvent_SelectionChanged, -1);
    const size_t count = Names().size();

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "add-size"), "added\n");
    ASSERT_TRUE(test::WaitUntil([&] { return Names().size() == count + 1; }));
    EXPECT_THAT(Names(), Contains(TheirSize));
    EXPECT_THAT(SelectedNames(), ElementsAre(chosen));
    EXPECT_EQ(m_view->CountText(), wxString::Format(" (Total: %zu)", count + 1));
    test::Screenshot(&Window(), "size-catalog-after-the-other-copys-size");

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "delete-size"), "deleted\n");
    ASSERT_TRUE(test::WaitUntil([&] { return Names().size() == count; }));
    EXPECT_THAT(Names(), Not(Contains(TheirSize)));
    EXPECT_THAT(SelectedNames(), ElementsAre(chosen));
    EXPECT_TRUE(test::Messages().empty());
}

// A selection that was restored by name would be lost here, since no size is called "Poster Proof"
// any more.
TEST_F(SizesOfTheOtherCopy, ASizeThatItRenamesStaysSelected)
{
    Connect();
    m_view = &OpenPage<SubstrateSizeView>("Size Catalog");
    SelectNamed("Poster Proof");

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "rename-size"), "renamed\n");
    ASSERT_TRUE(
        test::WaitUntil([&] { return std::ranges::count(Names(), wxString("Poster Elsewhere")) == 1; }));
    EXPECT_THAT(SelectedNames(), ElementsAre("Poster Elsewhere"));
    EXPECT_TRUE(test::Messages().empty());
}

// A rename during the question does not stop the delete: the size goes under its new name and the
// count falls by one. A delete during the question brings the second message instead.
TEST_F(SizesOfTheOtherCopy, ASizeThatItRenamedIsDeletedAndOneThatItDeletedIsRefusedAsDeleted)
{
    Connect();
    m_view = &OpenPage<SubstrateSizeView>("Size Catalog");
    const size_t count = Names().size();
    SelectNamed("Poster Proof");
    DeleteWhileTheOtherDoes("rename-size", "renamed\n");
    ASSERT_TRUE(test::WaitUntil([&] { return Names().size() == count - 1; }));
    EXPECT_THAT(Names(), Not(Contains("Poster Elsewhere")));
    EXPECT_THAT(Names(), Not(Contains("Poster Proof")));
    // Counted before the second half, which brings up further messages.
    EXPECT_EQ(test::Messages().size(), 1u) << "the question alone";

    SelectNamed("Door Hanger");
    DeleteWhileTheOtherDoes("delete-hanger", "deleted\n",
                            "The size \"Door Hanger\" was deleted by another operator after you opened it.");
    ASSERT_TRUE(test::WaitUntil([&] { return !std::ranges::count(Names(), wxString("Door Hanger")); }));
}

} // namespace
