#include "Benchmark.h"
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/spotcolors/NamedColorFile.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"

#include <lcms2.h>

#include <cmath>

namespace
{

constexpr int Runs = 5;
constexpr double LinearLimit = 12;
constexpr int FindField = 217;
constexpr int NextButton = 215;
constexpr int FindGroupSize = 2500;
// A switch of the output profile takes some 25 ms, its repaint some 20 and one transform of its colours about one:
// each sample of them times enough runs to last this long, so that one pause of the machine weighs on a sample of
// one side as little as on one of the other's, and the samples are taken in turn.
constexpr double SampleMs = 120;
constexpr int SamplesInTurn = 7;

class SpotColors : public SpotColorsPage
{
protected:
    /// A group of `count` colours, made on the server in one go, shown on the page.
    void MakeGroup(const wxString& name, int count)
    {
        MakeGroups({name}, count);
        SelectGroup(name);
    }

    /// Groups of `count` colours each, made on the server in one go, with the page filled again.
    void MakeGroups(const std::vector<wxString>& names, int count)
    {
        const Json::Value colours = SpotDocuments::WriteColours(ColoursOf(count));
        ASSERT_TRUE(Server().ChangeElsewhere([&](Store& store) {
            Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
            for (const wxString& name : names)
            {
                Json::Value group;
                group["id"] = name.utf8_string();
                group["name"] = name.utf8_string();
                group["kind"] = SpotDocuments::Kind::Custom;
                group["count"] = count;
                document["groups"].append(group);
                store.Put(SpotDocuments::ColoursKey(false, name), colours);
            }
            store.Put(SpotDocuments::GroupsKey(false), document);
            return true;
        }));
        Manager().Initialize(nullptr, nullptr);
        View().OnLeaving();
        View().Populate();
        WaitForIdle();
    }

    /// Looks for a text that no group and no colour holds, from the first group around the whole list.
    double TimeToFindNothing()
    {
        SelectGroup(View().GetGroupList().GetItemText(0));
        ViewCommand(SpotColorsView::FindId);
        SpotColorsFindDlg* dialog = View().GetFindDialog();
        auto* field = dialog ? dynamic_cast<wxTextCtrl*>(dialog->FindWindow(FindField)) : nullptr;
        wxWindow* next = dialog ? dialog->FindWindow(NextButton) : nullptr;
        if (!field || !next)
        {
            ADD_FAILURE() << "The Find window has no field or no Next button.";
            return 0;
        }
        double time = bench::BestOf(Runs, [&] {
            field->SetValue("Nowhere at all");
            test::Click(*next);
        });
        EXPECT_NE(test::TextOf(dialog).find("was not found"), std::string::npos) << test::TextOf(dialog);
        return time;
    }

    static SpotDocuments::Colours ColoursOf(int count)
    {
        SpotDocuments::Colours colours;
        for (int i = 0; i < count; ++i)
        {
            const double hue = i * 0.7;
            colours.push_back(
                {wxString::Format("Colour %05d", i),
                 SpotDocuments::EncodeLab({30.0 + i % 60, 40 * std::cos(hue), 40 * std::sin(hue)}),
                 {},
                 std::nullopt});
        }
        return colours;
    }

    /// Converting the colours with one transform of the output profile, as the page's reference.
    double TimeOfOneTransform(int count)
    {
        const auto bytes =
            Server().Data().GetBlob(ProfileFileKey(View().GetCurrentSelectedOutputProfileID()));
        std::vector<cmsCIELab> lab(count);
        for (int i = 0; i < count; ++i)
            lab[i] = {30.0 + i % 60, 40 * std::cos(i * 0.7), 40 * std::sin(i * 0.7)};
        std::vector<unsigned char> inks(count * 8);
        const auto work = [&] {
            cmsHPROFILE profile =
                cmsOpenProfileFromMem(bytes->data(), static_cast<cmsUInt32Number>(bytes->size()));
            cmsHPROFILE labProfile = cmsCreateLab4Profile(nullptr);
            cmsHTRANSFORM transform = cmsCreateTransform(labProfile, TYPE_Lab_DBL, profile, TYPE_CMYK_8,
                                                         INTENT_RELATIVE_COLORIMETRIC, 0);
            cmsDoTransform(transform, lab.data(), inks.data(), count);
            cmsDeleteTransform(transform);
            cmsCloseProfile(labProfile);
            cmsCloseProfile(profile);
        };
        return bench::BestOfRepeated(SamplesInTurn, bench::RepeatsFor(SampleMs, work), work);
    }

    double TimeToRebuild()
    {
        return bench::BestOf(Runs, [&] {
            Swatches().RecreateList();
            test::Pump();
        });
    }

