#include "util/LocalPrint.h"

#include "util/Modal.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>
#include <orvane/framework/Utf8.h>

#include <json/writer.h>
#include <wx/app.h>
#include <wx/hashmap.h>
#include <wx/intl.h>

#include <cstdint>
#include <memory>
#include <sstream>

namespace
{

constexpr auto ProgramName = "LocalPrintDialog";

Json::Value TextsValue(const wxArrayString& texts)
{
    Json::Value array(Json::arrayValue);
    std::string utf8;
    for (const wxString& text : texts)
        array.append(PrintDataValue(text, utf8));
    return array;
}

Json::StreamWriterBuilder CompactJson()
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return builder;
}

/// Calls `each` for the numbers below `count` in the order of their decimal texts: 0, 1, 10, 100, 11, 2, 20 and
/// so on, as keys that end in them are ordered.
void ForEachInTextOrder(size_t count, const std::function<void(size_t)>& each)
{
    size_t number = 0;
    for (size_t done = 0; done < count; ++done)
    {
        each(number);
        if (done + 1 == count)
            break;
        if (number != 0 && number * 10 < count)
            number *= 10; // the next longer text that begins with this one
        else
        {
            // Past the last text that begins with this one: up to the shortest that has a next sibling.
            while (number % 10 == 9 || number + 1 >= count)
                number /= 10;
            ++number;
        }
    }
}

} // namespace

Json::Value PrintDataValue(const wxString& text, std::string& utf8)
{
    utf8.clear();
    AppendUtf8(utf8, text.wc_str(), text.length());
    return Json::Value(utf8.data(), utf8.data() + utf8.size());
}

Json::Value AnyToJsonValue(const wxAny& value)
{
    if (value.CheckType<wxStringToNumHashMap>())
    {
        Json::Value object(Json::objectValue);
        for (const auto& [key, number] : value.As<wxStringToNumHashMap>())
            object[key.utf8_string()] = static_cast<std::int32_t>(number);
        return object;
    }
    if (value.CheckType<wxStringToStringHashMap>())
    {
        Json::Value object(Json::objectValue);
        std::string utf8;
        for (const auto& [key, text] : value.As<wxStringToStringHashMap>())
            object[key.utf8_string()] = PrintDataValue(text, utf8);
        return object;
    }
    if (value.CheckType<wxArrayString>())
        return TextsValue(value.As<wxArrayString>());
    if (value.CheckType<wxString>())
    {
        std::string utf8;
        return PrintDataValue(value.As<wxString>(), utf8);
    }
    if (value.CheckType<double>())
        return value.As<double>();
    if (value.CheckType<long long>() || value.CheckType<long>() || value.CheckType<int>())
        return static_cast<std::int32_t>(value.As<long long>());
    if (value.CheckType<bool>())
        return value.As<bool>();
    wxFAIL_MSG("Unknown type");
    return {};
}

void WriteData(Json::Value& document, const wxString& key, const wxAny& value)
{
    document[key.utf8_string()] = AnyToJsonValue(value);
}

void WriteData(Json::Value& document, const wxString& key, const wxArrayString& texts)
{
    document[key.utf8_string()] = TextsValue(texts);
}

void WriteText(Json::Value& document, const std::string& key, const wxString& text)
{
    std::string utf8;
    document[key] = PrintDataValue(text, utf8);
}

std::filesystem::path PrintDataPath(const wxString& prefix, const wxString& serverAddress)
{
    wxString address = serverAddress;
    address.Replace(".", "_");
    const std::string folder = prefix.utf8_string();
    return PrivateTemporaryDir() / folder / (folder + address.utf8_string() + ".json");
}

std::string PrintDataText(const Json::Value& document)
{
    return Json::writeString(CompactJson(), document);
}

std::string NumberedPrintDataText(const Json::Value& fixed, const std::string& prefix, size_t count,
                                  const std::function<const Json::Value&(size_t)>& valueOf)
{
    // JsonCpp writes an object's members in the order of their keys' bytes, and nothing between them but a
    // comma and after each key but a colon; the keys and the values themselves are JsonCpp's own writing.
    const std::unique_ptr<Json::StreamWriter> writer(CompactJson().newStreamWriter());
    std::ostringstream text;
    char before = '{';
    const auto member = [&](const std::string& key, const Json::Value& value) {
        text << before << Json::valueToQuotedString(key.c_str()) << ':';
        writer->write(value, &text);
        before = ',';
    };

    const std::vector<std::string> names = fixed.getMemberNames();
    auto name = names.begin();
    std::string key = prefix;
    // A number needs no escape, so a numbered key is written as the quoted prefix with the number before the
    // closing quote.
    std::string quoted = Json::valueToQuotedString(prefix.c_str());
    quoted.pop_back();
    const size_t quotedPrefix = quoted.size();
    ForEachInTextOrder(count, [&](size_t number) {
        key.resize(prefix.size());
        key += std::to_string(number);
        for (; name != names.end() && *name < key; ++name)
            member(*name, fixed[*name]);
        quoted.resize(quotedPrefix);
        quoted.append(key, prefix.size()).append("\":");
        text << before << quoted;
        writer->write(valueOf(number), &text);
        before = ',';
    });
    for (; name != names.end(); ++name)
        member(*name, fixed[*name]);

    if (before == '{')
        text << before;
    text << '}';
    return std::move(text).str();
}

bool SavePrintText(const std::filesystem::path& file, const std::string& text)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove(file, ignored);
    return WriteWholeFile(file, text, 0600);
}

bool SavePrintData(const std::filesystem::path& file, const Json::Value& document)
{
    return SavePrintText(file, PrintDataText(document));
}

bool PrintLocally(wxWindow* parent, const std::filesystem::path& file, const std::string& text,
                  const wxString& featureWord, const wxString& extraWord)
{
    if (!SavePrintText(file, text))
    {
        ShowError(parent, _("The list could not be handed to the print program."), wxTheApp->GetAppDisplayName());
        return false;
    }

    const wxLocale* locale = wxGetLocale();
    std::vector<wxString> words{wxString::FromUTF8(file.string()), featureWord,
                                wxString::Format("%d", locale ? locale->GetLanguage() : wxLANGUAGE_DEFAULT)};
    if (!extraWord.empty())
        words.push_back(extraWord);
    const wxString program = wxString::FromUTF8((Installation::ProgramDir() / ProgramName).string());
    if (!RunProgramWithArguments(program, words))
    {
        ShowError(parent, _("The print program could not be started."), wxTheApp->GetAppDisplayName());
        return false;
    }
    return true;
}
