/*
 * Turns spot colours into JSON documents and back, and builds the store keys under which those
 * documents are kept. ReadColours and WriteColours mirror each other, so a member added to one has
 * to be handled in the other. The helpers before them do the same for a single Lab or set of
 * colorants, and EncodeLab and DecodeLab move between real Lab values and the 16-bit form.
 */
#include "server/managers/spotcolors/SpotColorDocuments.h"

#include "server/HalvoServer.h"

#include <wx/datetime.h>

namespace SpotDocuments
{
namespace
{

// L of 100 becomes 65280. For a and b, 0 becomes 32768, -128 becomes 0 and 127 becomes 65280.
constexpr float LScale = 652.8f;
constexpr float ABScale = 256.0f;
constexpr float ABOffset = 32768.0f;

Json::Value LabJson(const Lab16& lab)
{
    Json::Value value(Json::arrayValue);
    for (const int64_t part : lab)
        value.append(Json::Int64(part));
    return value;
}

Lab16 LabOf(const Json::Value& value)
{
    return {value[0].asInt64(), value[1].asInt64(), value[2].asInt64()};
}

Json::Value InksJson(const InksByOutput& inks)
{
    Json::Value value(Json::objectValue);
    for (const auto& [output, bytes] : inks)
    {
        Json::Value& list = value[output] = Json::arrayValue;
        for (const unsigned char byte : bytes)
            list.append(byte);
    }
    return value;
}

InksByOutput InksOf(const Json::Value& value)
{
    InksByOutput inks;
    if (!value.isObject())
        return inks;
    for (const std::string& output : value.getMemberNames())
    {
        // Starts at zero, so a list shorter than the array leaves the remaining colorants at 0.
        // Extra entries are ignored and values outside a byte are clamped, so 300 is read as 255.
        Inks bytes{};
        const Json::Value& list = value[output];
        for (Json::ArrayIndex i = 0; i < bytes.size() && i < list.size(); ++i)
            bytes[i] = static_cast<unsigned char>(std::clamp(list[i].asInt(), 0, 255));
        inks[output] = bytes;
    }
    return inks;
}

} // namespace

std::string GroupsKey(bool speciality)
{
    return speciality ? "specialityColors" : "spotColors";
}

// For an id of "group-3" that is not a speciality group this gives "spotColors/colours/group-3".
std::string ColoursKey(bool speciality, const wxString& groupId)
{
    return GroupsKey(speciality) + "/colours/" + groupId.utf8_string();
}

Colours ReadColours(const Json::Value& document)
{
    Colours colours;
    colours.reserve(document.size());
    for (const Json::Value& entry : document)
    {
        Colour colour{TextOf(entry["name"]), LabOf(entry["lab"]), InksOf(entry["inks"]), std::nullopt};
        if (entry.isMember("factory"))
            colour.factory.emplace(LabOf(entry["factory"]["lab"]), InksOf(entry["factory"]["inks"]));
        colours.push_back(std::move(colour));
    }
    return colours;
}

Json::Value WriteColours(const Colours& colours)
{
    Json::Value document(Json::arrayValue);
    for (const Colour& colour : colours)
    {
        Json::Value entry;
        entry["name"] = JsonOf(colour.name);
        entry["lab"] = LabJson(colour.lab);
        // An output that was never given colorants has to stay absent, so empty inks are left out
        // instead of written as an empty object. InksOf reads the missing member back as an empty
        // map.
        if (!colour.inks.empty())
            entry["inks"] = InksJson(colour.inks);
        if (colour.factory)
        {
            entry["factory"]["lab"] = LabJson(colour.factory->first);
            if (!colour.factory->second.empty())
                entry["factory"]["inks"] = InksJson(colour.factory->second);
        }
        document.append(std::move(entry));
    }
    return document;
}

Lab16 EncodeLab(const InkConversion::Lab& lab)
{
    // The casts cut off the fraction instead of rounding, so decoding may give a slightly smaller
    // number than was encoded. No range is enforced here.
    return {static_cast<int64_t>(static_cast<float>(lab[0]) * LScale),
            static_cast<int64_t>(static_cast<float>(lab[1]) * ABScale + ABOffset),
            static_cast<int64_t>(static_cast<float>(lab[2]) * ABScale + ABOffset)};
}

InkConversion::Lab DecodeLab(const Lab16& lab)
{
    return {static_cast<float>(lab[0]) / LScale, (static_cast<float>(lab[1]) - ABOffset) / ABScale,
            (static_cast<float>(lab[2]) - ABOffset) / ABScale};
}

wxString Now()
{
    return wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S");
}

// The pointer leads into the caller's document: changes through it change that document, and it
// must not be used once the element is removed or the array is rebuilt.
Json::Value* FindGroup(Json::Value& groups, const wxString& id)
{
    const std::string wanted = id.utf8_string();
    for (Json::Value& group : groups)
    {
        if (group["id"].asString() == wanted)
            return &group;
    }
    return nullptr;
}

long FindColour(const Colours& colours, const wxString& name)
{
    for (size_t i = 0; i < colours.size(); ++i)
    {
        if (colours[i].name == name)
            return static_cast<long>(i);
    }
    return -1;
}

} // namespace SpotDocuments
