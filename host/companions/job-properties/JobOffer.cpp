#include "JobOffer.h"

#include "server/GeneralState.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/workflows/SimulatedJobPresets.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <algorithm>

namespace
{

constexpr auto ColorSetupDocument = "colorSetup";
/// Profiles are named as addresses; the operator knows them by the rest.
constexpr auto ProfilePrefix = "ICC:///";

JobRow RowOf(const Json::Value& offer)
{
    const bool imposition = TextOf(offer["Section"]) == "Imposition";
    const wxString key = TextOf(offer["Key"]);
    JobRow row{{imposition ? JobDataDocument::Section::Imposition : JobDataDocument::Section::Job, key,
                TextOf(offer["Default"])},
               TextOf(offer["Label"]),
               TextOf(offer["Default"]),
               {},
               imposition                              ? JobTab::Imposition
               : VirtualPrinterData::IsColorKeys(key) ? JobTab::Color
                                                       : JobTab::Job};
    for (const Json::Value& choice : offer["Choices"])
    {
        const wxString value = TextOf(choice);
        const Json::Value& display = offer["Display"][value.utf8_string()];
        wxString text = display.isString() ? TextOf(display) : value;
        if (wxString profile; text.StartsWith(ProfilePrefix, &profile))
            text = profile;
        row.choices.emplace_back(value, text);
    }
    return row;
}

bool SameKey(const JobDataDocument::Property& a, const JobDataDocument::Property& b)
{
    return a.section == b.section && a.key.IsSameAs(b.key, false);
}

/// A job may be printed through any output profile the server holds, besides those the offer names.
void OfferOutputProfiles(std::vector<JobRow>& rows, const HalvoServer& server)
{
    const auto row =
        std::ranges::find_if(rows, [](const JobRow& r) { return r.property.key == "ZqOutProfile"; });
    if (row == rows.end())
        return;
    const ProfileCatalog catalog(server.Data());
    for (const ProfileEntry& entry : catalog.Entries())
    {
        if (entry.type != enumProfileType::Output)
            continue;
        const wxString value = ProfilePrefix + entry.GetDisplayName();
        if (std::ranges::none_of(row->choices, [&](const auto& choice) { return choice.first == value; }))
            row->choices.emplace_back(value, entry.GetDisplayName());
    }
}

} // namespace

JobOffer OfferOf(const ZAZE_DataSource* source)
{
    JobOffer offer;
    const HalvoServer* server = HalvoServer::Of(source);
    if (!server)
        return offer;
    for (const Json::Value& property : server->Data().Get(GeneralDocument::JobProperties))
        offer.rows.push_back(RowOf(property));
    OfferOutputProfiles(offer.rows, *server);
    offer.presets = PresetsOf(*server);
    offer.outputProfiles = DefaultsOf(server->Data().Get(WorkflowDocument::Defaults)).OutputProfiles();

    for (const auto& [space, profile] : offer.outputProfiles)
        offer.outputProfileChoices.push_back(profile);
    const Json::Value colorSetup = server->Data().Get(ColorSetupDocument);
    for (const Json::Value& profile : colorSetup["outputProfiles"])
        offer.outputProfileChoices.push_back(TextOf(profile["description"]));
    std::ranges::sort(offer.outputProfileChoices);
    const auto repeated = std::ranges::unique(offer.outputProfileChoices);
    offer.outputProfileChoices.erase(repeated.begin(), repeated.end());
    return offer;
}

bool IsHiddenKey(const wxString& key)
{
    return key.StartsWith("LP") || VirtualPrinterData::IsFixedKeys(key);
}

bool IsSecretKey(const wxString& key)
{
    static const wxString secrets[] = {"PASSWORD", "PSWD", "ZqDSPassword", "ZqPersUserPWD", "ZqEngAuthPwd"};
    return std::ranges::any_of(secrets, [&](const wxString& secret) { return key.IsSameAs(secret, false); });
}

std::vector<JobRow> RowsOf(const JobDataDocument& document, const JobOffer& offer)
{
    std::vector<JobRow> rows = offer.rows;
    for (const JobDataDocument::Property& property : document.Properties())
    {
        const auto known = std::ranges::find_if(rows, [&](const JobRow& row) { return SameKey(row.property, property); });
        if (known != rows.end())
            known->property.value = property.value;
        else if (!IsHiddenKey(property.key))
            rows.push_back({property, property.key, {}, {},
                            property.section == JobDataDocument::Section::Imposition ? JobTab::Imposition
                            : VirtualPrinterData::IsColorKeys(property.key)          ? JobTab::Color
                                                                                      : JobTab::Job});
    }
    return rows;
}
