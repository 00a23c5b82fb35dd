// A job's details are "outputProfile", "group", "swatches" (the names printed), "pageKey", and either
// "paperSource" and "paperSize" or "jobProperties" (key to value); variation pages add "swatch",
// "gradation" and "printStyle". A print by job properties also gives its number in the print queue, "job",
// and goes through the queue's states (SpotPrintQueue.h).

#include "server/managers/spotcolors/SimulatedSpotColors.h"

#include "server/managers/profiles/Paper.h"

#include <cmath>
#include <numbers>

using namespace SpotDocuments;

namespace
{

constexpr long Refused = 1;
// Three clusters of ClusterSize patches, 3 * 7. Neighbour works out the cluster from the index, so
// the two constants must change together.
constexpr int PatchCount = 21;
constexpr int ClusterSize = 7;
// The colour distance for one step of gradation: gradations 1 to 7 give distances of 2 to 14.
constexpr double DeltaPerStep = 2.0;
constexpr long FinestGradation = 1;
constexpr long CoarsestGradation = 7;

Json::Value Texts(const std::vector<wxString>& texts)
{
    // An array from the start, so that no texts give an empty list and not null.
    Json::Value list(Json::arrayValue);
    for (const wxString& text : texts)
        list.append(JsonOf(text));
    return list;
}

Json::Value TableJson(const JobPropertyTable& table)
{
    // Just the value of each entry is kept, under its key; an empty table gives an empty object.
    Json::Value properties(Json::objectValue);
    for (const auto& [key, entry] : table)
        properties[key.utf8_string()] = JsonOf(entry.value);
    return properties;
}

InkConversion::Inks InksOfRecord(const stSwatch& swatch)
{
    // The conversion takes the colorants in one row: cmyk at 0 to 3, the extra ones from 4 on.
    InkConversion::Inks inks{};
    std::copy(std::begin(swatch.cmyk), std::end(swatch.cmyk), inks.begin());
    std::copy(std::begin(swatch.extra), std::end(swatch.extra), inks.begin() + 4);
    return inks;
}

double Distance(const InkConversion::Lab& one, const InkConversion::Lab& other)
{
    return std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]);
}

/// The Lab of patch `index`: three clusters of a centre and six around it. Brightness gives the left
/// cluster darker and the right one lighter; saturation gives them less and more chroma.
InkConversion::Lab Neighbour(const InkConversion::Lab& centre, int index, double step, bool saturation)
{
    // Integer division: indices 0 to 6 give -1, 7 to 13 give 0 and 14 to 20 give 1. Index 17, for
    // example, is place 3 of the right cluster.
    const int cluster = index / ClusterSize - 1; // -1, 0, 1
    const int place = index % ClusterSize;       // 0 the centre, then six around it
    InkConversion::Lab lab = centre;
    if (saturation)
    {
        const double chroma = std::hypot(centre[1], centre[2]);
        // Scaling a and b alike keeps the hue. The chroma stops at 0, since a negative scale would
        // turn the colour to the opposite hue: chroma 10 with step 14 would be -4 on the left and
        // becomes 0, while the right gets 24, a scale of 2.4.
        const double scale = chroma > 0 ? std::max(0.0, chroma + cluster * step) / chroma : 0;
        // A neutral centre has no hue to scale along and no chroma to divide by. The outer
        // clusters move along the line a = b instead, where step / sqrt2 on each axis makes a
        // distance of step.
        lab[1] = chroma > 0 ? centre[1] * scale : cluster * step / std::numbers::sqrt2;
        lab[2] = chroma > 0 ? centre[2] * scale : cluster * step / std::numbers::sqrt2;
    }
    else
    {
        // Lightness stays within 0 to 100: L 95 with step 14 gives 81, 95 and 100.
        lab[0] = std::clamp(centre[0] + cluster * step, 0.0, 100.0);
    }
    if (place > 0)
    {
        // Places 1 to 6 lie 60 degrees apart on a circle of radius step, the first straight along
        // a. With step 2, place 2 adds 1 to a and about 1.73 to b.
        const double angle = (place - 1) * std::numbers::pi / 3;
        lab[1] += step * std::cos(angle);
        lab[2] += step * std::sin(angle);
    }
    return lab;
}

} // namespace

void SimulatedSpotColors::GetSpotColorsPaperSizes(const wxString&, wxArrayString& keys) const
{
    keys = PaperList().SizeKeys();
}

void SimulatedSpotColors::GetSpotColorsPaperTrays(const wxString&, wxArrayString& keys) const
{
    keys = PaperList().TrayKeys();
}

long SimulatedSpotColors::PrintSpotTable(const wxString& outputProfileId, const wxString& groupId,
                                         long wholeGroup, long, const std::vector<wxString>& swatchNames,
                                         const wxString& paperSource, const wxString& paperSize,
                                         const wxString& pageKey)
{
    Json::Value details;
    details["paperSource"] = JsonOf(paperSource);
    details["paperSize"] = JsonOf(paperSize);
    if (!IsPrintSpotColorSupported() || !Group(groupId) || !Conversion(outputProfileId))
        return Refused;
    std::vector<wxString> names = swatchNames;
    if (wholeGroup)
    {
        // The whole group replaces the names passed in; otherwise those go into the details as
        // they were given.
        names.clear();
        for (const Colour& colour : *ColoursOf(groupId))
            names.push_back(colour.name);
    }
    // An empty group ends here just as an empty selection does, before anything is printed.
    if (names.empty())
        return Refused;
    details["outputProfile"] = JsonOf(outputProfileId);
    details["group"] = JsonOf(groupId);
    details["swatches"] = Texts(names);
    details["pageKey"] = JsonOf(pageKey);
    return m_server.Print(SpotPage::SwatchBook, details) ? 0 : Refused;
}

