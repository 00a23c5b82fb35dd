/*
 * Turns a recipe into the bytes of an ICC file with Little CMS. StartProfile picks the header, and
 * for RGB and grey devices the curves as well; GenerateProfile then sets the version, adds the
 * tags that the device needs and saves. The tables of CMYK printers are sampled from PrinterModel,
 * Print() giving ink to Lab and Separate() giving Lab to ink, while links get a simple formula.
 * The version has to be set before any table is written, because LabEncoding reads it back from
 * the file.
 */
#include "server/managers/profiles/samples/ProfileGenerator.h"

#include "server/managers/profiles/samples/PrinterModel.h"

#include <orvane/colour/IccFile.h>

#include <lcms2.h>

#include <algorithm>
#include <functional>

namespace
{

using Values = std::vector<double>;
// The library's objects are each freed by a function of their own, which has to be passed along
// with the pointer.
template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

constexpr double FullScale = 65535;
constexpr unsigned LabChannels = 3;
constexpr unsigned ProcessInks = 4;

// Holds a single translation, for en-US. Writing it as a tag copies it, so a temporary will do; a
// structure that frees its texts itself has to be given it by release().
Owned<cmsMLU> MakeText(const wxString& text)
{
    Owned<cmsMLU> made(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    cmsMLUsetWide(made.get(), "en", "US", text.wc_str());
    return made;
}

// The placeholder starts without tags. `otherSpace` goes into the field for the connection space,
// which in a link holds the colour space of the output instead, such as CMYK for an RGB link.
IccFile NewProfile(cmsProfileClassSignature profileClass, cmsColorSpaceSignature space,
                   cmsColorSpaceSignature otherSpace)
{
    IccFile file(cmsCreateProfilePlaceholder(nullptr));
    cmsSetDeviceClass(file.Handle(), profileClass);
    cmsSetColorSpace(file.Handle(), space);
    cmsSetPCS(file.Handle(), otherSpace);
    return file;
}

/// Writes a table whose entries, as fractions of the full scale, `convert` gives.
void WriteTable(const IccFile& file, cmsTagSignature tag, unsigned inputs, unsigned outputs,
                unsigned gridPoints, const std::function<Values(const Values&)>& convert)
{
    // Runs once for each grid node. `convert` has to return exactly as many values as the table
    // has outputs, since all that it returns are written to `out`.
    auto sample = [&](const cmsUInt16Number* in, cmsUInt16Number* out) {
        Values values(inputs);
        std::transform(in, in + inputs, values.begin(), [](double value) { return value / FullScale; });
        // The clamp keeps results such as a slightly negative Lab code from wrapping around in 16
        // bits, and the added half rounds: 0.5 becomes 32768, and 1 becomes 65535.5, which is cut
        // to 65535.
        std::ranges::transform(convert(values), out,
                               [](double value) { return std::clamp(value, 0.0, 1.0) * FullScale + 0.5; });
    };
    // The library takes a plain function pointer, so this lambda captures nothing and gets
    // `sample` through the untyped argument instead.
    const cmsSAMPLER16 sampler = [](const cmsUInt16Number* in, cmsUInt16Number* out, void* function) {
        (*static_cast<decltype(sample)*>(function))(in, out);
        // FALSE would end the sampling early.
        return TRUE;
    };
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, gridPoints, inputs, outputs, nullptr);
    cmsStageSampleCLut16bit(table, sampler, &sample, 0);

    // The pipeline owns the stages put into it, `table` included, so only the pipeline is freed
    // here. cmsWriteTag() keeps a copy of its own. Curves made from null are identities and leave
    // the table's values as they are.
    const Owned<cmsPipeline> pipeline(cmsPipelineAlloc(nullptr, inputs, outputs), cmsPipelineFree);
    cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, inputs, nullptr));
    cmsPipelineInsertStage(pipeline.get(), cmsAT_END, table);
    cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, outputs, nullptr));
    cmsWriteTag(file.Handle(), tag, pipeline.get());
}

/// Lab as a table holds it; the two versions of the format scale it differently.
class LabEncoding
{
public:
    // L = 100 is stored as 0xFF00 in version 2 and as 0xFFFF in version 4, so `m_top` is about
    // 0.9961 or 1. For a = 0 that gives 128 / 255 * 65280 = 32768 in version 2 and 32896 in
    // version 4.
    explicit LabEncoding(const IccFile& file) : m_top(file.IsVersion4() ? 1 : 0xFF00 / FullScale) {}

