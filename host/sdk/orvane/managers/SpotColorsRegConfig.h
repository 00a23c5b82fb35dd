#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <filesystem>
#include <optional>
#include <vector>

/// The column layouts of the swatch lists, kept on this computer in one file of the user's settings. Each
/// layout is kept under a key such as "SpotColors/" followed by a server's session name.
class SpotColorsRegConfig
{
public:
    /// `fileName` is a name in the user's settings folder, or a full path.
    SpotColorsRegConfig(const wxString& fileName, const wxString& key);

    /// Nothing when no layout is stored under the key, or the file cannot be read.
    std::optional<std::vector<SCColumnInfo>> LoadColumnInfo() const;
    /// Titles, widths, formats and order; false when the file cannot be written.
    bool SaveColumnInfo(const std::vector<SCColumnInfo>& columns) const;

    /// The title of a column as the operator reads it: "Name", "Lab Original", "Lab Converted", "CMYK".
    static wxString GetLocalizedColumnString(const wxString& name);
    /// The layout that a server starts with: patch, name, colorants, original and converted Lab; without the
    /// colorants and the converted Lab on a server that prints RGB.
    static std::vector<SCColumnInfo> DefaultColumns(bool pressRgb);

private:
    std::filesystem::path m_file;
    std::string m_key;
};
