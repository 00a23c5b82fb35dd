#include "UIPlugins/Resources/SpotColorTool/UpdaterHandOff.h"

#include <orvane/framework/Files.h>

#include <json/writer.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string HalvoApiHandOffText(const wxString& address)
{
    Json::Value document;
    document["server"] = address.utf8_string();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, document);
}

bool HandHalvoApiUpdateToUpdater(const wxString& address, const wxString& dropFolder)
{
    // The text is made in a file of our own, then copied in under a name that nobody looks for and renamed,
    // so the updater never sees half a file.
    const fs::path target = fs::path(dropFolder.utf8_string()) / UpdaterDropFileName;
    const fs::path draft = DraftPathBeside(PrivateTemporaryDir() / UpdaterDropFileName);
    if (!WriteWholeFile(draft, HalvoApiHandOffText(address), 0600))
        return false;

    std::error_code error;
    const fs::path copy = DraftPathBeside(target);
    const bool copied = fs::is_directory(target.parent_path(), error) &&
                        fs::copy_file(draft, copy, fs::copy_options::overwrite_existing, error);
    fs::remove(draft, error);
    if (!copied)
        return false;
    fs::rename(copy, target, error);
    if (error)
    {
        fs::remove(copy, error);
        return false;
    }
    return true;
}
