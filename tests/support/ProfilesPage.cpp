/*
 * Drives the Profiles page as an operator would and compares what it shows with the server's
 * store. Actions go through clicks, menu events and expected file dialogs, and mostly wait for
 * idle so that the next step sees their result. Profiles are found by description: Locate() turns
 * one into a group and a row, on which selecting and reading cells build. On the server's side, a
 * catalog made afresh from the server's data is the measure for the lists, and changes by another
 * client go through the manager.
 */
#include "support/ProfilesPage.h"

#include "controls/CollapseButton.h"
#include "controls/DCToolBar.h"

#include <orvane/framework/Files.h>

namespace
{

wxString Joined(const wxArrayString& names, const wxString& separator)
{
    wxString text;
    // The separator is left out while the text is still empty, so "A" and "B" with " / " give "A /
    // B", and no names give an empty text.
    for (const wxString& name : names)
        text << (text.empty() ? wxString() : separator) << name;
    return text;
}

/// Nothing for a column whose text the store does not settle.
std::optional<wxString> StoredCell(const ProfileCatalog& catalog, const ProfileEntry& entry,
                                   const wxString& title)
{
    // An id that the catalog does not know counts as unassigned.
    const auto nameOf = [&](const wxString& id) {
        return catalog.Find(id) ? catalog.Find(id)->GetDisplayName() : wxString("Unassigned");
    };
    const std::map<wxString, wxString> cells{{"Description", entry.GetDisplayName()},
                                             {"Label in Driver", entry.labelInDriver},
                                             {"Calibration", Joined(entry.calibrations, " / ")},
                                             {"Media type", Joined(entry.mediaTypes, ", ")},
                                             {"Source Profile", nameOf(entry.deviceLinkSourceId)},
                                             {"Output Profile", nameOf(entry.deviceLinkOutputId)},
                                             {"Press color mode", ProfileEntry(entry).PressColorMode()}};
    // Nothing here means "do not compare": ExpectListsShowServer() then puts the shown text in its
    // place.
    return cells.contains(title) ? std::optional(cells.at(title)) : std::nullopt;
}

int StoredIcon(const ProfileEntry& entry)
{
    // Locked and default gives 2, locked alone 0, default alone 1, and neither gives -1, which is
    // no image.
    return entry.IsLocked() ? (entry.isDefault ? 2 : 0) : (entry.isDefault ? 1 : -1);
}

} // namespace

namespace test
{

void ProfilesPageTest::Open(const wxString& server)
{
    Connect(server);
    OpenPage<ProfilesView>("Profiles");
}

void ProfilesPageTest::RestartAndOpen()
{
    // Copied before the restart, as the name is needed afterwards to connect again.
    const wxString server = Server().Name();
    Restart();
    Open(server);
}

ProfilesView& ProfilesPageTest::View()
{
    return Find<ProfilesView>(&Window());
}

void ProfilesPageTest::OpenGroup(Kind kind)
{
    for (const stProfileScrollItem& group : Lists().GetGroups())
    {
        // Only closed groups are clicked, so asking for a group that is already open changes
        // nothing.
        if (group.kind == kind && !group.open)
            Click(Find<HyperBitmap>(group.button));
    }
    WaitForIdle();
}

// Searches the groups in their order on the page and gives the first match, so of two profiles
// with the same description the earlier one is found. The row is the position within that group's
// list.
std::pair<enumProfileType, long> ProfilesPageTest::Locate(const wxString& profile)
{
    for (const stProfileScrollItem& group : Lists().GetGroups())
    {
        const Texts names = Names(group.kind);
        if (const auto found = std::ranges::find(names, profile); found != names.end())
            return {group.kind, found - names.begin()};
    }
    throw std::runtime_error("Not listed: " + profile.utf8_string());
}

void ProfilesPageTest::Select(const Texts& profiles)
{
    for (const wxString& profile : profiles)
    {
        const auto [kind, row] = Locate(profile);
        // The row has to be on display before it can be measured and clicked.
        OpenGroup(kind);
        wxRect rect;
        List(kind).GetItemRect(row, rect);
        // The height is worked out from the row number: row 3 with rows 20 high is clicked at 3 *
        // 20 + 10 = 70. The modifier depends on the position in `profiles`, compared by address,
        // so a name given twice is clicked with Ctrl the second time.
        ClickAt(*List(kind).GetRowWindow(), {rect.x + 40, int(row) * rect.height + rect.height / 2},
                &profile == &profiles.front() ? wxMOD_NONE : wxMOD_CONTROL);
        WaitForIdle();
    }
}

void ProfilesPageTest::Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    View().ProcessWindowEvent(event);
    WaitForIdle();
}

