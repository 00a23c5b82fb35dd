// Whatever fails, at whichever step: nothing is lost, and the lists show what the server holds.

#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "support/ProfilesPage.h"

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

namespace
{

using namespace SampleProfile;

constexpr auto Old = "Old";
constexpr auto OldLink = "Old Link";
constexpr auto Other = "Other";
constexpr auto Label = "Output-5";
constexpr auto Calibration = "Textured";
constexpr auto Media = "Silk 90 gsm";

/// Agrees to everything without showing it, types `description` where one is asked for, picks `label` in the
/// settings, and counts errors.
class Operator : public wxModalDialogHook
{
public:
    Operator(wxString description, wxString label)
        : m_description(std::move(description)), m_label(std::move(label))
    {
        Register();
    }

    int errors = 0;

private:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxFileDialog*>(dialog))
            return wxID_NONE;
        if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            errors += (box->GetMessageDialogStyle() & wxICON_ERROR) != 0;
            return box->GetMessageDialogStyle() & wxYES ? wxID_YES : wxID_OK;
        }
        if (errors > 0)
            return wxID_CANCEL;

        const bool settings = dynamic_cast<ProfileSettingsDialog*>(dialog) != nullptr;
        if (!m_description.empty() && (settings || dynamic_cast<SaveLockedProfileDlg*>(dialog)))
            test::Find<wxTextCtrl>(dialog).SetValue(m_description);
        if (!m_label.empty() && settings)
            test::Find<wxChoice>(dialog).SetStringSelection(m_label);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

    const wxString m_description;
    const wxString m_label;
};

enum class Flow
{
    Import,
    Replace,
    ReplaceVersion4,
    ReplaceLink,
    SaveCopy,
    Overwrite,
    Rename,
    RenameTakingLabel,
    Delete
};

/// A work flow, and whether the line stays dead from the failing call on.
using Case = std::tuple<Flow, bool>;

class ProfileFaults : public test::ProfilesPageTest, public testing::WithParamInterface<Case>
{
protected:
    bool Is(std::initializer_list<Flow> flows) const { return std::ranges::count(flows, m_flow) > 0; }
    bool Renames() const { return Is({Flow::Rename, Flow::RenameTakingLabel}); }

    /// The samples, another profile, and an old one that has all there is to lose.
    void SetTheScene()
    {
        Elsewhere([&](ProfileCatalog& catalog) {
            while (catalog.Entries().size() > m_sampleCount)
                catalog.Delete(catalog.Entries().back());
            catalog.SetDefault(*catalog.FindByDescription(Plain));
            catalog.Import(Kind::Output, Other, GenerateProfile({.description = Other}));

            ProfileEntry& old = *catalog.Import(Kind::Output, Old, GenerateProfile({.description = Old}));
            catalog.SetDefault(old);
            catalog.SetLabel(old, Label);
            catalog.SetMediaTypes(old, wxSplit(Media, '|'));
            catalog.SetCalibrations(old, wxSplit(wxString(Calibration) + "|200 Line", '|'));

            ProfileEntry& link = *catalog.Import(Kind::DeviceLink, OldLink, GenerateProfile(m_link));
            catalog.Link(link, LinkSide::Source, Newsprint);
            catalog.Link(link, LinkSide::Output, Old);
        });
        Select({Renames() ? Other : Old});
    }

    /// Whether the work flow claims to have saved; true for those that claim nothing.
    bool Run()
    {
        if (Is({Flow::SaveCopy, Flow::Overwrite}))
        {
            stProfile* saved = nullptr;
            const DataSet set = DataSet::Standard({0.9f, 0.9f, 0.8f});
            return Lists().SaveColorEditor(Record(Plain), set.Get(), &saved) == ProfilesScrollPanel::Saved &&
                   Server().Data().GetBlob(ProfileDataSetKey(saved->id)) == BlobOf(set.Get());
        }

        if (m_flow == Flow::ReplaceLink)
            Import(Kind::DeviceLink, {WriteProfile("a.icc", m_link)});
        else if (m_flow == Flow::ReplaceVersion4)
            Import(Kind::Output,
                   {WriteProfile("a.icc", {.descriptions = {{"de_DE", "Alt"}, {"en_US", Old}}})});
        else if (Is({Flow::Import, Flow::Replace}))
            Import(Kind::Output,
                   {WriteProfile("a.icc", {.description = m_flow == Flow::Import ? "New" : Old})});
        else
            Command(Renames() ? ProfilesView::SettingsId : ProfilesView::DeleteId);
        return true;
    }

