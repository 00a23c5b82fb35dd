/*
 * Checks how media descriptions are turned into text and read back from it: summaries, request
 * parameters, weights, custom sizes and packed lists. Output variables often start with leftover
 * values, which shows that the functions overwrite them even when they find nothing.
 */
#include "main/MediaDescription.h"

#include "support/Windows.h"

namespace
{

wxString SummaryOf(const auto& description)
{
    wxString summary = "stale";
    description.MakeMediaString(summary);
    return summary;
}

TEST(MediaDescription, SummariesNameTheFeedOnceAndOnlyAKnownWeight)
{
    MediaDescription tray;
    EXPECT_EQ(SummaryOf(tray), "");
    tray.m_size = "A4";
    tray.m_feedDirection = "LEF";
    tray.m_weightText = "80 gsm";
    // The weight's text alone is not enough: it appears only once the number m_weight is set as
    // well. The feed direction is left out below when the size already ends with it.
    EXPECT_EQ(SummaryOf(tray), "A4 LEF");
    tray.m_size = "A4 LEF";
    tray.m_weight = 80;
    tray.m_duplex = true;
    EXPECT_EQ(SummaryOf(tray), "A4 LEF, 80 gsm, Duplex On");

    PaperDescription paper;
    EXPECT_EQ(SummaryOf(paper), "N/A");
    paper.SetFromPaperCatalogEntry({"90 gsm", "P-1", "0.1", "White", "A3", "Plain", "mm", "short edge FEED"});
    // The feed is recognised whatever its case and shortened to SEF.
    EXPECT_EQ(SummaryOf(paper), "A3, Plain, SEF");
}

TEST(MediaDescription, APaperTravelsThroughARequest)
{
    PaperDescription sent;
    sent.SetFromPaperCatalogEntry({"90", "P-1", "0.1", "White", "A3", "Plain", "mm", "Long Edge Feed"});
    EXPECT_FALSE(sent.SetMIDFromString("12a"));
    EXPECT_EQ(sent.m_mid, PaperDescription::UnknownId);
    EXPECT_TRUE(sent.SetMIDFromString("12"));

    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(0, ZAZE_ReqObj::Request);
    sent.AddToRequest(&request, "p");
    EXPECT_EQ(request.Input<long>("p_pc_mid"), 12);

    PaperDescription received;
    // With no request to read, the call reports failure and the description does not come to equal
    // the one sent.
    EXPECT_FALSE(received.GetFromRequest(nullptr, "p"));
    EXPECT_NE(received, sent);
    received.GetFromRequest(&request, "p");
    EXPECT_EQ(received, sent);
    EXPECT_EQ(received.m_productId, "P-1");
}

TEST(MediaDescription, WeightsAreReadFromTheirTexts)
{
    // A text without a usable number still counts as read, with weight 0. "12abc" gives 0 as a
    // single word, yet 12 when another word follows.
    const std::pair<const char*, int> cases[] = {{"80", 80},         {"80 gsm", 80}, {"90-100", 90},
                                                 {"90-100 gsm", 90}, {"heavy", 0},   {"12abc", 0},
                                                 {"12abc def", 12},  {"70_x", 70}};
    for (const auto& [text, weight] : cases)
    {
        MediaDescription media;
        EXPECT_TRUE(media.SetWeightFromString(text));
        EXPECT_EQ(media.m_weight, weight) << text;
    }
}

TEST(MediaDescription, CustomSizesAreNamedAndParsed)
{
    const auto name = [](const wxString& unit, float x, float y) {
        wxString text;
        wxString unitOut;
        MediaDescription::MakeCustomMediaSizeName(unit, x, y, text, unitOut);
        return text + " / " + unitOut;
    };
    // Sizes come in points, 72 to the inch: 595 / 72 * 25.4 is 209.90 mm, and 612 / 72 is 8.50 in.
    EXPECT_EQ(name("Millimeters", 595, 842), "209.90mm x 297.04mm / Millimeters");
    EXPECT_EQ(name("Inches", 612, 792), "8.50in x 11.00in / Inches");
    EXPECT_EQ(name("Inches", 0, 0), "Custom / Custom");

    float x = 1;
    float y = 1;
    EXPECT_TRUE(MediaDescription::ParseCustomMediaSize("Custom: 595.5  842", &x, &y));
    EXPECT_EQ(std::pair(x, y), std::pair(595.5F, 842.0F));
    EXPECT_FALSE(MediaDescription::ParseCustomMediaSize("Custom: 595", &x, &y));
    // A failed parse clears both numbers, including the width that was present in the text.
    EXPECT_EQ(std::pair(x, y), std::pair(0.0F, 0.0F));
}

TEST(MediaDescription, PackedTextsAreSplitByTheirNumberOfPieces)
{
    // One piece goes to the second output and returns false. Three pieces fill the first, third
    // and fourth, and four fill all of them; the trailing comma in "a,b,c," makes an empty fourth.
    // Two or five pieces return true with every output empty.
    const std::pair<const char*, const char*> cases[] = {{"", "no |||"},           {"a", "no ||a|"},
                                                         {"a,b", "yes |||"},       {"a, b ,c", "yes a||b|c"},
                                                         {"a,b,c,", "yes a|b|c|"}, {"a,b,c,d,e", "yes |||"}};
    for (const auto& [packed, expected] : cases)
    {
        wxString first = "stale", second, third, fourth;
        const bool split = MediaDescription::OemUnpackMedia(packed, first, second, third, fourth);
        EXPECT_EQ((split ? "yes " : "no ") + first + "|" + second + "|" + third + "|" + fourth, expected);
    }

    wxString tray;
    long duplex = 0;
    EXPECT_TRUE(MediaDescription::OemUnpackTray("Tray 1 , Duplex On", tray, duplex));
    EXPECT_EQ(std::pair(tray, duplex), std::pair(wxString("Tray 1"), 1L));
    EXPECT_FALSE(MediaDescription::OemUnpackTray("Tray 2", tray, duplex));
    // Without a duplex part the result is false and duplex is -1, but the tray name is still
    // filled in.
    EXPECT_EQ(std::pair(tray, duplex), std::pair(wxString("Tray 2"), -1L));
}

} // namespace
