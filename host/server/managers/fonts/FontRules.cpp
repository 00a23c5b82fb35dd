/*
 * Checks a font list document in two steps and gives back the first problem as a sentence, or
 * nothing when there is none. A Shape is tried first and its verdict ends the check, so the loop
 * after it works on entries whose form is already settled. The loop adds what concerns names and
 * formats more closely: the length of a name, a format out of a fixed set, and no name twice in
 * one list.
 */
#include "server/managers/fonts/FontRules.h"

#include "server/managers/DocumentShape.h"

#include <orvane/managers/FontsManager.h>

#include <string_view>
#include <unordered_set>

namespace
{

/// The longest name that a font file gives itself.
constexpr size_t LongestName = 127;

// Compares with each constant rather than with a range, so a number between two of them that is
// neither is refused.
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
        // The names are looked at where the document holds them; words for an entry are made only for a
        // problem.
        const Json::Value& fonts = document[list];
        // The set is new for each list, so one name may stand in both PostScript and PCL. Its
        // views point into the document, which outlives them.
        std::unordered_set<std::string_view> names;
        names.reserve(fonts.size());
        Json::ArrayIndex i = 0;
        for (const Json::Value& font : fonts)
        {
            const auto which = [&] { return NamedOr("the font", font["Name"], EntryOf(i, where)); };
            const char* begin = nullptr;
            const char* end = nullptr;
            const std::string_view name =
                font["Name"].getString(&begin, &end) ? std::string_view(begin, end - begin) : std::string_view();
            if (name.empty() || name.size() > LongestName)
                return Sentence(which() + " has no name of 1 to 127 characters");
            // An entry without a format counts as PostScript.
            if (!IsKnownFormat(font.get("Format", FONT_FORMAT_POSTSCRIPT).asInt()))
                return Sentence(which() + " is of no format that the server knows");
            if (!names.insert(name).second)
                return Sentence(which() + " is there twice");
            ++i;
        }
    }
    return std::nullopt;
}
