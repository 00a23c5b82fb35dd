#pragma once

#include <json/value.h>
#include <wx/string.h>

#include <filesystem>

/// A JSON object of texts and switches in a file that only the user can read.
class JsonFile
{
public:
    /// A missing or damaged file reads as an empty object.
    explicit JsonFile(std::filesystem::path path);

    /// `value` stays as it is when the file has nothing of its type under `key`.
    void Read(const char* key, wxString& value) const;
    void Read(const char* key, bool& value) const;
    void Write(const char* key, const wxString& value) { m_root[key] = value.utf8_string(); }
    void Write(const char* key, bool value) { m_root[key] = value; }

    /// Whether the file exists but cannot be read as a JSON object.
    bool IsDamaged() const { return m_damaged; }
    bool Save() const;

private:
    std::filesystem::path m_path;
    Json::Value m_root{Json::objectValue};
    bool m_damaged = false;
};
