/*
 * Decides which kinds the Import menu offers and which files each kind takes. IsValidFile tests
 * class and colour space for both ways of importing; IsProfileImportable adds the extension and
 * the colorants for dropped files. They work on data already read from the file and open nothing
 * themselves.
 */
#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"

#include <wx/translation.h>

namespace
{

/// The colorants of profiles with more than these are not compared with the server's.
constexpr int MostCheckedColorants = 7;

// An empty label marks a kind that cannot be imported, and ImportCommandsFor leaves it out.
wxString ImportLabel(enumProfileType kind)
{
    switch (kind)
    {
    case enumProfileType::RGBSource:
        return _("Import RGB Source");
    case enumProfileType::CMYKSource:
        return _("Import CMYK Source and Simulation");
    case enumProfileType::Output:
        return _("Import Output");
    case enumProfileType::DeviceLink:
        return _("Import Device Link");
    default:
        return {};
    }
}

} // namespace

std::vector<ImportCommand> ImportCommandsFor(const std::vector<enumProfileType>& kinds)
{
    std::vector<ImportCommand> commands;
    for (const enumProfileType kind : kinds)
    {
        if (const wxString label = ImportLabel(kind); !label.empty())
            commands.push_back({kind, label});
    }
    return commands;
}

bool IsValidFile(const FileProfileData& file, enumProfileType kind, bool pressRGBServer)
{
    using enum enumProfileType;
    const bool printer = file.profileClass == icSigOutputClass;
    const bool device =
        printer || file.profileClass == icSigDisplayClass || file.profileClass == icSigInputClass;

    if (file.colorSpace == icSigRgbData && device)
        return kind == RGBSource || (kind == Output && pressRGBServer);
    // For Output, the file's RGB tag has to agree with the server: a file with the tag fits only a
    // press RGB server, one without it only the others. As a CMYK source the tag does not matter.
    if (file.colorSpace == icSigCmykData && printer)
        return kind == CMYKSource || (kind == Output && file.hasRGBTag == pressRGBServer);
    if (NColorCount(file.colorSpace) > 0 && printer)
        return kind == Output;
    return file.profileClass == icSigLinkClass && kind == DeviceLink;
}

bool IsProfileImportable(const FileProfileData& file, enumProfileType kind, const DropFeatures& server,
                         wxString& message)
{
    const int colorants = file.profileClass == icSigOutputClass ? NColorCount(file.colorSpace) : 0;
    // The first test that fails chooses the message. NColorCount gives 0 or 5 to 12, so
    // isColorantSupported is called for 5 to 7 colorants only and must be set whenever nColorants
    // is true. A file with 8 passes without that comparison.
    if (!HasProfileExtension(file.path))
        message = _("Could not complete your request because the profile is not the correct file type.");
    else if (!IsValidFile(file, kind, server.pressRGB) || (colorants > 0 && !server.nColorants))
        message = _("Could not complete your request because the profile is not the correct class.");
    else if (colorants > 0 && colorants <= MostCheckedColorants &&
             !server.isColorantSupported(file.extraColorants))
        message = _("Request not completed: colorants mismatch");
    else
        return true;
    return false;
}
