// A job's details are "profile", "paperSize", "paperSource" and, from the data set, "curves" (for each
// channel its [x, y] points), "maxima" and "whitePoint".

#include "server/managers/profiles/SimulatedProfilesManager.h"

#include "server/managers/profiles/Paper.h"

#include <span>

namespace
{

// Begins as an array so that no numbers give [] and not null.
Json::Value ArrayOf(std::span<const float> numbers)
{
    Json::Value array = Json::arrayValue;
    for (const float number : numbers)
        array.append(number);
    return array;
}

Json::Value OnPaper(const wxString& paperSize, const wxString& paperSource)
{
    Json::Value details;
    details["paperSize"] = JsonOf(paperSize);
    details["paperSource"] = JsonOf(paperSource);
    return details;
}

} // namespace

wxArrayString SimulatedProfilesManager::GetPaperSizes() const
{
    return PaperList().SizeKeys();
}

// Fills one of the two outputs and empties the other: records if the server has the TrayRecords
// capability, otherwise keys. Both are assigned, so nothing from an earlier call remains.
void SimulatedProfilesManager::GetPaperTrays(wxArrayString& keys, std::vector<PaperSourceInfo>& records) const
{
    const Paper paper = PaperList();
    const bool byRecords = m_server.Has(ProfileCapability::TrayRecords);
    keys = byRecords ? wxArrayString() : paper.TrayKeys();
    records = byRecords ? paper.TrayRecords() : std::vector<PaperSourceInfo>();
}

// Sizes come for every server, but the tray texts are left empty where the server has TrayRecords.
void SimulatedProfilesManager::GetPaperSizeInputTray(wxArrayString& sizes, wxArrayString& trays) const
{
    const Paper paper = PaperList();
    sizes = paper.SizeTexts();
    trays = m_server.Has(ProfileCapability::TrayRecords) ? wxArrayString() : paper.TrayTexts();
}

// Every print method ends here. The details are taken by value, so the profile, curves, maxima and
// white point are added to this call's own copy. An unlisted id or a null data set fails before
// anything goes to the server.
long SimulatedProfilesManager::PrintPage(const std::string& page, const wxString& id, Json::Value details,
                                         const s_color_dataset* dataSet)
{
    if (!m_lists.Find(id) || !dataSet)
        return Failed;

    details["profile"] = JsonOf(id);
    for (const auto& curve : CurvesOf(*dataSet))
    {
        // Indexing a missing "curves" creates it and append turns it into an array, so a set
        // without curves sends no such member. A curve through (0, 0) and (1, 0.5) becomes [[0,
        // 0], [1, 0.5]].
        Json::Value& points = details["curves"].append(Json::arrayValue);
        for (const auto [x, y] : curve)
            points.append(ArrayOf(std::array{x, y}));
    }
    details["maxima"] = ArrayOf({dataSet->currentmax, dataSet->currentmax_dimension_1_size});
    details["whitePoint"] = ArrayOf(dataSet->whitePoint);
    return Result(m_server.Print(page, details));
}

long SimulatedProfilesManager::PrintComparisonPage(const wxString& id, const wxString&,
                                                   const wxString& paperSource, const wxString& paperSize,
                                                   const s_color_dataset* dataSet)
{
    return PrintPage("ComparisonPage", id, OnPaper(paperSize, paperSource), dataSet);
}

// The page has no paper choice, so it starts from a null JSON value, which PrintPage turns into an
// object with its first member.
long SimulatedProfilesManager::PrintCalibPSPage(const wxString& id, const wxString&,
                                                const s_color_dataset* dataSet)
{
    return PrintPage("CalibPSPage", id, {}, dataSet);
}

// The source profile is the page's "profile", and the output one goes under the further member
// "outputProfile".
long SimulatedProfilesManager::PrintPaperSimulationPage(const wxString& sourceId, const wxString& outputId,
                                                        const wxString& paperSource,
                                                        const wxString& paperSize,
                                                        const s_color_dataset* dataSet)
{
    Json::Value details = OnPaper(paperSize, paperSource);
    details["outputProfile"] = JsonOf(outputId);
    return PrintPage("PaperSimulationPage", sourceId, details, dataSet);
}

// Takes no data set from the caller but reads one, so pending edits are printed before they are
// saved. The size and tray are put through KeyOf, unlike on the other pages, which send theirs as
// given.
long SimulatedProfilesManager::PrintVevoVozoPage(const wxString& id, const wxString& paperSize,
                                                 const wxString& paperSource)
{
    const Paper paper = PaperList();
    // The temporary DataSet lives until the end of this statement, which keeps the pointer from
    // Get valid throughout PrintPage.
    return PrintPage("VevoVozoPage", id, OnPaper(paper.KeyOf(paperSize), paper.KeyOf(paperSource)),
                     ReadDataSet(id).Get());
}
