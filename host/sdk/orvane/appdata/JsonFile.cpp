#include <orvane/appdata/JsonFile.h>

#include <orvane/framework/Files.h>

#include <orvane/appdata/JsonUtil.h>


#include <fstream>

JsonFile::JsonFile(std::filesystem::path path) : m_path(std::move(path))
{
    std::ifstream stream(m_path, std::ios::binary);
    if (!stream)
    {
        std::error_code error;
        m_damaged = std::filesystem::exists(std::filesystem::symlink_status(m_path, error));
        return;
    }

    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    auto root = stream.bad() ? std::nullopt : JsonUtil::Parse(text);
    m_damaged = !root || !root->isObject();
    if (!m_damaged)
        m_root = std::move(*root);
}

void JsonFile::Read(const char* key, wxString& value) const
{
    if (m_root[key].isString())
        value = wxString::FromUTF8(m_root[key].asString());
}

void JsonFile::Read(const char* key, bool& value) const
{
    if (m_root[key].isBool())
        value = m_root[key].asBool();
}

bool JsonFile::Save() const
{
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    return WriteWholeFile(m_path, m_root.toStyledString(), 0600);
}
