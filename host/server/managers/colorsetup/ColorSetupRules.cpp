/*
 * Decides whether a JSON document may become one of the colour settings, and answers with a
 * sentence on the first problem found, or with nothing when it fits. A Shape settles the types
 * first, because the code behind it indexes lists and converts values and relies on them. Limits
 * on list lengths, on choices written as digits and on the colours of printed sheets then follow
 * in plain code. ProblemWithHalftoneOn() and ProblemWithPrintedSheets() run no Shape themselves,
 * so their callers must have checked the document's shape before.
 */
#include "server/managers/colorsetup/ColorSetupRules.h"

#include "server/Store.h"
#include "server/managers/DocumentShape.h"

#include <orvane/appdata/JsonUtil.h>

#include <charconv>
#include <climits>

namespace
{

// These are upper limits only: the checks below let shorter lists pass.
constexpr Json::ArrayIndex Screens = 3;
constexpr Json::ArrayIndex Colorants = 4;
constexpr Json::ArrayIndex Sheets = 4;
// The first flag says whether the sheet is printed, the other four in which colours.
constexpr Json::ArrayIndex SheetFlags = 5;

std::optional<std::string> TooLong(const Json::Value& list, Json::ArrayIndex most, const std::string& what)
{
    // A null value has size 0, so a list that is absent is never too long. With `most` at 3, three
    // entries pass and a fourth is refused.
    if (list.size() <= most)
        return std::nullopt;
    return Sentence(what + " has more than " + std::to_string(most) + " entries");
}

/// What the trapping page's lists offer: reductions of 0 to 100 per cent, widths of 0 to 10 pixels.
constexpr long long MostReduction = 100;
constexpr long long MostTrapWidth = 10;

/// Why the member of `document`, when it is there, is no whole number from 0 to `most`, as a text of digits
/// (as the page writes it) or as a number.
std::optional<std::string> NotAChoice(const Json::Value& document, const char* member, long long most,
                                      const std::string& where)
{
    // The document is const, so a member that is absent reads as null instead of being added, and
    // is let through.
    const Json::Value& value = document[member];
    if (value.isNull())
        return std::nullopt;
    // Stays -1, and is therefore refused at the end, for a value that is neither a whole number
    // nor a text, such as true or 2.5.
    long long number = -1;
    if (value.isIntegral())
        number = value.asInt64();
    else if (value.isString())
    {
        const std::string text = value.asString();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Both tests are needed: from_chars reads "5px" as 5 without an error and merely stops
        // early. An empty text, "+5" or a number too large for the type is an error. "-5" is read
        // whole and falls to the range test below.
        if (error != std::errc{} || end != text.data() + text.size())
            number = -1;
    }
    if (number >= 0 && number <= most)
        return std::nullopt;
    return Sentence("\"" + std::string(member) + "\" of " + where + " is not from 0 to " + std::to_string(most));
}

} // namespace

std::optional<std::string> ProblemWithColorSetup(const Json::Value& document)
{
    // The shapes are static, so they are built on the first call and shared by those that follow.
    static const Shape pairs = Shape::List(Shape::List(Shape::Scalar()));
    static const Shape shape = Shape::Record(
        {{"defaults", pairs},
         {"current", pairs},
         {"choices", Shape::Map(Shape::List(Shape::Scalar()))},
         {"rgbProfiles", pairs},
         {"cmykProfiles", pairs},
         {"outputProfiles", Shape::List(Shape::Record({{"key", Shape::Scalar()},
                                                       {"description", Shape::Scalar()},
                                                       {"calibration", Shape::Scalar()},
                                                       {"calibrated", Shape::Scalar()}}))},
         {"deviceLinks", Shape::List(Shape::Record({{"key", Shape::Scalar()},
                                                    {"description", Shape::Scalar()},
                                                    {"source", Shape::Scalar()},
                                                    {"output", Shape::Scalar()}}))}});
    return shape.ProblemWith(document, "the colour setup");
}

