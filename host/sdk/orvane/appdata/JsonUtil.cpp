#include <orvane/appdata/JsonUtil.h>

#include <orvane/appdata/JsonTexts.h>
#include <orvane/framework/Files.h>

#include <json/reader.h>
#include <json/writer.h>

namespace
{
constexpr int Failed = -1;
constexpr int PrivateFile = 0600;
} // namespace

std::optional<Json::Value> JsonUtil::Parse(std::string_view text)
{
    // The reader goes through a stream for numbers, and so ignores the C locale.
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    try
    {
        if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr))
            return std::nullopt;
    }
    catch (const Json::Exception&)
    {
        return std::nullopt;
    }
    return document;
}

const Json::Value& JsonUtil::Member(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

int JsonUtil::IntOf(const Json::Value& value, int otherwise)
{
    return value.isInt() ? value.asInt() : otherwise;
}

wxString JsonUtil::TextOf(const Json::Value& value)
{
    return ::TextOf(value);
}

Json::Value& JsonUtil::ObjectMember(Json::Value& object, const char* key)
{
    if (!object.isObject())
        object = Json::objectValue;
    Json::Value& member = object[key];
    if (!member.isObject())
        member = Json::objectValue;
    return member;
}

int JsonUtil::ReadJson(const wxString& path, Json::Value& document)
{
    const FileRead read = ReadRegularFile(path.utf8_string(), OwnFileLimit);
    if (!read)
        return Failed;
    auto parsed = Parse(*read.bytes);
    if (!parsed)
        return Failed;
    document = std::move(*parsed);
    return 0;
}

int JsonUtil::WriteJson(const wxString& path, const Json::Value& document)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return WriteWholeFile(path.utf8_string(), Json::writeString(builder, document), PrivateFile) ? 0 : Failed;
}