    Values Encode(const PrinterModel::Lab& lab) const
    {
        return {lab[0] / 100 * m_top, (lab[1] + 128) / 255 * m_top, (lab[2] + 128) / 255 * m_top};
    }
    PrinterModel::Lab Decode(const Values& values) const
    {
        // The exact inverse of Encode(). In version 2 the last grid node, 1, decodes to an L of
        // about 100.4, slightly lighter than the paper.
        return {values[0] / m_top * 100, values[1] / m_top * 255 - 128, values[2] / m_top * 255 - 128};
    }

private:
    double m_top;
};

// Gives every ink a name and the colour of its solid printed alone, in the order of the table's
// channels. The list holds no device values, hence the count of 0 and the null colorants.
void WriteColorants(const IccFile& file, const wxArrayString& inks, const PrinterModel& model)
{
    const Owned<cmsNAMEDCOLORLIST> table(cmsAllocNamedColorList(nullptr, inks.size(), 0, "", ""),
                                         cmsFreeNamedColorList);
    for (size_t ink = 0; ink < inks.size(); ++ink)
    {
        PrinterModel::Inks solid(inks.size());
        solid[ink] = 1;
        const auto [lightness, a, b] = model.Print(solid);
        const cmsCIELab lab{lightness, a, b};
        cmsUInt16Number encoded[LabChannels];
        cmsFloat2LabEncodedV2(encoded, &lab);
        cmsAppendNamedColor(table.get(), inks[ink].utf8_str(), encoded, nullptr);
    }
    cmsWriteTag(file.Handle(), cmsSigColorantTableTag, table.get());
}

// The tables are relative to the paper, where no ink is Lab 100, 0, 0, so the paper's own colour
// is recorded only in this tag. The null white point stands for D50.
void WritePaper(const IccFile& file, const ProfileRecipe& recipe)
{
    const cmsCIELab paper{recipe.paperLab[0], recipe.paperLab[1], recipe.paperLab[2]};
    cmsCIEXYZ white;
    cmsLab2XYZ(nullptr, &white, &paper);
    cmsWriteTag(file.Handle(), cmsSigMediaWhitePointTag, &white);
}

// The process inks have to come first: PrinterModel takes the first three for its chromatic inks
// and the fourth for black.
wxArrayString InksOf(const ProfileRecipe& recipe)
{
    wxArrayString inks = wxSplit(ProcessColorants, '_');
    for (const wxString& ink : recipe.extraInks)
        inks.push_back(ink);
    return inks;
}

void WritePrinterTables(const IccFile& file, const ProfileRecipe& recipe)
{
    const wxArrayString inks = InksOf(recipe);
    const PrinterModel model(inks, recipe.dotGain);
    const LabEncoding encoding(file);

    // A table grows with the power of its inks, so more inks get fewer points.
    const unsigned inkPoints = inks.size() == ProcessInks ? std::min(recipe.gridPoints, 9u)
                               : inks.size() < 8          ? 4
                                                          : 2;
    // With four inks and 9 points this table has 9^4 = 6561 nodes, with six inks 4^6 = 4096.
    WriteTable(file, cmsSigAToB0Tag, inks.size(), LabChannels, inkPoints,
               [&](const Values& amounts) { return encoding.Encode(model.Print(amounts)); });
    // The input is Lab whatever the number of inks, so the recipe's grid is used as it is. Each
    // node runs the search in Separate(), which makes this the slow part: 17 points mean 17^3 =
    // 4913 searches.
    WriteTable(file, cmsSigBToA0Tag, LabChannels, inks.size(), recipe.gridPoints,
               [&](const Values& lab) { return model.Separate(encoding.Decode(lab)); });

    // The other rendering intents share the first one's table, which saves both sampling and
    // space.
    for (const cmsTagSignature tag : {cmsSigAToB1Tag, cmsSigAToB2Tag})
        cmsLinkTag(file.Handle(), tag, cmsSigAToB0Tag);
    for (const cmsTagSignature tag : {cmsSigBToA1Tag, cmsSigBToA2Tag})
        cmsLinkTag(file.Handle(), tag, cmsSigBToA0Tag);
    WriteColorants(file, inks, model);
}

/// Replaces most of the grey that the three colours make by black.
Values MoveGreyToBlack(Values inks)
{
    // The RGB link passes three values and resize() adds a black of 0, so both links can use this.
    // RGB 0, 0, 0 arrives as 1, 1, 1 and leaves as 0.3, 0.3, 0.3 with a black of 0.7.
    constexpr double share = 0.7;
    const double grey = share * std::min({inks[0], inks[1], inks[2]});
    inks.resize(ProcessInks);
    // The grey only fills what black leaves open, so black stays within 1: 0.5 with a grey of 0.7
    // gives 0.85.
    return {inks[0] - grey, inks[1] - grey, inks[2] - grey, inks[3] + grey * (1 - inks[3])};
}

