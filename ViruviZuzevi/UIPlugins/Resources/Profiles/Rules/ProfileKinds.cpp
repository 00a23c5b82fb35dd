/*
 * Decides how the list of each kind of profile is presented. One table ties the kinds to their
 * titles and serves the lookups in both directions. ColumnsOf() turns a kind and the server's
 * features into an order of columns, ColumnIndex() searches that same order, and LookOf() gives a
 * column its title and widths. A column's position therefore holds only for the kind and features
 * it was computed from.
 */
#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"

#include <wx/translation.h>

#include <algorithm>
#include <array>

namespace
{

struct KindTitle
{
    enumProfileType kind;
    const char* title;
};

// wxTRANSLATE only marks the texts for the catalogue; the lookups translate them, so a title
// follows the language in force at that moment. GetClassType() counts along this order: 1 gives
// the RGB sources, 3 the output profiles, 5 the grayscale sources, while 0 and 6 give an empty
// text.
constexpr std::array KindTitles{
    KindTitle{enumProfileType::RGBSource, wxTRANSLATE("RGB Source Profiles")},
    KindTitle{enumProfileType::CMYKSource, wxTRANSLATE("CMYK Source Profiles")},
    KindTitle{enumProfileType::Output, wxTRANSLATE("Output Profiles")},
    KindTitle{enumProfileType::DeviceLink, wxTRANSLATE("Device Link Profiles")},
    KindTitle{enumProfileType::GraySource, wxTRANSLATE("Grayscale Source Profiles")},
};

} // namespace

wxString GetTitleFromProfileType(enumProfileType kind)
{
    const auto found = std::ranges::find(KindTitles, kind, &KindTitle::kind);
    return found == KindTitles.end() ? wxString() : wxGetTranslation(found->title);
}

// The comparison is with the translated titles, so a title kept from before a change of language
// may no longer be found.
enumProfileType GetProfileTypeFromTitle(const wxString& title)
{
    const auto found = std::ranges::find_if(
        KindTitles, [&](const KindTitle& each) { return wxGetTranslation(each.title) == title; });
    return found == KindTitles.end() ? enumProfileType::None : found->kind;
}

wxString GetClassType(int number)
{
    if (number < 1 || number > std::ssize(KindTitles))
        return {};
    return wxGetTranslation(KindTitles[number - 1].title);
}

wxString ProfileManagerCaption()
{
    return _("Profile Manager");
}

std::vector<ProfileColumn> ColumnsOf(enumProfileType kind, const ColumnFeatures& features)
{
    using enum ProfileColumn;
    if (kind == enumProfileType::DeviceLink)
        return {Icon, Description, SourceProfile, OutputProfile};

    const bool output = kind == enumProfileType::Output;
    const bool colorSource = kind == enumProfileType::RGBSource || kind == enumProfileType::CMYKSource;
    // With the default features an output profile gets Icon, Description, LabelInDriver,
    // Calibration. Setting nColorants puts ColorMode ahead of Description, whose index moves from
    // 1 to 2. A grayscale source has Icon and Description whatever the features.
    std::vector columns{Icon};
    if (output && (features.pressColorMode || features.nColorants))
        columns.push_back(ColorMode);
    columns.push_back(Description);
    if ((output || colorSource) && features.labels)
        columns.push_back(LabelInDriver);
    if (output && features.calibrations)
        columns.push_back(Calibration);
    if (output && features.mediaTypes)
        columns.push_back(MediaType);
    return columns;
}

int ColumnIndex(enumProfileType kind, const ColumnFeatures& features, ProfileColumn column)
{
    const std::vector<ProfileColumn> columns = ColumnsOf(kind, features);
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

ColumnLook LookOf(ProfileColumn column, const ColumnFeatures& features)
{
    switch (column)
    {
    case ProfileColumn::ColorMode:
        return {GetColorModeColumnName(features), 120, 80};
    case ProfileColumn::Description:
        return {_("Description"), 150, 75};
    case ProfileColumn::LabelInDriver:
        return {_("Label in Driver"), 100, 100};
    case ProfileColumn::SourceProfile:
        return {_("Source Profile"), 100, 50};
    case ProfileColumn::OutputProfile:
        return {_("Output Profile"), 100, 50};
    case ProfileColumn::Calibration:
        return {_("Calibration"), 100, 100};
    case ProfileColumn::MediaType:
        return {_("Media type"), 100, 75};
    case ProfileColumn::Icon:
        break;
    }
    return {wxString(), 20, 20};
}

wxString GetColorModeColumnName(const ColumnFeatures& features)
{
    if (features.pressColorMode)
        return _("Press color mode");
    return features.nColorants ? _("Color Mode") : wxString();
}

wxString GetColorModeColumnValue(stProfile& profile, const ColumnFeatures& features)
{
    // The press colour mode wins when both features are set, as it does in
    // GetColorModeColumnName(), so title and value agree.
    return features.pressColorMode ? profile.PressColorMode() : profile.GetColorants();
}

wxString CreateCalibString(const wxArrayString& names)
{
    wxString text;
    for (size_t i = 0; i < names.size(); ++i)
        text << (i > 0 ? " / " : "") << names[i];
    return text;
}

ProfileColumn LinkColumnOf(enumProfileType kind)
{
    return kind == enumProfileType::Output ? ProfileColumn::OutputProfile : ProfileColumn::SourceProfile;
}

int GroupAt(std::span<const int> edges, int y)
{
    // upper_bound wants an edge strictly greater than y, so an edge belongs to the group after it.
    // With edges 100 and 250, y = 99 gives 0, y = 100 gives 1 and y = 250 gives -1. A group of no
    // height repeats the edge before it and is never the answer.
    const auto below = std::ranges::upper_bound(edges, y);
    return below == edges.end() ? -1 : static_cast<int>(below - edges.begin());
}
