#include <orvane/appdata/JsonFile.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Utf8.h>

#include <orvane/appdata/JsonUtil.h>

namespace
{
/// Texts and switches; anything larger is not a file the program wrote.
constexpr std::uintmax_t LargestFile = std::uintmax_t(1) << 20;
} // namespace

JsonFile::JsonFile(std::filesystem::path path) : m_path(std::move(path))
{
    // A pipe or a device put in the file's place would hold a plain read for good, or fill the memory.
    const FileRead read = ReadRegularFile(m_path, LargestFile);
    if (!read)
    {
        std::error_code error;
        m_damaged = std::filesystem::exists(std::filesystem::symlink_status(m_path, error));
        return;
    }

    auto root = JsonUtil::Parse(*read.bytes);
    m_damaged = !root || !root->isObject();
    if (!m_damaged)
        m_root = std::move(*root);
}

void JsonFile::Read(const char* key, wxString& value) const
{
    if (m_root[key].isString())
        value = TextOfUtf8(m_root[key].asString());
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