    void ExpectNothingLost(const ProfileEntry& before)
    {
        const ProfileCatalog catalog = Catalog();
        const auto any = [&](auto holds) { return std::ranges::any_of(catalog.Entries(), holds); };
        const ProfileEntry* old = catalog.Find(before.id);
        const bool inherits = Is({Flow::Replace, Flow::ReplaceVersion4});
        EXPECT_TRUE(
            any([](ProfileEntry each) { return each.isDefault && each.GetColorants() == ProcessColorants; }));
        if (!old && m_flow == Flow::Delete)
            return;

        EXPECT_GE(catalog.Entries().size(), m_sampleCount + (Renames() ? 2 : 3));
        EXPECT_TRUE(any([](const auto& each) { return each.labelInDriver == Label; }) ||
                    (!old && m_flow == Flow::Rename));
        EXPECT_TRUE(Contains(catalog.Options().calibrationSets.front().calibrations, Calibration));
        if (old || inherits)
        {
            EXPECT_TRUE(any([](const auto& each) { return each.calibration == Calibration; }));
            EXPECT_TRUE(any([&](const auto& link) {
                return link.deviceLinkSourceId == Held(Newsprint).id && catalog.Find(link.deviceLinkOutputId);
            }));
            EXPECT_TRUE(any([](const auto& each) { return Contains(each.mediaTypes, Media); }));
        }
    }

    /// A replacement that was refused, on a line that still works, has been taken back.
    void ExpectOldAsBefore(const ProfileEntry& before)
    {
        const ProfileEntry old = Held(Old);
        EXPECT_TRUE(old.isDefault);
        EXPECT_EQ(old.labelInDriver, before.labelInDriver);
        EXPECT_EQ(old.mediaTypes, before.mediaTypes);
        EXPECT_EQ(Cell(OldLink, "Output Profile"), Old);
        EXPECT_FALSE(m_flow == Flow::Overwrite && Holds("Old Copy 1"));
    }

    const Flow m_flow = std::get<Flow>(GetParam());
    const bool m_lineStaysDead = std::get<bool>(GetParam());
    const ProfileRecipe m_link{.device = ProfileRecipe::CmykLink, .description = OldLink};
    size_t m_sampleCount = 0;
};

TEST_P(ProfileFaults, EachCallFailsInTurn)
{
    Open();
    m_sampleCount = Catalog().Entries().size();
    Faults& faults = Server().GetFaults();
    for (int step = 0; !HasFailure(); ++step)
    {
        SetTheScene();
        const ProfileEntry before = Held(Old);
        Operator user(Renames() || m_flow == Flow::Overwrite ? Old : "",
                      m_flow == Flow::RenameTakingLabel ? Label : "");
        faults.TakeChangeLog();
        m_lineStaysDead ? faults.RefuseAllChanges(step) : faults.RefuseNextChange(step);
        const bool saved = Run();
        const std::vector<std::string> calls = faults.TakeChangeLog();
        faults.Clear();

        const bool failed = step < std::ssize(calls);
        SCOPED_TRACE(failed ? calls[step] : "no failure");
        ExpectListsShowServer();
        ExpectNothingLost(before);
        EXPECT_TRUE(saved || user.errors > 0);

        const bool oldIsThere = Catalog().Find(before.id) != nullptr;
        if (oldIsThere && Is({Flow::Replace, Flow::ReplaceVersion4, Flow::Overwrite, Flow::Delete}))
        {
            EXPECT_GT(user.errors, 0);
            if (!m_lineStaysDead && m_flow != Flow::Delete)
                ExpectOldAsBefore(before);
        }
        if (!failed)
        {
            EXPECT_GT(step, 0);
            EXPECT_EQ(user.errors, 0);
            break;
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    constexpr const char* Flows[] = {"Import",    "Replace", "ReplaceVersion4",   "ReplaceLink", "SaveCopy",
                                     "Overwrite", "Rename",  "RenameTakingLabel", "Delete"};
    return Flows[int(std::get<Flow>(info.param))] +
           std::string(std::get<bool>(info.param) ? "CutOff" : "Refused");
}

INSTANTIATE_TEST_SUITE_P(, ProfileFaults,
                         testing::Combine(testing::Values(Flow::Import, Flow::Replace, Flow::ReplaceVersion4,
                                                          Flow::ReplaceLink, Flow::SaveCopy, Flow::Overwrite,
                                                          Flow::Rename, Flow::RenameTakingLabel,
                                                          Flow::Delete),
                                          testing::Bool()),
                         NameOf);

} // namespace
