#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"

using namespace testing;

namespace
{

constexpr auto House = SampleSpotGroup::House;

void ExpectPrintDialog(int layout)
{
    test::ExpectDialog<SpotColorsPrintDialog>([=](SpotColorsPrintDialog& dialog) {
        if (layout >= 0)
            test::FindAll<wxChoice>(&dialog).front()->SetSelection(layout);
        dialog.EndModal(wxID_OK);
    });
}

} // namespace

TEST_F(SpotColorsPage, ChosenSwatchesArePrintedWithTheLayoutAndThePaperOfTheDialog)
{
    Connect();
    Server().SetCapability(SpotCapability::SystemVersion, 12);
    OpenPage<SpotColorsView>("Spot Colors");
    SelectGroup(House);
    SelectSwatches({0, 2, 3, 5});
    ExpectPrintDialog(1);
    Command(SpotColorsSwatchListPanel::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());

    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_FALSE(jobs.empty());
    const Json::Value& job = jobs.back().details;
    EXPECT_EQ(jobs.back().page, SpotPage::SwatchBook);
    EXPECT_EQ(job["pageKey"].asString(), "PATCH8X8_PAGE");
    EXPECT_EQ(job["group"].asString(), Manager().GetProfileIdFromName(House).utf8_string());
    ASSERT_EQ(job["swatches"].size(), 4u);
    EXPECT_EQ(job["swatches"][1].asString(), Names()[2].utf8_string());
    EXPECT_EQ(job["paperSize"].asString(), "SIZE_A4");
    EXPECT_EQ(job["paperSource"].asString(), "TRAY_1");
}

TEST_F(SpotColorsPage, ByJobPropertiesBothWarningsComeFirstAndTheGroupIsPrintedWithTheProperties)
{
    Connect();
    Server().SetCapability(SpotCapability::JobProperties, true);
    Server().SetCapability(SpotCapability::SystemVersion, 13);
    Server().SetCapability(SpotCapability::CalibrationOutOfLimit, true);
    Server().SetCapability("PressQueue", false);
    ASSERT_TRUE(
        Server().Edit("spotJobProperties", [](Json::Value& table) { table["ZqSpotColors"] = "OFF"; }));
    OpenPage<SpotColorsView>("Spot Colors");
    SelectGroup(House);

    test::ExpectMessage("Spot color matching is not enabled in properties.");
    test::ExpectMessage("Calibration is outside of the limits");
    ExpectPrintDialog(-1);
    ViewCommand(SpotColorsView::PrintId);
    ASSERT_TRUE(test::DialogsAreDone());

    const std::vector<PrintJob> jobs = Server().Jobs();
    ASSERT_FALSE(jobs.empty());
    const Json::Value& job = jobs.back().details;
    EXPECT_EQ(job["pageKey"].asString(), "PATCH8X8_PAGE");
    EXPECT_EQ(job["swatches"].size(), Stored(House).size());
    EXPECT_EQ(job["jobProperties"]["ZqSpotColors"].asString(), "OFF") << "the table goes as it is";
    EXPECT_EQ(job["jobProperties"]["ZqOutProfile"].asString(),
              View().GetCurrentSelectedOutputProfileID().utf8_string());
    EXPECT_FALSE(job.isMember("paperSize"));
}
