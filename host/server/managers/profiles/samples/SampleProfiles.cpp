/*
 * Fills the store of a simulated server with sample profiles. The capabilities choose the groups
 * of samples; Add() generates the ICC file of each, imports it into the catalog and gives it its
 * label, calibration, media types and links. AddDataSets() then stores edited colour data for some
 * of them. Profiles are found again by their descriptions, so links have to come after the sources
 * and outputs they name, and data sets after all the profiles.
 */
#include "server/managers/profiles/samples/SampleProfiles.h"

#include "server/managers/profiles/DataSet.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"

#include <orvane/framework/DataSource.h>

#include <stdexcept>

namespace
{

using namespace SampleProfile;
using Type = enumProfileType;
using Recipe = ProfileRecipe;

// Points along each Lab axis, 9^3 = 729 nodes against 17^3 = 4913. The ink to Lab table is capped
// at 9 points, so for four inks the finer grid only refines the way from Lab to inks.
constexpr unsigned SourceGrid = 9;
constexpr unsigned OutputGrid = 17;
constexpr std::array<float, 3> OfficeWhite = {0.848f, 0.876f, 0.746f};

// A recipe together with what the catalog keeps about the profile outside its file.
struct Sample
{
    Type type;
    Recipe recipe;
    // Becomes a lock count of 1, or 0 when false.
    bool locked = false;
    bool isDefault = false;
    wxString label{};
    // Empty means that Add() leaves the calibration as the import set it.
    wxString calibration{}; ///< of the first set; the default profile's when empty
    std::vector<wxString> mediaTypes{};
};

// The first sample relies on the recipe's default gamma of 2.2.
std::vector<Sample> GraySources()
{
    return {{.type = Type::GraySource,
             .recipe = {.device = Recipe::GrayDisplay, .description = Gray22},
             .locked = true,
             .isDefault = true},
            {.type = Type::GraySource,
             .recipe = {.device = Recipe::GrayDisplay, .description = Gray18, .gamma = 1.8}}};
}

// The only output of a black and white server, unless the server also has the press outputs.
std::vector<Sample> MonochromeOutputs()
{
    return {{.type = Type::Output,
             .recipe = {.device = Recipe::GrayPrinter, .description = Monochrome},
             .locked = true,
             .isDefault = true,
             .label = "Output-1"}};
}

// The last sample has descriptions by locale, which makes its file version 4; the others are
// version 2. The wide literal keeps the accent independent of the narrow character encoding.
std::vector<Sample> RgbSources()
{
    return {{.type = Type::RGBSource,
             .recipe = {.device = Recipe::RgbDisplay, .description = StandardRGB},
             .locked = true,
             .isDefault = true,
             .label = "Standard"},
            {.type = Type::RGBSource,
             .recipe = {.device = Recipe::RgbDisplay,
                        .description = WideRGB,
                        .primaries = {0.68, 0.32, 0.20, 0.72, 0.14, 0.05}},
             .locked = true,
             .label = "Source-1"},
            {.type = Type::RGBSource,
             .recipe = {.device = Recipe::RgbDisplay,
                        .descriptions = {{"de_DE", "Studiobildschirm"},
                                         {"en_US", StudioRGB},
                                         {"fr_FR", L"Écran de studio"}},
                        .gamma = 1.8}}};
}

// No device is named, so these are CMYK printers. The dot gain tells them apart: at 0.14 a 50%
// tint covers 0.5 + 4 * 0.14 * 0.25 = 0.64 of the paper, at the default of 0.04 it covers 0.54.
std::vector<Sample> CmykSources()
{
    return {{.type = Type::CMYKSource,
             .recipe = {.description = OffsetCoated, .gridPoints = SourceGrid},
             .locked = true,
             .isDefault = true,
             .label = "Simulation-1"},
            {.type = Type::CMYKSource,
             .recipe = {.description = OffsetUncoated,
                        .dotGain = 0.08,
                        .paperLab = {94, 0.5, 2},
                        .gridPoints = SourceGrid},
             .locked = true,
             .label = "Simulation-2"},
            {.type = Type::CMYKSource,
             .recipe = {.description = Newsprint,
                        .dotGain = 0.14,
                        .paperLab = {85, 0.5, 5},
                        .gridPoints = SourceGrid}},
            {.type = Type::CMYKSource,
             .recipe = {.descriptions = {{"de_DE", "Hausstandard"}, {"en_US", HouseStandard}},
                        .dotGain = 0.06,
                        .gridPoints = SourceGrid}}};
}

// Two samples share the calibration "Coated", so there is one that more than one profile uses. The
// profile file of the last sample is whole; it is its data set that AddDataSets() cuts short.
std::vector<Sample> ColorOutputs()
{
    return {
        {.type = Type::Output,
         .recipe = {.description = Plain, .dotGain = 0.06, .gridPoints = OutputGrid},
         .locked = true,
         .isDefault = true,
         .label = "Output-1",
         .mediaTypes = {"Plain 80 gsm"}},
        {.type = Type::Output,
         .recipe = {.description = Coated, .paperLab = {96, 0.8, -3}, .gridPoints = OutputGrid},
         .locked = true,
         .label = "Output-2",
         .calibration = "Coated"},
        {.type = Type::Output,
         .recipe = {.description = Gloss, .dotGain = 0.03, .paperLab = {96, 1, -4}, .gridPoints = OutputGrid},
         .label = "Output-3",
         .calibration = "Coated",
         .mediaTypes = {"Gloss 120 gsm", "Gloss 160 gsm"}},
        {.type = Type::Output,
         .recipe = {.descriptions = {{"de_DE", "Matter Umschlag"}, {"en_US", Matte}},
                    .gridPoints = OutputGrid},
         .calibration = "Heavy Matte",
         .mediaTypes = {"Matte 300 gsm"}},
        {.type = Type::Output,
         .recipe =
             {.description = Recycled, .dotGain = 0.1, .paperLab = {90, 0, 4}, .gridPoints = OutputGrid}},
        {.type = Type::Output, .recipe = {.description = Damaged, .gridPoints = SourceGrid}}};
}

// Two extra inks make the first a six-colour profile, whose ink table gets 4 points an axis. The
// second is an ordinary four-ink profile that differs by its additional tag.
std::vector<Sample> PressOutputs()
{
    return {{.type = Type::Output,
             .recipe = {.description = SixColor, .extraInks = {"Orange", "Green"}, .gridPoints = OutputGrid},
             .isDefault = true,
             .calibration = "Coated"},
            {.type = Type::Output,
             .recipe = {.description = PressRGB, .pressRgbTag = true, .gridPoints = SourceGrid},
             .calibration = "Coated"}};
}

std::vector<Sample> DeviceLinks()
{
    // The grid stays at the default of 5 points, which is 5^3 = 125 nodes for the RGB link and 5^4
    // = 625 for the CMYK ones.
    const auto link = [](Recipe::Device device, const char* description, const char* source,
                         const char* output) {
        return Sample{
            Type::DeviceLink,
            {.device = device, .description = description, .linkSource = source, .linkOutput = output}};
    };
    // The names are those of samples in the other groups, except MissingSource, for which no group
    // makes a profile. That link therefore keeps an unassigned source.
    return {link(Recipe::RgbLink, PhotoLink, StandardRGB, Gloss),
            link(Recipe::CmykLink, OffsetLink, OffsetCoated, Plain),
            link(Recipe::CmykLink, WaitingLink, MissingSource, Coated)};
}

// Has to run inside an edit of the catalog. A profile that cannot be imported or labelled ends the
// whole filling with an exception, whereas media types and colour modes may be refused.
void Add(ProfileCatalog& catalog, const Sample& sample)
{
    const Recipe& recipe = sample.recipe;
    // A sample with several descriptions is imported under its English one, so it must have an
    // "en_US" entry; at() throws without it.
    const wxString name = recipe.descriptions.empty() ? recipe.description : recipe.descriptions.at("en_US");
    ProfileEntry* entry = catalog.Import(sample.type, name, GenerateProfile(recipe));
    if (!entry || !catalog.SetLabel(*entry, sample.label))
        throw std::runtime_error("The sample profile " + name.utf8_string() + " cannot be made.");
    // A server without these media types or colour modes goes without.
    catalog.SetMediaTypes(*entry, wxArrayString(sample.mediaTypes.size(), sample.mediaTypes.data()));
    catalog.SetPressColorMode(*entry, entry->NColorMode());

    entry->lockCount = sample.locked;
    if (sample.isDefault)
        catalog.SetDefault(*entry);
    // Replaces the first calibration that the import gave the entry and leaves any others alone.
    if (!sample.calibration.empty())
        entry->calibrations.front() = sample.calibration;
    // Link() looks for the other profile by description among those already in the catalog, so the
    // order of the groups matters here.
    if (sample.type == Type::DeviceLink)
    {
        // A side whose profile is not there stays unassigned.
        catalog.Link(*entry, LinkSide::Source, recipe.linkSource);
        catalog.Link(*entry, LinkSide::Output, recipe.linkOutput);
    }
}

// Writes straight to the store, under keys built from the ids that the import gave the profiles.
void AddDataSets(Store& store, ProfileCatalog& catalog)
{
    // The result is not tested for null: each description asked for below has to belong to a
    // profile of the colour groups.
    const auto idOf = [&](const char* description) { return catalog.FindByDescription(description)->id; };
    // Starts from the standard set for the given white, lets `edit` change it in place and stores
    // the result.
    const auto put = [&](const std::string& key, const std::array<float, 3>& white, const auto& edit) {
        const DataSet set = DataSet::Standard(white);
        edit(*set.Get());
        store.PutBlob(key, BlobOf(set.Get()).value());
    };

    // The curves all run from 0, 0 to 1, 1, so only the tones between the ends move; the third is
    // a straight line and changes nothing.
    put(ProfileDataSetKey(idOf(Gloss)), OfficeWhite, [](s_color_dataset& set) {
        SetCurves(set, {{{0, 0}, {0.3f, 0.27f}, {0.7f, 0.72f}, {1, 1}},
                        {{0, 0}, {0.5f, 0.45f}, {1, 1}},
                        {{0, 0}, {1, 1}},
                        {{0, 0}, {0.5f, 0.55f}, {1, 1}}});
    });
    // The grey balance is accompanied by its mark in the comments, so the two are set together.
    put(ProfileDataSetKey(idOf(Matte)), OfficeWhite, [](s_color_dataset& set) {
        AddGreyBalance(set);
        ReplaceText(set.comments, DataSet::GreyBalanceMark);
    });
    // Bypasses `put`, which would write a complete set. This short text gives readers a damaged
    // one to deal with.
    store.PutBlob(ProfileDataSetKey(idOf(Damaged)), "CorvelleDataSet\ncut off");

    // Two ids make the key of a simulation, the source's first and then the output's. The empty
    // edit stores the standard set as it is, so this pair has a saved set without any changes.
    put(ProfileDataSetKey(idOf(OffsetUncoated), idOf(Plain)), OfficeWhite, [](s_color_dataset&) {});
    // The white is that of the text in the working space.
    put(ProfileDataSetKey(idOf(Newsprint), idOf(Plain)), {0.6950f, 0.7213f, 0.5361f},
        [](s_color_dataset& set) { SetFirstAttribute(set, "HSL=45.000000,20.000000,85.000000,"); });
}

} // namespace

// Expects the capabilities to be in the store already, since they decide what is added.
void AddSampleProfiles(Store& store)
{
    const Json::Value capabilities = store.Get("capabilities");
    // A capability that is missing reads as false, so a server is a colour one unless it says
    // otherwise.
    const bool color = !capabilities["BlackAndWhite"].asBool();

    std::vector groups = {GraySources(), MonochromeOutputs()};
    // Replaces the black and white groups altogether. The links stand after the RGB, CMYK and
    // output groups because Add() can only link to profiles that are already there.
    if (color)
        groups = {RgbSources(), CmykSources(), ColorOutputs(), DeviceLinks(), GraySources()};
    // Independent of colour: the press outputs are added to either choice of groups.
    if (capabilities[Capability::NColorant].asBool())
        groups.push_back(PressOutputs());

    // One edit covers all the samples, so links and data sets can find the profiles added earlier
    // in the same run.
    ProfileCatalog::Edit(store, [&](ProfileCatalog& catalog) {
        for (const auto& group : groups)
        {
            for (const Sample& sample : group)
                Add(catalog, sample);
        }
        // The data sets belong to profiles of the colour groups, and looking them up on a black
        // and white server would find nothing.
        if (color)
            AddDataSets(store, catalog);
        return true;
    });
}
