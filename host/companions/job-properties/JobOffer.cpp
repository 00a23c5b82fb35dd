/*
 * Gathers what a server offers into rows, presets and profile choices, and lays a document's
 * values over those rows. OfferOf does the first part and asks the server; RowsOf does the second
 * from the finished offer alone, without changing it. Keys are matched between the two regardless
 * of case but within their section.
 */
#include "JobOffer.h"

#include <orvane/managers/JobPropertiesSource.h>

#include <algorithm>

namespace
{

/// Profiles are named as addresses; the operator knows them by the rest.
constexpr auto ProfilePrefix = "ICC:///";

// The section is tested first, so an imposition property stays on its own tab even if its key also
// counts as a colour key.
JobTab TabOf(const JobDataDocument::Property& property)
{
    return property.section == JobDataDocument::Section::Imposition ? JobTab::Imposition
           : VirtualPrinterData::IsColorKeys(property.key)          ? JobTab::Color
                                                                    : JobTab::Job;
}

JobRow RowOf(const OfferedJobProperty& offered)
{
    // The factory default serves as the value until RowsOf finds one in the document. The tab is a
    // placeholder, set properly on the next line once the property is in place.
    JobRow row{{offered.section, offered.key, offered.factoryDefault}, offered.label, offered.factoryDefault, {},
               JobTab::Job};
    row.tab = TabOf(row.property);
    for (const auto& [value, display] : offered.choices)
    {
        wxString text = display;
        if (wxString profile; text.StartsWith(ProfilePrefix, &profile))
            text = profile;
        row.choices.emplace_back(value, text);
    }
    return row;
}

// The same key in two sections makes two properties.
bool SameKey(const JobDataDocument::Property& a, const JobDataDocument::Property& b)
{
    return a.section == b.section && a.key.IsSameAs(b.key, false);
}

/// A job may be printed through any output profile the server holds, besides those the offer names.
void OfferOutputProfiles(std::vector<JobRow>& rows, const JobPropertiesSource& server)
{
    const auto row =
        std::ranges::find_if(rows, [](const JobRow& r) { return r.property.key == "ZqOutProfile"; });
    if (row == rows.end())
        return;
    for (const wxString& name : server.OutputProfiles())
    {
        // The prefix is put back before comparing, since the choices hold full values. A profile
        // that the offer already names is therefore not listed twice.
        const wxString value = ProfilePrefix + name;
        if (std::ranges::none_of(row->choices, [&](const auto& choice) { return choice.first == value; }))
            row->choices.emplace_back(value, name);
    }
}

} // namespace

JobOffer OfferOf(const ZAZE_DataSource* source)
{
    JobOffer offer;
    const std::unique_ptr<JobPropertiesSource> server = JobPropertiesSource::Of(source);
    if (!server)
        return offer;
    for (const OfferedJobProperty& property : server->OfferedProperties())
        offer.rows.push_back(RowOf(property));
    OfferOutputProfiles(offer.rows, *server);
    offer.presets = server->Presets();
    offer.outputProfiles = server->Defaults().OutputProfiles();

    // The default profiles are included even if the colour setup does not list them, so that each
    // can be selected in its list.
    for (const auto& [space, profile] : offer.outputProfiles)
        offer.outputProfileChoices.push_back(profile);
    for (const wxString& profile : server->ColorSetupOutputProfiles())
        offer.outputProfileChoices.push_back(profile);
    // Sorting brings equal names together, which unique needs, as it drops only neighbours: B, A,
    // B becomes A, B, B and then A, B.
    std::ranges::sort(offer.outputProfileChoices);
    const auto repeated = std::ranges::unique(offer.outputProfileChoices);
    offer.outputProfileChoices.erase(repeated.begin(), repeated.end());
    return offer;
}

bool IsHiddenKey(const wxString& key)
{
    return key.StartsWith("LP") || VirtualPrinterData::IsFixedKeys(key);
}

std::vector<JobRow> RowsOf(const JobDataDocument& document, const JobOffer& offer)
{
    std::vector<JobRow> rows = offer.rows;
    for (const JobDataDocument::Property& property : document.Properties())
    {
        // Searches the growing list, so a key that occurs twice in the document still gets one
        // row, with the later value. Offered rows are found before the hidden test and so are
        // shown even if their key is hidden.
        const auto known = std::ranges::find_if(rows, [&](const JobRow& row) { return SameKey(row.property, property); });
        if (known != rows.end())
            known->property.value = property.value;
        else if (!IsHiddenKey(property.key))
            rows.push_back({property, property.key, {}, {}, TabOf(property)});
    }
    return rows;
}