std::optional<std::string> ProblemWithHalftone(const Json::Value& document)
{
    // Angles and frequencies are held to the range of an int because SimulatedHalftone reads them
    // with asInt(), which throws on a larger number.
    static const Shape screen = Shape::Record({{"angles", Shape::List(Shape::Integer(INT_MIN, INT_MAX))},
                                               {"frequencies", Shape::List(Shape::Integer(INT_MIN, INT_MAX))},
                                               {"dotShape", Shape::Scalar()},
                                               {"link", Shape::Scalar()},
                                               {"function", Shape::Scalar()}});
    static const Shape shape = Shape::Record({{"screens", Shape::List(screen)}});
    constexpr auto where = "the halftone screens";
    // Must come before the lengths: JsonCpp takes a member name only on an object or null, and an
    // index only on an array or null.
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    const Json::Value& screens = document["screens"];
    if (auto problem = TooLong(screens, Screens, where))
        return problem;
    for (Json::ArrayIndex i = 0; i < screens.size(); ++i)
        for (const char* list : {"angles", "frequencies"})
            if (auto problem = TooLong(screens[i][list], Colorants, '"' + std::string(list) + "\" of " + EntryOf(i, where)))
                return problem;
    return std::nullopt;
}

std::optional<std::string> ProblemWithHalftoneOn(const Store& store, const Json::Value& document)
{
    // Both ends belong to the range: with 0 to 90, an angle of 90 passes and 91 is refused.
    struct Range
    {
        long long least = LLONG_MIN; ///< a server without the range takes what its fields take
        long long most = LLONG_MAX;

        std::optional<std::string> Outside(const Json::Value& value, const std::string& what) const
        {
            // asInt64() throws on a value that cannot be a number, which is why
            // ProblemWithHalftone() has to accept the document first.
            if (value.asInt64() >= least && value.asInt64() <= most)
                return std::nullopt;
            return Sentence(what + " is not from " + std::to_string(least) + " to " + std::to_string(most));
        }
    };
    // [20, 200] gives 20 to 200. Anything other than two whole numbers gives the widest range,
    // which refuses nothing.
    const auto rangeOf = [](const Json::Value& range) {
        if (!range.isArray() || range.size() != 2 || !range[0].isIntegral() || !range[1].isIntegral())
            return Range{};
        return Range{range[0].asInt64(), range[1].asInt64()};
    };
    const Json::Value capabilities = store.Get("capabilities");
    const Json::Value& frequencies = JsonUtil::Member(capabilities, "HalftoneFrequencyRanges");
    // One range serves the angles of all colorants, while each colorant has its own for
    // frequencies, found by its place in the list.
    const Range angles = rangeOf(JsonUtil::Member(capabilities, "HalftoneAngleRange"));
    const Json::Value& screens = document["screens"];
    for (Json::ArrayIndex i = 0; i < screens.size(); ++i)
    {
        // Counted from 1 for the operator, so screens[0] is called screen 1.
        const std::string screen = " of screen " + std::to_string(i + 1);
        const Json::Value& values = screens[i]["frequencies"];
        for (Json::ArrayIndex colorant = 0; colorant < values.size(); ++colorant)
        {
            // An index past the end reads as null, so a colorant for which the server lists no
            // range is not limited. isArray() guards the index, which JsonCpp does not take on an
            // object or a text.
            const Range range = frequencies.isArray() ? rangeOf(frequencies[colorant]) : Range{};
            if (auto problem = range.Outside(values[colorant], "a frequency" + screen))
                return problem;
        }
        for (const Json::Value& angle : screens[i]["angles"])
        {
            if (auto problem = angles.Outside(angle, "an angle" + screen))
                return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProblemWithTrapping(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"cyanReduction", Shape::Scalar()},
                                              {"magentaReduction", Shape::Scalar()},
                                              {"yellowReduction", Shape::Scalar()},
                                              {"blackReduction", Shape::Scalar()},
                                              {"width", Shape::Scalar()},
                                              {"height", Shape::Scalar()},
                                              {"autoTrap", Shape::Flag()},
                                              {"reductionsUniform", Shape::Flag()},
                                              {"widthsUniform", Shape::Flag()},
                                              {"objectsToImages", Shape::Flag()},
                                              {"imagesInternally", Shape::Flag()},
                                              {"shape", Shape::Scalar()}});
    constexpr auto where = "the trapping settings";
    // The shape sets no limits on the numbers; NotAChoice() does that below. "100" passes as a
    // reduction, while "11" is refused as a width.
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    // The factory settings hold one reduction for all four colorants.
    for (const char* reduction : {"cyanReduction", "magentaReduction", "yellowReduction", "blackReduction", "reduction"})
        if (auto problem = NotAChoice(document, reduction, MostReduction, where))
            return problem;
    for (const char* width : {"width", "height"})
        if (auto problem = NotAChoice(document, width, MostTrapWidth, where))
            return problem;
    return std::nullopt;
}

