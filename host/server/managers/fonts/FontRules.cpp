#include "server/managers/fonts/FontRules.h"

#include "server/managers/DocumentShape.h"

#include <orvane/managers/FontsManager.h>

#include <set>

namespace
{

/// The longest name that a font file gives itself.
constexpr size_t LongestName = 127;

bool IsKnownFormat(int format)
{
    for (const int known : {FONT_FORMAT_POSTSCRIPT, FONT_FORMAT_PCL_DISK, FONT_FORMAT_PCL_SOFT,
                            FONT_FORMAT_PCL_INTERNAL, FONT_FORMAT_TRUETYPE})
        if (format == known)
            return true;
    return false;
}

} // namespace

std::optional<std::string> ProblemWithFonts(const Json::Value& document)
{
    static const Shape font = Shape::Record({Needed("Name", Shape::Text()),
                                             {"Format", Shape::Integer(FONT_FORMAT_POSTSCRIPT, FONT_FORMAT_TRUETYPE)},
                                             {"Locked", Shape::Flag()}});
    static const Shape order = Shape::Record({{"Sorted", Shape::Flag()}, {"Ascending", Shape::Flag()}});
    static const Shape shape = Shape::Record({{"PostScript", Shape::List(font)},
                                              {"PCL", Shape::List(font)},
                                              {"Sort", Shape::Record({{"PostScript", order}, {"PCL", order}})}});
    constexpr auto where = "the font list";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;

    for (const char* list : {"PostScript", "PCL"})
    {
        std::set<std::string> names;
        const Json::Value& fonts = document[list];
        for (Json::ArrayIndex i = 0; i < fonts.size(); ++i)
        {
            const std::string name = fonts[i]["Name"].asString();
            const std::string which = NamedOr("the font", fonts[i]["Name"], EntryOf(i, where));
            if (name.empty() || name.size() > LongestName)
                return Sentence(which + " has no name of 1 to 127 characters");
            if (!IsKnownFormat(fonts[i].get("Format", FONT_FORMAT_POSTSCRIPT).asInt()))
                return Sentence(which + " is of no format that the server knows");
            if (!names.insert(name).second)
                return Sentence(which + " is there twice");
        }
    }
    return std::nullopt;
}