void WriteLinkTables(const IccFile& file, const ProfileRecipe& recipe)
{
    if (recipe.device == ProfileRecipe::RgbLink)
    {
        WriteTable(file, cmsSigAToB0Tag, 3, ProcessInks, recipe.gridPoints, [](const Values& rgb) {
            return MoveGreyToBlack({1 - rgb[0], 1 - rgb[1], 1 - rgb[2]});
        });
    }
    else
        WriteTable(file, cmsSigAToB0Tag, ProcessInks, ProcessInks, recipe.gridPoints, MoveGreyToBlack);

    // Two steps, the source first and then the output, name the profiles that the link joins.
    const Owned<cmsSEQ> sequence(cmsAllocProfileSequenceDescription(nullptr, 2),
                                 cmsFreeProfileSequenceDescription);
    cmsPSEQDESC* step = sequence->seq;
    for (const wxString& name : {recipe.linkSource, recipe.linkOutput})
    {
        // The sequence frees the texts of its steps, so ownership passes to it here.
        step->Manufacturer = MakeText("Halvo").release();
        step++->Model = MakeText(name).release();
    }
    cmsWriteTag(file.Handle(), cmsSigProfileSequenceDescTag, sequence.get());
}

/// The header, and for devices without tables their curves too.
IccFile StartProfile(const ProfileRecipe& recipe)
{
    // The profiles made below copy the curve, so it may be freed on return.
    const Owned<cmsToneCurve> curve(cmsBuildGamma(nullptr, recipe.gamma), cmsFreeToneCurve);
    cmsToneCurve* const curves[] = {curve.get(), curve.get(), curve.get()};
    const auto& xy = recipe.primaries;
    const cmsCIExyYTRIPLE primaries{{xy[0], xy[1], 1}, {xy[2], xy[3], 1}, {xy[4], xy[5], 1}};
    const cmsCIExyY daylight{0.3127, 0.3290, 1};

    switch (recipe.device)
    {
    case ProfileRecipe::RgbPrinter:
    case ProfileRecipe::RgbDisplay:
        return IccFile(cmsCreateRGBProfile(&daylight, &primaries, curves));
    // Little CMS makes both RGB and grey profiles as display profiles; GenerateProfile() changes
    // the class for printers.
    case ProfileRecipe::GrayPrinter:
    case ProfileRecipe::GrayDisplay:
        return IccFile(cmsCreateGrayProfile(cmsD50_xyY(), curve.get()));
    case ProfileRecipe::RgbLink:
        return NewProfile(cmsSigLinkClass, cmsSigRgbData, cmsSigCmykData);
    case ProfileRecipe::CmykLink:
        return NewProfile(cmsSigLinkClass, cmsSigCmykData, cmsSigCmykData);
    case ProfileRecipe::CmykPrinter:
        break;
    }

    // Six inks give '6' and so the signature "6CLR", while four are plain CMYK. The digits reach
    // to F, so a recipe can have at most 15 inks.
    const char channels = "0123456789ABCDEF"[InksOf(recipe).size()];
    const icColorSpaceSignature space =
        recipe.extraInks.empty() ? icSigCmykData : IccSignature({channels, 'C', 'L', 'R', 0});
    return NewProfile(cmsSigOutputClass, cmsColorSpaceSignature(space), cmsSigLabData);
}

} // namespace

std::string GenerateProfile(const ProfileRecipe& recipe)
{
    IccFile file = StartProfile(recipe);
    const bool version4 = !recipe.descriptions.empty();
    // Replaces the version that the library gave the new profile.
    cmsSetProfileVersion(file.Handle(), version4 ? 4.3 : 2.4);

    cmsWriteTag(file.Handle(), cmsSigCopyrightTag, MakeText("Sample profile, free of copyright").get());

    if (recipe.device == ProfileRecipe::CmykPrinter)
        WritePrinterTables(file, recipe);
    // Has to come before the class is looked at below, or these printers would get no paper white.
    if (recipe.device == ProfileRecipe::RgbPrinter || recipe.device == ProfileRecipe::GrayPrinter)
        cmsSetDeviceClass(file.Handle(), cmsSigOutputClass);
    if (file.Class() == icSigOutputClass)
        WritePaper(file, recipe);
    if (file.Class() == icSigLinkClass)
        WriteLinkTables(file, recipe);
    if (recipe.pressRgbTag)
    {
        // The type signature followed by zeros: the reserved bytes and the flag of an ICC data
        // element without any data.
        const char emptyData[12] = "data";
        cmsWriteRawTag(file.Handle(), cmsTagSignature(icSigPressRgbTag), emptyData, sizeof emptyData);
    }
    // Saving uses up `file`. A version 2 file gets its one description under en_US.
    return std::move(file).SaveAs(version4 ? recipe.descriptions
                                           : LocaleDescriptions{{"en_US", recipe.description}});
}
