#include <orvane/appdata/JsonUtil.h>

#include <orvane/framework/Files.h>

#include <json/reader.h>
#include <json/writer.h>

namespace
{
constexpr int Failed = -1;
constexpr int PrivateFile = 0600;
} // namespace

int JsonUtil::ReadJson(const wxString& path, Json::Value& document)
{
    const FileRead read = ReadRegularFile(path.utf8_string(), OwnFileLimit);
    if (!read)
        return Failed;
    Json::Value parsed;
    std::string errors;
    const auto reader = std::unique_ptr<Json::CharReader>(Json::CharReaderBuilder().newCharReader());
    const char* begin = read.bytes->data();
    if (!reader->parse(begin, begin + read.bytes->size(), &parsed, &errors))
        return Failed;
    document = std::move(parsed);
    return 0;
}

int JsonUtil::WriteJson(const wxString& path, const Json::Value& document)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return WriteWholeFile(path.utf8_string(), Json::writeString(builder, document), PrivateFile) ? 0 : Failed;
}
