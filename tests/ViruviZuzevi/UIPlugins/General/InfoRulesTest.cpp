/*
 * Checks the rules that turn raw server figures into what the General Info page shows: sizes, disk
 * use, expiry dates, consumable levels, bar colours and picture sizes. The rules are called
 * directly, without a server or a page. Most tests walk a table of inputs with expected results,
 * with cases on both sides of a limit.
 */
#include "UIPlugins/General/Info/ConsumableRules.h"
#include "UIPlugins/General/Info/GeneralInfoPreviewPane.h"
#include "UIPlugins/General/Info/ServerInfoRules.h"
#include "support/Fixtures.h"
#include "util/BitmapScaling.h"
#include "util/DiskUsage.h"

#include <orvane/appdata/ResourceService.h>

#include <climits>

namespace
{

using InfoRules = test::GuiTest;

TEST_F(InfoRules, SizesTakeTheLargestUnitThatFits)
{
    // Inputs are kilobytes. The unit is picked before rounding: 1048575 is one short of a
    // gigabyte, so it stays in megabytes and reads 1024.0.
    const std::pair<long long, const char*> cases[] = {{0, "0.0 MB"},
                                                       {-2048, "-2.0 MB"},
                                                       {1048575, "1024.0 MB"},
                                                       {1048576, "1.0 GB"},
                                                       {1073741824, "1.0 TB"}};
    for (const auto& [kilobytes, text] : cases)
        EXPECT_EQ(GetDiskUsageSizeStr(kilobytes), text);
    // The second argument drops the space before the unit.
    EXPECT_EQ(GetDiskUsageSizeStr(524288, true), "512.0MB");
}

TEST_F(InfoRules, SmallDiskUseStaysVisibleButNoDiskShowsNone)
{
    // Total, free space, expected percentage used. Use below 2 percent is raised to 4: 995 free of
    // 1000 is 0.5 percent and shows 4, while 980 free is exactly 2 and stays 2. More free than
    // there is also gives 4, and a total of zero or less gives 0. The last case would overflow in
    // a plain subtraction and must still give 100.
    const std::tuple<long long, long long, int> cases[] = {
        {1000, 1000, 0}, {1000, 995, 4}, {1000, 981, 4}, {1000, 980, 2}, {1000, 710, 29},     {1000, 1200, 4},
        {1000, 0, 100},  {0, 0, 0},      {0, 500, 0},    {-5, 500, 0},   {LLONG_MAX, -1, 100}};
    for (const auto& [total, available, percent] : cases)
        EXPECT_EQ(DiskUsagePercent(total, available), percent) << available << " free of " << total;
}

TEST_F(InfoRules, ExpiryCountsWholeDaysFromTheServersDate)
{
    // Half an hour before midnight, so counting elapsed hours would go wrong: the 11th is one day
    // away although it starts in 30 minutes. The highlight reaches 90 days ahead, to 10 April, and
    // ends on the 11th.
    const wxDateTime now(10, wxDateTime::Jan, 2030, 23, 30);
    const std::tuple<const char*, const char*, bool> cases[] = {{"20300109", "Expired", true},
                                                                {"20300110", "Expires today", true},
                                                                {"20300111", "Expires on", true},
                                                                {"20300410", "Expires on", true},
                                                                {"20300411", "Expires on", false}};
    for (const auto& [expiry, start, highlighted] : cases)
    {
        const ExpiryStatus status = DescribeExpiry(expiry, now).value();
        EXPECT_TRUE(status.text.StartsWith(start)) << expiry;
        EXPECT_EQ(status.highlighted, highlighted) << expiry;
    }
    // No status comes from an empty text, another format, a missing digit, a day that does not
    // exist or a word.
    for (const char* noDate : {"", "2030-01-10", "2030011", "20300231", "never"})
        EXPECT_FALSE(DescribeExpiry(noDate, now)) << noDate;
}

TEST_F(InfoRules, LevelsAreClampedAndTwoOfThemAreSpecial)
{
    // Percentage, status, bar value, start of the text. Of the negative levels, -1 means disabled
    // and -2 means empty, while -3 counts as full. A false status changes the text but leaves the
    // bar at 42.
    const std::tuple<int, bool, int, const char*> cases[] = {
        {42, true, 42, "42%"}, {150, true, 100, "100%"},  {-3, true, 100, "100%"},
        {-2, true, 0, "0%"},   {-1, true, 0, "Disabled"}, {42, false, 42, "Disabled"}};
    for (const auto& [percentage, status, value, text] : cases)
    {
        EXPECT_EQ(BarValue(percentage), value);
        EXPECT_TRUE(PercentageText(percentage, status).StartsWith(text)) << percentage;
    }
}

TEST_F(InfoRules, BarsAreColouredByTheFirstColourWordInTheirName)
{
    const auto look = [](const wxString& name, bool customRed = false) {
        const BarLook bar = LookOfBar({{}, name, {}, 0, {}}, [=] { return customRed; });
        return std::tuple(bar.label, bar.top, bar.bottom);
    };
    // The trailing space is trimmed before the colon is added. The bar turns cyan although Black
    // stands earlier in the name, so position in the name does not decide.
    EXPECT_EQ(look("Black and Cyan "),
              std::tuple("Black and Cyan:", wxColour(0, 175, 235), wxColour(0, 200, 200)));
    EXPECT_EQ(look("Red"), std::tuple("Red:", wxColour(150, 150, 150), wxColour(255, 0, 0)));
    // The same name gets another label and other colours once the callback reports a custom red.
    EXPECT_EQ(look("Red", true), std::tuple("Custom Red:", wxColour(245, 132, 12), wxColour(249, 66, 5)));
    EXPECT_EQ(look(ConvertAttributeToString("ATTR_VPMCV10")),
              std::tuple(":", wxColour(255, 200, 179), wxColour(129, 36, 1)));
}

TEST_F(InfoRules, PicturesShrinkIntoTheirBoxAndKeepAPixel)
{
    // The box is 195 by 270 and the proportions are kept: 400 x 300 shrinks by 195 / 400, and
    // 146.25 is cut to 146. A picture that already fits is not enlarged. At a tenth of its size
    // the last one would be 0.2 pixels high, so it is held at 1.
    const std::pair<wxSize, wxSize> cases[] = {
        {{400, 300}, {195, 146}}, {{200, 100}, {195, 97}}, {{100, 100}, {100, 100}}, {{3900, 2}, {195, 1}}};
    for (const auto& [size, fitted] : cases)
        EXPECT_EQ(GetScaledBitmap(wxBitmap(wxImage(size)), {195, 270}).GetSize(), fitted) << size.x;
}

TEST_F(InfoRules, AFittedDrawingIsDrawnAtEachScaleAndShownAtTheFittedSize)
{
    const wxBitmapBundle fitted = FitDrawingIntoBox(GetBundleResource("printer_216.png"), {195, 270});
    ASSERT_EQ(fitted.GetDefaultSize(), wxSize(195, 195));
    for (const int scale : {1, 2})
    {
        const wxBitmap bitmap = fitted.GetBitmap(fitted.GetPreferredBitmapSizeAtScale(scale));
        // At scale 2 the bitmap has 390 real pixels a side but still takes up 195 on the page, so
        // it is sharp without growing.
        EXPECT_EQ(bitmap.GetSize(), wxSize(195, 195) * scale);
        EXPECT_EQ(bitmap.GetLogicalSize(), wxSize(195, 195));
    }
    // An invalid drawing gives an invalid bundle back, which the caller can test for.
    EXPECT_FALSE(FitDrawingIntoBox(wxBitmapBundle(), {195, 270}).IsOk());
}

} // namespace
