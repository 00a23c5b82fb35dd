/*
 * Serves the job-properties window from a server's documents: the offered properties, the output
 * profiles, the presets and the default settings. The documents are read anew at each call, so the
 * source holds no copy that could grow stale. A save takes both what the window was given and what
 * it hands back, and merges the difference into the defaults inside one server change. The source
 * keeps just a reference to the server, which has to outlive it.
 */
#include "server/managers/workflows/JobPropertiesOffer.h"

#include "server/GeneralState.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/workflows/SimulatedJobPresets.h"
#include "server/managers/workflows/WorkflowDocuments.h"

namespace
{

constexpr auto ColorSetupDocument = "colorSetup";

OfferedJobProperty PropertyOf(const Json::Value& offer)
{
    // Only the exact text "Imposition" selects that section; a missing or different one makes the
    // property a job property.
    OfferedJobProperty property{TextOf(offer["Section"]) == "Imposition" ? JobDataDocument::Section::Imposition
                                                                         : JobDataDocument::Section::Job,
                                TextOf(offer["Key"]), TextOf(offer["Label"]), TextOf(offer["Default"]), {}};
    for (const Json::Value& choice : offer["Choices"])
    {
        const wxString value = TextOf(choice);
        // The display texts are keyed by the value's UTF-8 form. A choice "A4" with the text "A4
        // sheet" becomes the pair "A4", "A4 sheet"; without a string there it becomes "A4", "A4".
        const Json::Value& display = offer["Display"][value.utf8_string()];
        property.choices.emplace_back(value, display.isString() ? TextOf(display) : value);
    }
    return property;
}

/// The defaults with the document's job and imposition settings and locks, as the window shows them.
VirtualPrinterData DefaultsIn(const JobDataDocument& document, const VirtualPrinterData& defaults)
{
    // Starts from a copy, so whatever the two setters below leave alone keeps its value from the
    // defaults.
    VirtualPrinterData shown = defaults;
    // These are parallel lists: the value at an index belongs to the key at the same index, so a
    // property has to be added to both lists of its section.
    VirtualPrinterData::Texts keys, values, imposeKeys, imposeValues;
    for (const JobDataDocument::Property& property : document.Properties())
    {
        const bool job = property.section == JobDataDocument::Section::Job;
        (job ? keys : imposeKeys).push_back(property.key);
        (job ? values : imposeValues).push_back(property.value);
    }
    shown.SetSettings(keys, values, document.LockedKeys(), false);
    shown.SetImposeData(imposeKeys, imposeValues);
    return shown;
}

class ServerJobProperties final : public JobPropertiesSource
{
public:
    explicit ServerJobProperties(HalvoServer& server) : m_server(server) {}

    std::vector<OfferedJobProperty> OfferedProperties() const override
    {
        std::vector<OfferedJobProperty> properties;
        for (const Json::Value& property : m_server.Data().Get(GeneralDocument::JobProperties))
            properties.push_back(PropertyOf(property));
        return properties;
    }

    std::vector<wxString> OutputProfiles() const override
    {
        std::vector<wxString> names;
        const ProfileCatalog catalog(m_server.Data());
        for (const ProfileEntry& entry : catalog.Entries())
        {
            if (entry.type == enumProfileType::Output)
                names.push_back(entry.GetDisplayName());
        }
        return names;
    }

    std::vector<wxString> ColorSetupOutputProfiles() const override
    {
        std::vector<wxString> names;
        // Held in a local because the loop walks a member of it: if Get() hands out a temporary,
        // that would be gone before the first pass.
        const Json::Value colorSetup = m_server.Data().Get(ColorSetupDocument);
        for (const Json::Value& profile : colorSetup["outputProfiles"])
            names.push_back(TextOf(profile["description"]));
        return names;
    }

    std::vector<JobPreset> Presets() const override { return PresetsOf(m_server); }

    VirtualPrinterData Defaults() const override
    {
        return DefaultsOf(m_server.Data().Get(WorkflowDocument::Defaults));
    }

    // `read` is what the window was given and `document` what it hands back. The result is 0 when
    // stored, ChangedByAnotherOperator on a conflict and Refused when the change fails for another
    // reason.
    long StoreDefaults(const JobDataDocument& read, const JobDataDocument& document) override
    {
        // Change() reports just success or failure, so the conflict is carried out of the callback
        // in this flag.
        bool conflict = false;
        // Read in the change itself, so that what another connection saved meanwhile is kept.
        const bool stored = m_server.Change("UpdateServerDefaultSettings", [&](Store& store) {
            // The raw value is kept beside the parsed defaults because the merged settings are
            // written into it before it goes back to the store.
            Json::Value json = store.Get(WorkflowDocument::Defaults);
            const VirtualPrinterData defaults = DefaultsOf(json);
            // Both sides are laid over the same current defaults. What a job data document does
            // not carry is therefore equal on both, and a difference between them comes from the
            // window's edit.
            const std::optional<VirtualPrinterData> merged =
                MergedEdit(DefaultsIn(read, defaults), DefaultsIn(document, defaults), defaults);
            if (!merged)
            {
                conflict = true;
                return false;
            }
            ::StoreDefaults(*merged, json);
            store.Put(WorkflowDocument::Defaults, json);
            return true;
        });
        // Asked before `stored`, which is false after a conflict as well and would turn it into a
        // plain refusal.
        if (conflict)
            return ChangedByAnotherOperator;
        return stored ? 0 : WorkflowError::Refused;
    }

private:
    HalvoServer& m_server;
};

} // namespace

JobPropertiesSource::Finder JobPropertiesFinder()
{
    return [](const ZAZE_DataSource& source) -> std::unique_ptr<JobPropertiesSource> {
        HalvoServer* server = HalvoServer::Of(&source);
        // Each call makes a new source that the caller owns; a data source with no server behind
        // it gives null.
        return server ? std::make_unique<ServerJobProperties>(*server) : nullptr;
    };
}
