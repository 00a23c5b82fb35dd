#include "UIPlugins/Backup/Wizard/Pages/ClientPreferences.h"

#include <orvane/appdata/AppsUtils.h>

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <cstring>

namespace ClientPreferences
{

std::vector<Folder> FoldersOf(const wxString& serverName)
{
    const AppsUtils& apps = *AppsUtils::GetInstance();
    const wxString separator = wxFileName::GetPathSeparator();
    const wxString deviceCenter = apps.GetPreferenceDir({});
    wxFileName parent = wxFileName::DirName(deviceCenter);
    parent.RemoveLastDir();
    return {{"Vyr Preferences", apps.GetVyrPreferenceDir() + separator},
            {"Device Center Preferences", deviceCenter + separator},
            {"Vyr Current language", parent.GetPath() + separator + "current.lang"},
            {"JP Presets", apps.GetJobPropertiesPresetsDir(serverName)}};
}

bool Write(const wxString& path, const std::vector<Folder>& folders)
{
    constexpr int IndentStep = 2;
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "BackupRestore");
    document.SetRoot(root);
    wxXmlNode* last = nullptr;
    for (const Folder& folder : folders)
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "Preferences");
        element->AddAttribute(folder.label, folder.path);
        // Kept in the order of the folders.
        if (last)
            last->SetNext(element);
        else
            root->AddChild(element);
        element->SetParent(root);
        last = element;
    }
    const wxString temporary = path + ".part";
    if (!document.Save(temporary, IndentStep))
        return false;
    return wxRenameFile(temporary, path, true);
}

void CopyInto(char* buffer, size_t size, const wxString& text)
{
    if (!buffer || size == 0)
        return;
    const std::string bytes = text.utf8_string();
    size_t length = std::min(bytes.size(), size - 1);
    // Never end inside a character.
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = '\0';
}

} // namespace ClientPreferences
