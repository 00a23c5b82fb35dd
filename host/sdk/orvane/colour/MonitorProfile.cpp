/*
 * Makes the fallback sRGB profile when its file is missing; a file that exists is used as it is.
 */
#include <orvane/colour/MonitorProfile.h>

#include <orvane/colour/IccFile.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <lcms2.h>

std::filesystem::path DefaultMonitorProfile()
{
    const auto path = Installation::UserDataDir() / "Default Monitor.icc";
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return path;

    const std::string bytes = IccFile(cmsCreate_sRGBProfile()).SaveAs({{"en_US", "Default Monitor (sRGB)"}});
    // The error is not tested, because without the folder the write below fails too.
    std::filesystem::create_directories(path.parent_path(), error);
    return WriteWholeFile(path, bytes) ? path : std::filesystem::path();
}
