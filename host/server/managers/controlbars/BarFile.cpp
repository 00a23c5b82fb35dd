#include "server/managers/controlbars/BarFile.h"

#include "server/Store.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/controlbars/BarRules.h"

#include <orvane/framework/Files.h>

#include <json/writer.h>


namespace
{

constexpr std::string_view Magic = "ORVANE-CBAR 1\n";
constexpr size_t LongestHeader = 1 << 20;
static_assert(LargestEps + LongestHeader + Magic.size() <= LargestBarFile);
constexpr std::string_view BinaryEpsMagic = "\xC5\xD0\xD3\xC6";
constexpr std::string_view TextEpsStart = "%!PS-Adobe-";

const char* KindName(BarKind kind)
{
    return kind == BarKind::Editor ? "editor" : "dialog";
}

std::optional<BarKind> KindOf(const Json::Value& name)
{
    if (name == "dialog")
        return BarKind::Dialog;
    if (name == "editor")
        return BarKind::Editor;
    return std::nullopt;
}

} // namespace

bool IsEps(std::string_view bytes)
{
    if (bytes.starts_with(BinaryEpsMagic))
        return true;
    if (!bytes.starts_with(TextEpsStart))
        return false;
    const std::string_view firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    return firstLine.find(" EPSF-") != std::string_view::npos;
}

void WriteBarFile(DurableFiles& files, const std::filesystem::path& path, const BarFile& file)
{
    Json::Value header;
    header["kind"] = KindName(file.kind);
    header["bar"] = JsonOfBar(file.bar);
    header["epsSize"] = Json::UInt64{file.eps.size()};
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string head(Magic);
    head += Json::writeString(builder, header);
    head += '\n';
    files.Write(path, {head, file.eps}, 0644);
}

bool WriteBarFile(const std::filesystem::path& path, const BarFile& file)
{
    DurableFiles files;
    WriteBarFile(files, path, file);
    return files.Finish().front();
}

BarFileRead ReadBarFile(const std::filesystem::path& path)
{
    FileRead read = ReadRegularFile(path, LargestEps + LongestHeader + Magic.size());
    if (!read)
        return {.file = std::nullopt, .failure = read.failure, .error = read.error};
    std::string& bytes = *read.bytes;
    if (!bytes.starts_with(Magic))
        return {};
    const size_t end = bytes.find('\n', Magic.size());
    if (end == std::string::npos || end - Magic.size() > LongestHeader)
        return {};
    const auto header = ParseJson(std::string_view(bytes).substr(Magic.size(), end - Magic.size()));
    // The bar is judged as a restore judges a stored bar: a part of the wrong shape, or a name of bytes that are
    // no UTF-8, which would be stored changed, makes the file one that is not taken.
    if (!header || !header->isObject() || !(*header)["bar"].isObject() || !(*header)["epsSize"].isUInt64() ||
        ProblemWithBar((*header)["bar"]))
        return {};
    const auto kind = KindOf((*header)["kind"]);
    const size_t epsSize = (*header)["epsSize"].asUInt64();
    if (!kind || bytes.size() - end - 1 != epsSize)
        return {};

    BarFile file{*kind, BarOfJson((*header)["bar"]), {}};
    bytes.erase(0, end + 1);
    file.eps = std::move(bytes);
    if (file.bar.details.m_name.empty())
        return {};
    return {.file = std::move(file)};
}