void ProfilesPageTest::Import(Kind kind, const std::vector<std::filesystem::path>& files,
                              const std::function<void()>& then)
{
    const std::vector<ImportCommand> commands = ImportCommandsFor(*Manager().GetProfileTypes());
    // The dialogs are expected first, because Command() below returns only once the menu command
    // has run. `then` comes after the file dialog to keep the expectations in the order of
    // appearance.
    ExpectFileDialog(files);
    if (then)
        then();
    // Menu ids follow the order of the import commands, so the third command has FirstImportId +
    // 2.
    Command(ProfilesView::FirstImportId +
            (std::ranges::find(commands, kind, &ImportCommand::kind) - commands.begin()));
}

ProfilesPageTest::Texts ProfilesPageTest::ColumnTitles(Kind kind)
{
    Texts titles;
    wxListItem column;
    for (int index = 0; index < List(kind).GetColumnCount(); ++index)
    {
        List(kind).GetColumn(index, column);
        titles.push_back(column.GetText());
    }
    return titles;
}

ProfilesPageTest::Texts ProfilesPageTest::Names(Kind kind)
{
    const Texts titles = ColumnTitles(kind);
    const ProfilesListCtrl& list = List(kind);
    Texts names;
    // The column is looked up by its title, so the names are right wherever the description column
    // stands.
    for (long row = 0; row < list.GetItemCount(); ++row)
        names.push_back(list.GetItemText(row, std::ranges::find(titles, "Description") - titles.begin()));
    return names;
}

ProfilesPageTest::Texts ProfilesPageTest::Selected()
{
    Texts names;
    for (const ListedProfile& profile : Lists().GetSelectedProfiles())
        names.push_back(profile.record->GetDisplayName());
    return names;
}

wxString ProfilesPageTest::Cell(const wxString& profile, const wxString& columnTitle)
{
    const auto [kind, row] = Locate(profile);
    const Texts titles = ColumnTitles(kind);
    return List(kind).GetItemText(row, std::ranges::find(titles, columnTitle) - titles.begin());
}

bool ProfilesPageTest::IsToolEnabled(int id)
{
    // Asks for the tool's own state, which a disabled parent does not alter.
    return Find<DCToolBar>(&View()).FindWindow(id)->IsThisEnabled();
}

void ProfilesPageTest::ExpectListsShowServer()
{
    WaitForIdle();
    // Taken after the page has come to rest, and used for all the groups, so that they are held
    // against one state of the store.
    const ProfileCatalog catalog = Catalog();
    for (const stProfileScrollItem& group : Lists().GetGroups())
    {
        const Texts titles = ColumnTitles(group.kind);
        long row = 0;
        for (const ProfileEntry& entry : catalog.Entries())
        {
            // Rows are expected in the store's order, counted within each group: entries of types
            // A, B, A belong in rows 0 and 1 of A's list and row 0 of B's.
            if (entry.type != group.kind)
                continue;
            SCOPED_TRACE(entry.description.utf8_string());
            // Ends the check here when the list is too short, so that no row beyond its end is
            // read.
            ASSERT_LT(row, group.list->GetItemCount());
            wxListItem first;
            first.SetId(row);
            group.list->GetItem(first);
            EXPECT_EQ(first.GetImage(), StoredIcon(entry));
            for (size_t column = 0; column < titles.size(); ++column)
            {
                const wxString shown = group.list->GetItemText(row, column);
                // A column that the store does not settle is compared with itself and passes.
                EXPECT_EQ(shown, StoredCell(catalog, entry, titles[column]).value_or(shown));
            }
            ++row;
        }
        // The loop finds missing rows; this finds surplus ones.
        EXPECT_EQ(group.list->GetItemCount(), row) << group.title;
    }

    const wxString total = wxString::Format(" (Total:%zu)", catalog.Entries().size());
    EXPECT_THAT(FindAll<DCToolButton>(&View()),
                testing::Contains(testing::Property(&DCToolButton::GetText, total)));
}

ProfileEntry ProfilesPageTest::Held(const wxString& profile)
{
    // Kept in a variable so that it outlives the pointer found in it; the entry is handed out as a
    // copy.
    ProfileCatalog catalog = Catalog();
    if (const ProfileEntry* entry = catalog.FindByDescription(profile))
        return *entry;
    throw std::runtime_error("Not on the server: " + profile.utf8_string());
}

stProfile* ProfilesPageTest::Record(const wxString& profile)
{
    // The store gives the type and id by which the manager finds its own record.
    const ProfileEntry entry = Held(profile);
    return Manager().GetProfileFromID(entry.type, entry.id);
}

void ProfilesPageTest::Elsewhere(const std::function<void(ProfileCatalog&)>& change)
{
    EXPECT_TRUE(Manager().ChangeElsewhere([&](ProfileCatalog& catalog) {
        change(catalog);
        return true;
    }));
    WaitForIdle();
}

std::filesystem::path ProfilesPageTest::WriteProfile(const std::string& fileName, const ProfileRecipe& recipe)
{
    const std::filesystem::path path = Home() / fileName;
    EXPECT_TRUE(WriteWholeFile(path, GenerateProfile(recipe)));
    return path;
}

} // namespace test
