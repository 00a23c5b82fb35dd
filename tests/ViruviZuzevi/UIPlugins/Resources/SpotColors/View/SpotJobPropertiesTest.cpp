/*
 * Drives the Spot Colors page against a server with job properties switched on, and follows the
 * output profile and paper picked in the job-properties window to the bar, the listed colours and
 * the print job. A test calls Open first, then scripts the modal window through EditProperties or
 * ChooseInWindow. Colours are never written out as numbers: the bytes behind the page's swatches
 * are compared with those the manager returns for a profile ID. The later tests cover refused
 * choices, a paper line too long for the bar, a lost connection and a deleted profile.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Print/MeasPrintStatusDlg.h"
#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"
#include "UIPlugins/Resources/SpotColors/View/JobPropertiesBar.h"
#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/appdata/PreferencesManager.h>

using namespace testing;

namespace
{

constexpr auto House = SampleSpotGroup::House;
constexpr auto Plain = "Halvo Plain"; ///< the server's default output profile
constexpr auto Coated = "Halvo Coated";
// Choosing this one takes the substitute groups off the page, unlike the two above.
constexpr auto SixColors = "Extended Gamut";

/// The Spot Colors page of a server whose output profile and paper come from job properties.
class SpotJobPropertiesPage : public SpotColorsPage
{
protected:
    // The capabilities are set after connecting but before the page is built. `prepare` runs after
    // them, so a test can add to them or override them. The page is left on the House group, which
    // ServerHolds depends on.
    void Open(const std::function<void(HalvoServer&)>& prepare = {})
    {
        Connect();
        Server().SetCapability(SpotCapability::JobProperties, true);
        // A press queue would choose the paper itself.
        Server().SetCapability("PressQueue", false);
        if (prepare)
            prepare(Server());
        OpenPage<SpotColorsView>("Spot Colors");
        SelectGroup(House);
    }

    JobPropertiesBar& Bar() { return View().GetJobPropertiesBar(); }
    // Empty while the line is shown whole; the full text once it has been shortened.
    wxString PaperLineTip() { return wxWindow::FindWindowByName("Paper line", &Bar())->GetToolTipText(); }

    // The controls are found by job-property key, such as "InputSlot", not by their label. An
    // unknown key throws, because callers use the reference at once.
    static wxWindow& Field(wxDialog& properties, const wxString& key)
    {
        wxWindow* field = wxWindow::FindWindowByName(key, &properties);
        if (!field)
            throw std::runtime_error("no field " + key.utf8_string());
        return *field;
    }

    /// Presses Properties and runs `script` in the job-properties window, which the script ends.
    void EditProperties(const std::function<void(wxDialog&)>& script)
    {
        // The script has to be registered before the click: the window is modal, so the click does
        // not return until the script has ended it.
        test::ExpectDialog([&](wxDialog& properties) { script(properties); });
        test::Click(&Bar(), "Properties");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(test::DialogsAreDone());
        WaitForIdle();
    }
    // Each pair is a property key and the text of the entry to pick, applied in the order given,
    // before one OK for all of them.
    void ChooseInWindow(std::initializer_list<std::pair<const char*, const char*>> choices)
    {
        EditProperties([&](wxDialog& properties) {
            for (const auto& [key, text] : choices)
                test::Choose(Field(properties, key), text);
            test::Screenshot(&properties, "spot-job-properties");
            test::Click(&properties, "OK");
        });
    }

    // Names and IDs come back as parallel arrays, so a name's position is also that of its ID. A
    // name that is not listed gives an empty string.
    wxString OutputId(const wxString& name)
    {
        wxArrayString names, ids;
        Manager().GetProfiles(enumProfileType::Output, names, ids);
        const int index = names.Index(name);
        return index == wxNOT_FOUND ? wxString() : ids[index];
    }

    /// The colorants of each listed colour.
    using Colorants = std::vector<std::array<unsigned char, 8>>;
    Colorants Listed()
    {
        Colorants colorants;
        for (const auto& swatch : Swatches().Swatches())
        {
            // The four `cmyk` bytes take positions 0 to 3 and the four `extra` ones 4 to 7.
            // ServerHolds uses the same layout, so the two results compare directly, swatch order
            // included.
            auto& bytes = colorants.emplace_back();
            std::copy_n(swatch->cmyk, 4, bytes.begin());
            std::copy_n(swatch->extra, 4, bytes.begin() + 4);
        }
        return colorants;
    }
    /// The same as the server converts them for an output profile.
    Colorants ServerHolds(const wxString& outputId)
    {
        SpotColorsManager::SwatchList list;
        // The group is fixed to House, so the result matches Listed only while that group is
        // selected on the page.
        Manager().GetAllColorSwatches(outputId, Manager().GetProfileIdFromName(House), list);
        Colorants colorants;
        for (const stSwatch* swatch : list)
        {
            auto& bytes = colorants.emplace_back();
            std::copy_n(swatch->cmyk, 4, bytes.begin());
            std::copy_n(swatch->extra, 4, bytes.begin() + 4);
        }
        // The bytes were copied above, so the returned value does not depend on the released
        // swatches.
        Manager().ReleaseAllColorSwatches(list);
        return colorants;
    }

    // Changes one field in a copy of the current preferences, so the other settings stay as they
    // are.
    static void SetUnit(const wxString& unit)
    {
        Preferences preferences = CurrentPreferences();
        preferences.measurementUnit = unit;
        ASSERT_TRUE(PreferencesManager::GetInstance()->SetCurrentPreferences(preferences));
    }
};

TEST_F(SpotJobPropertiesPage, TheChosenTraySizeAndOutputProfileReachThePaperLineTheColoursAndThePrint)
{
    Open();
    EXPECT_TRUE(Bar().IsShownOnScreen());
    EXPECT_FALSE(View().GetOutputProfileChoice().IsShownOnScreen());
    EXPECT_EQ(Bar().GetOutputProfile(), Plain);
    EXPECT_EQ(Bar().GetPaperLine(), "Automatic; Plain; 80 gsm; A4");
    EXPECT_EQ(View().GetCurrentSelectedOutputProfileID(), OutputId(Plain));
    // Kept for the comparison after the change: without it, a page that never converted anything
    // again could pass if both profiles gave the same bytes.
    const Colorants before = Listed();
    ASSERT_EQ(before, ServerHolds(OutputId(Plain)));
    test::Screenshot(&View(), "spot-colors-job-properties");

    ChooseInWindow({{"InputSlot", "Tray 2"},
                    {"ZqMediaWeight", "160 gsm"},
                    {"PageSize", "A3"},
                    {"ZqOutProfile", Coated}});
    EXPECT_EQ(Bar().GetOutputProfile(), Coated);
    // Three of the four parts change; "Plain" stays because the media type was not among the
    // choices.
    EXPECT_EQ(Bar().GetPaperLine(), "Tray 2; Plain; 160 gsm; A3");
    EXPECT_EQ(View().GetCurrentSelectedOutputProfileID(), OutputId(Coated));
    EXPECT_EQ(Listed(), ServerHolds(OutputId(Coated)));
    EXPECT_NE(Listed(), before) << "the colours are converted through the chosen profile";

    // The print goes out with what was chosen, and its dialog names the paper.
    test::ExpectDialog<SpotColorsPrintDialog>([](SpotColorsPrintDialog& dialog) {
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr("Tray 2; Plain; 160 gsm; A3"));
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr(Coated));
        dialog.EndModal(wxID_OK);
    });
    // The print is followed until the server has printed it.
    test::ExpectPassingDialog();
    test::ExpectDialog<MeasPrintStatusDlg>([](MeasPrintStatusDlg& dialog) { dialog.EndModal(wxID_OK); });
    // The dialogs expected above open while this command is handled, which is why they are all
    // registered first.
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());
    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const Json::Value& job = jobs.back().details;
    // The profile is expected twice in the job: by its ID here and by its name among the job
    // properties. The tray is sent as the value "Tray2", not as the text "Tray 2" shown in the
    // window.
    EXPECT_EQ(job["outputProfile"].asString(), OutputId(Coated).utf8_string());
    EXPECT_EQ(job["jobProperties"]["InputSlot"].asString(), "Tray2");
    EXPECT_EQ(job["jobProperties"]["PageSize"].asString(), "A3");
    EXPECT_EQ(job["jobProperties"]["ZqOutProfile"].asString(), Coated);

    // The window opens again on the settings returned last; leaving the page forgets them.
    EditProperties([](wxDialog& properties) {
        EXPECT_EQ(dynamic_cast<wxChoice&>(Field(properties, "InputSlot")).GetStringSelection(), "Tray 2");
        test::Click(&properties, "Cancel");
    });
    OpenPage("General Info");
    OpenPage<SpotColorsView>("Spot Colors");
    EXPECT_EQ(Bar().GetOutputProfile(), Plain);
    EXPECT_EQ(Bar().GetPaperLine(), "Automatic; Plain; 80 gsm; A4");
    EditProperties([](wxDialog& properties) {
        // Checked in the window as well as on the bar, so that the settings themselves are known
        // to be forgotten and not just the text.
        EXPECT_EQ(dynamic_cast<wxChoice&>(Field(properties, "InputSlot")).GetStringSelection(), "Automatic");
        test::Click(&properties, "Cancel");
    });
}

TEST_F(SpotJobPropertiesPage, CancelAndAProfileThatThePageDoesNotOfferLeaveTheOutputProfileAsItWas)
{
    Open();
    EditProperties([](wxDialog& properties) {
        test::Choose(Field(properties, "InputSlot"), "Tray 3");
        test::Choose(Field(properties, "ZqOutProfile"), Coated);
        test::Click(&properties, "Cancel");
    });
    EXPECT_EQ(Bar().GetPaperLine(), "Automatic; Plain; 80 gsm; A4");
    EXPECT_EQ(View().GetCurrentSelectedOutputProfileID(), OutputId(Plain));

    // "Halvo Gloss" is a job's profile, but no output profile that spot colours are converted through.
    ChooseInWindow({{"InputSlot", "Tray 1"}, {"ZqOutProfile", "Halvo Gloss"}});
    // Only the profile is turned down; the tray picked with the same OK is still taken.
    EXPECT_EQ(Bar().GetPaperLine(), "Tray 1; Plain; 80 gsm; A4");
    EXPECT_EQ(Bar().GetOutputProfile(), Plain);
    EXPECT_EQ(View().GetCurrentSelectedOutputProfileID(), OutputId(Plain));
    // The refused profile does not stay behind in the job properties, so they agree with the
    // colours listed.
    EXPECT_EQ(View().GetJobProperties().at("ZqOutProfile").value, OutputId(Plain));
    EXPECT_EQ(Listed(), ServerHolds(OutputId(Plain)));
}

TEST_F(SpotJobPropertiesPage, AProfileOfMoreColorantsHidesTheSubstituteGroupsAndKeepsTheGroupSelected)
{
    Open([](HalvoServer& server) { server.SetCapability(SpotCapability::Substitutes, true); });
    EXPECT_THAT(Groups(), Contains(SampleSpotGroup::Substitutes));

    ChooseInWindow({{"ZqOutProfile", SixColors}});
    EXPECT_THAT(Groups(), Not(Contains(SampleSpotGroup::Substitutes)));
    // GetNextItem gives -1 when nothing is selected, hence the check before the row is read. The
    // group is compared by name because its row may move when other groups disappear.
    const long row = View().GetGroupList().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(row, 0);
    EXPECT_EQ(View().GetGroupList().GetItemText(row), House);
    EXPECT_EQ(Listed(), ServerHolds(OutputId(SixColors)));

    ChooseInWindow({{"ZqOutProfile", Plain}});
    EXPECT_THAT(Groups(), Contains(SampleSpotGroup::Substitutes));
    EXPECT_EQ(Listed(), ServerHolds(OutputId(Plain)));
}

TEST_F(SpotJobPropertiesPage, ACustomSizeFollowsThePreferredUnitAndALongLineIsShortenedWithItsTooltip)
{
    Open([](HalvoServer& server) {
        ASSERT_TRUE(server.Edit("spotJobProperties", [](Json::Value& table) {
            table["CustomPrintSize"] = "True";
            // The size is in points, 72 to the inch: 612 / 72 * 25.4 = 215.9 mm and 792 / 72 *
            // 25.4 = 279.4 mm, as in the line expected below.
            table["CustomPageSize"] = "612 792";
            table["ZqPCName"] = "Heavy Gloss Coated From The Paper Catalogue Of The Print Shop";
        }));
    });
    SetUnit("Millimeters");
    // The page is already open with its texts made, so this request is what has them made again in
    // the new unit.
    NewRequest().SendRequest("DC_SetPreferences", "1");
    WaitForIdle();
    const wxString line =
        "Automatic: Heavy Gloss Coated From The Paper Catalogue Of The Print Shop(Plain; 80 gsm; "
        "215.9 x 279.4 mm)";
    EXPECT_EQ(Bar().GetPaperLine(), line);

    Window().SetSize(Window().FromDIP(wxSize(700, 600)));
    // GetPaperLine keeps the whole text while GetShownPaperLine gives what fits. The layout
    // follows the resize during event handling, so the shortened text is waited for.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Bar().GetShownPaperLine() != line;
    }));
    EXPECT_TRUE(Bar().GetShownPaperLine().StartsWith("Automatic: Heavy"));
    EXPECT_EQ(PaperLineTip(), line);
    test::Screenshot(&View(), "spot-colors-paper-line-short");
    // The print dialog names the whole paper, on as many lines as it needs.
    test::ExpectDialog<SpotColorsPrintDialog>([&](SpotColorsPrintDialog& dialog) {
        wxString shown = dialog.GetPaperSourceText();
        // The dialog breaks the text at spaces, so putting a space back for each line break
        // restores the original line.
        shown.Replace("\n", " ");
        EXPECT_EQ(shown, line);
        test::Screenshot(&dialog, "spot-print-long-paper-line");
        // Cancelled, so no job is sent and no status dialog has to be expected.
        dialog.EndModal(wxID_CANCEL);
    });
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());

    Window().SetSize(Window().FromDIP(wxSize(1600, 700)));
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Bar().GetShownPaperLine() == line;
    }));
    EXPECT_EQ(PaperLineTip(), "");
    SetUnit("Inches");
}

TEST_F(SpotJobPropertiesPage, AServerThatGoesUnderTheWindowClosesTheApplication)
{
    Open();
    // A weak reference turns null when the window is destroyed, so the test can watch for that
    // without holding a dangling pointer.
    const wxWeakRef<wxWindow> window(&Window());
    EditProperties([&](wxDialog& properties) {
        test::Choose(Field(properties, "ZqOutProfile"), Coated);
        // The connection goes while the modal window is still open, so its OK has to be handled
        // without a server.
        DropConnection();
        test::Click(&properties, "OK");
    });
    EXPECT_TRUE(test::WaitUntil([&] { return !window; }));
}

TEST_F(SpotJobPropertiesPage, WhenTheProfileInUseIsDeletedOnTheServerTheFirstOneServes)
{
    Open([](HalvoServer& server) {
        ASSERT_TRUE(server.Change("AddProfile", [](Store& store) { return AddSevenColorOutput(store); }));
    });
    ChooseInWindow({{"ZqOutProfile", SampleSevenColorOutput}});
    ASSERT_EQ(Bar().GetOutputProfile(), SampleSevenColorOutput);
    EXPECT_EQ(Listed(), ServerHolds(OutputId(SampleSevenColorOutput)));
    // Looked up before the deletion, since afterwards the name would give only an empty ID.
    const wxString added = OutputId(SampleSevenColorOutput);
    ASSERT_TRUE(Server().Change("DeleteProfile", [&](Store& store) {
        return ProfileCatalog::Edit(store,
                                    [&](ProfileCatalog& catalog) {
                                        ProfileEntry* entry = catalog.Find(enumProfileType::Output, added);
                                        // If the entry is not found, this gives false instead of
                                        // dereferencing null, and the assertion stops the test.
                                        return entry && catalog.Delete(*entry);
                                    })
            .has_value();
    }));
    // The test sends the page no command here; it only lets events run until the page has noticed
    // the deletion.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return Bar().GetOutputProfile() != SampleSevenColorOutput;
    }));
    // Read again after the deletion, so the first entry is the first of the profiles that remain.
    wxArrayString names, ids;
    Manager().GetProfiles(enumProfileType::Output, names, ids);
    EXPECT_EQ(Bar().GetOutputProfile(), names[0]);
    EXPECT_EQ(View().GetCurrentSelectedOutputProfileID(), ids[0]);
    EXPECT_EQ(Listed(), ServerHolds(ids[0]));
    // Having the texts made again shows that the replacement is held in the job properties too;
    // otherwise the deleted name would return to the bar.
    NewRequest().SendRequest("DC_SetPreferences", "1");
    WaitForIdle();
    EXPECT_EQ(Bar().GetOutputProfile(), names[0]) << "the texts are made again from the job properties";
}

} // namespace