std::optional<std::string> ProblemWithProgressives(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"sheets", Shape::List(Shape::List(Shape::Flag()))}});
    constexpr auto where = "the progressives";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;
    const Json::Value& sheets = document["sheets"];
    if (auto problem = TooLong(sheets, Sheets, where))
        return problem;
    for (Json::ArrayIndex i = 0; i < sheets.size(); ++i)
        if (auto problem = TooLong(sheets[i], SheetFlags, EntryOf(i, where)))
            return problem;
    // A document without the member passes here, but one with an empty list goes on and is
    // refused, because it prints no sheet.
    return document.isMember("sheets") ? ProblemWithPrintedSheets(document) : std::nullopt;
}

std::optional<std::string> ProblemWithPrintedSheets(const Json::Value& document)
{
    // Set by the first printed sheet, and stays false for an empty list or when the first flag of
    // each sheet is off.
    bool printed = false;
    const Json::Value& sheets = document["sheets"];
    for (Json::ArrayIndex i = 0; i < sheets.size(); ++i)
    {
        const Json::Value& flags = sheets[i];
        // The colours of a sheet that is not printed do not matter: [false, false, false, false,
        // false] is passed over, while [true, false, false, false, false] is refused below. Flags
        // missing from a short row read as null, and so as false.
        if (!flags[0].asBool())
            continue;
        printed = true;
        if (!flags[1].asBool() && !flags[2].asBool() && !flags[3].asBool() && !flags[4].asBool())
            return Sentence("Sheet " + std::to_string(i + 1) + " of the progressives is printed in no colour");
    }
    if (!printed)
        return Sentence("The progressives print no sheet");
    return std::nullopt;
}

std::optional<std::string> ProblemWithCalibration(const Json::Value& document)
{
    // The shape of one record; "Records" is a map, so its names are free and each value has to fit
    // this.
    static const Shape record = Shape::Record({{"Time", Shape::Integer(0, LLONG_MAX)},
                                               {"Method", Shape::Scalar()},
                                               {"Job", Shape::Any()},
                                               {"User", Shape::Scalar()}});
    static const Shape shape = Shape::Record(
        {{"Methods", Shape::List(Shape::Scalar())},
         {"Preferences", Shape::Record({{"Method", Shape::Scalar()}, {"ValidDays", Shape::Integer(0, INT_MAX)}})},
         {"Records", Shape::Map(record)}});
    return shape.ProblemWith(document, "the calibration");
}

std::optional<std::string> ProblemWithPigmo(const Json::Value& document)
{
    // "Launches" ends one below INT_MAX, so that one more can be added without leaving the range
    // of an int.
    static const Shape shape = Shape::Record(
        {{"UpdateRequired", Shape::Flag()},
         {"InternetConnected", Shape::Flag()},
         {"Launches", Shape::Integer(0, INT_MAX - 1)},
         {"LastLaunch", Shape::Record({{"Time", Shape::Integer(0, LLONG_MAX)}, {"User", Shape::Scalar()}})}});
    return shape.ProblemWith(document, "the Pigmo settings");
}