long SimulatedSpotColors::PrintSpotTableEx(const wxString& outputProfileId, const wxString& groupId,
                                           long wholeGroup, long, const std::vector<wxString>& swatchNames,
                                           JobPropertyTable& jobProperties, const wxString& pageKey,
                                           MeasPagePrintCallback callback, void* context)
{
    if (!IsTintraJPSupported())
        return Refused;
    std::vector<wxString> names = swatchNames;
    if (!IsPrintSpotColorSupported() || !Group(groupId) || !Conversion(outputProfileId))
        return Refused;
    if (wholeGroup)
    {
        names.clear();
        for (const Colour& colour : *ColoursOf(groupId))
            names.push_back(colour.name);
    }
    if (names.empty())
        return Refused;
    Json::Value details;
    details["outputProfile"] = JsonOf(outputProfileId);
    details["group"] = JsonOf(groupId);
    details["swatches"] = Texts(names);
    details["pageKey"] = JsonOf(pageKey);
    details["jobProperties"] = TableJson(jobProperties);
    return Queue(SpotPage::SwatchBook, details, callback, context);
}

long SimulatedSpotColors::PrintSwatchVariations(const wxString& outputProfileId, const wxString& groupId,
                                                const stSwatch* swatch, const wxString& pageKey,
                                                const wxString& paperSource, const wxString& paperSize,
                                                long gradation, long printStyle)
{
    if (!swatch || !IsPrintSpotColorSupported() || !Conversion(outputProfileId))
        return Refused;
    Json::Value details;
    details["outputProfile"] = JsonOf(outputProfileId);
    details["group"] = JsonOf(groupId);
    details["swatch"] = JsonOf(swatch->name);
    details["pageKey"] = JsonOf(pageKey);
    details["paperSource"] = JsonOf(paperSource);
    details["paperSize"] = JsonOf(paperSize);
    // The cast settles which of jsoncpp's number constructors is meant, as long is a type apart
    // from Json::Int64 on some platforms.
    details["gradation"] = Json::Int64(gradation);
    details["printStyle"] = Json::Int64(printStyle);
    return m_server.Print(SpotPage::Variations, details) ? 0 : Refused;
}

long SimulatedSpotColors::PrintSwatchVariationsEx(const wxString& outputProfileId, const wxString& groupId,
                                                  const stSwatch* swatch, JobPropertyTable& jobProperties,
                                                  const wxString& pageKey, long gradation, long printStyle,
                                                  MeasPagePrintCallback callback, void* context)
{
    if (!swatch || !IsTintraJPSupported() || !IsPrintSpotColorSupported() || !Conversion(outputProfileId))
        return Refused;
    Json::Value details;
    details["outputProfile"] = JsonOf(outputProfileId);
    details["group"] = JsonOf(groupId);
    details["swatch"] = JsonOf(swatch->name);
    details["pageKey"] = JsonOf(pageKey);
    details["jobProperties"] = TableJson(jobProperties);
    details["gradation"] = Json::Int64(gradation);
    details["printStyle"] = Json::Int64(printStyle);
    return Queue(SpotPage::Variations, details, callback, context);
}

long SimulatedSpotColors::Queue(const std::string& page, Json::Value& details, MeasPagePrintCallback callback,
                                void* context)
{
    // The number goes into the printed details, so it is needed before the job is in the queue.
    // Start asks for it again and then writes the job's entry, which is what moves the number on;
    // no entry may be added in between, or the two would differ.
    details["job"] = Json::Int64(m_printQueue.NextJob());
    // A refused print never reaches the queue, so its number is free for the next job.
    if (!m_server.Print(page, details))
        return Refused;
    m_printQueue.Start(callback, context);
    return 0;
}

long SimulatedSpotColors::PrintJobCancel()
{
    // Cancels the job with the highest number among those under way; with none, the call is
    // refused.
    return m_printQueue.CancelCurrent() ? 0 : Refused;
}

long SimulatedSpotColors::GetSubsetPatchVariation(const wxString& outputProfileId, const wxString&,
                                                  const stSwatch* swatch, long gradation, long printStyle,
                                                  std::vector<int>& patches, std::vector<int>& second)
{
    const std::shared_ptr<const InkConversion> conversion = Conversion(outputProfileId);
    if (!swatch || !conversion)
        return Refused;
    // Gradation 3 gives a step of 6; anything below 1 counts as 1 and anything above 7 as 7.
    const double step = DeltaPerStep * std::clamp(gradation, FinestGradation, CoarsestGradation);
    const InkConversion::Inks own = InksOfRecord(*swatch);
    const InkConversion::Lab centre = conversion->ToLab(own);
    const int channels = conversion->Channels();

    // Cleared after the checks, so that a refused call leaves the caller's lists as they were.
    patches.clear();
    second.clear();
    // The patches lie end to end, patch i starting at i * channels: 84 values for four channels.
    patches.reserve(PatchCount * channels);
    for (int index = 0; index < PatchCount; ++index)
    {
        // Index 7 is the centre of the middle cluster, the swatch itself. It keeps its own
        // colorants, as a round trip through Lab could give others.
        const bool itself = index == ClusterSize;
        const InkConversion::Lab lab = Neighbour(centre, index, step, printStyle == 1);
        const InkConversion::Inks inks = itself ? own : conversion->FromLab(lab);
        patches.insert(patches.end(), inks.begin(), inks.begin() + channels);
        // Measured from what the colorants give when converted back, not from the Lab that was
        // asked for, so that a colour the profile cannot reach shows its real distance. A distance
        // of 5.6 is given as 6.
        second.push_back(itself ? 0
                                : static_cast<int>(std::lround(Distance(centre, conversion->ToLab(inks)))));
    }
    return 0;
}