    double TimeToPaste(int count)
    {
        SelectSwatches({0});
        for (long row = 1; row < count; ++row)
            SwatchRows().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Command(wxID_COPY);
        return bench::BestOf(1, [&] { Command(wxID_PASTE); });
    }

    double TimeToDelete(int count)
    {
        test::ExpectMessage("delete the selected Spot Colors", wxID_YES);
        SelectSwatches({0});
        for (long row = 1; row < count; ++row)
            SwatchRows().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return bench::BestOf(1, [&] { Command(wxID_DELETE); });
    }

    /// Chooses the output profile and runs what that starts, up to the repainted page; without the test
    /// harness's waits between its looks for idleness, whose time is not the page's.
    void SwitchOutput(const wxString& name)
    {
        test::Choose(View().GetOutputProfileChoice(), name);
        do
            test::Pump();
        while (wxTheApp->HasPendingEvents());
        Window().Update();
    }
};

TEST_F(SpotColors, ShowingAndConvertingColours)
{
    Open();
    SelectGroup(SampleSpotGroup::Library);
    const wxString firstColorants = SwatchRows().GetItemText(0, 2);
    // The page's own share: what the switch costs beyond drawing the same page once more and converting its
    // colours once. The switches and the repaints take their samples in turn, so that the machine's load weighs
    // on both alike.
    const auto [switches, repainted] = bench::BestOfRepeatedInTurn(
        SamplesInTurn, SampleMs,
        [&] {
            SwitchOutput("Halvo Coated");
            SwitchOutput("Halvo Plain{default}");
        },
        [&] {
            View().Refresh();
            Window().Update();
        });
    const double shown = switches / 2;
    WaitForIdle();
    ChooseOutput("Halvo Coated");
    ASSERT_NE(SwatchRows().GetItemText(0, 2), firstColorants) << "the switch shows the other profile's values";
    const double transform = TimeOfOneTransform(SampleLibrarySize);
    bench::Report("2,500 colours shown after an output-profile switch, against the page repainted without one "
                  "and one transform",
                  shown, repainted + transform, 2);
    bench::Inform("2,500 colours shown after an output-profile switch, against one transform", shown, transform);

    MakeGroup("Small", 500);
    const double small = TimeToRebuild();
    MakeGroup("Large", 5000);
    const double large = TimeToRebuild();
    bench::Report("RecreateList of 5,000 colours, against 500", large, small, LinearLimit);
}

TEST_F(SpotColors, FindingNothing)
{
    Open();
    const auto names = [](const wxString& prefix, int count) {
        std::vector<wxString> list;
        for (int i = 0; i < count; ++i)
            list.push_back(wxString::Format("%s %02d", prefix, i));
        return list;
    };
    MakeGroups(names("Few", 4), FindGroupSize);
    const double few = TimeToFindNothing();
    MakeGroups(names("Many", 36), FindGroupSize);
    const double many = TimeToFindNothing();
    bench::Report("A find with no hit over 40 groups of 2,500 colours, against 4 groups", many, few, LinearLimit);
}

TEST_F(SpotColors, PastingAndDeletingMany)
{
    Open();
    MakeGroup("Many", 1000);
    const double few = TimeToPaste(100);
    const double many = TimeToPaste(1000);
    bench::Report("Pasting 1,000 colours, against 100", many, few, LinearLimit);

    const double deleteFew = TimeToDelete(100);
    const double deleteMany = TimeToDelete(1000);
    bench::Report("Deleting 1,000 selected colours, against 100", deleteMany, deleteFew, LinearLimit);
}

TEST_F(SpotColors, NamedColourFiles)
{
    Open();
    SelectGroup(SampleSpotGroup::Library);
    const wxString folder = test::Home().string();
    const wxString group = Manager().GetProfileIdFromName(SampleSpotGroup::Library);
    const double ours = bench::BestOf(Runs, [&] {
        Manager().ExportProfile(enumProfileType::SpotColorGroup, group, folder, "library.icc");
        wxString id;
        Manager().ImportProfile(enumProfileType::SpotColorGroup, wxString::Format("Imported %p", (void*)&id),
                                "library.icc", folder + "/library.icc", -1, id);
    });
    const SpotDocuments::Colours colours = ColoursOf(SampleLibrarySize);
    const std::vector<SpotDocuments::Inks> inks(colours.size());
    const double reference = bench::BestOf(Runs, [&] {
        const auto bytes = NamedColorFile::Write("Library", colours, inks, 4);
        NamedColorFile::Read(*bytes);
    });
    bench::Report("Export and import of 2,500 named colours, against Little CMS alone", ours, reference, 2);
}

} // namespace
