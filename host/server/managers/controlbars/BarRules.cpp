/*
 * Checks the JSON of control bars, a whole index or a single bar, and returns the first problem
 * found as text, or nothing where the document passes. Both entry points share one layout for a
 * bar. They check the layout first and the text of the name second, since the second step reads
 * members by name and needs objects to read them from.
 */
#include "server/managers/controlbars/BarRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>

namespace
{

// The static shapes are built on the first call, in this order, and live until the program ends,
// so the reference returned stays valid. The smaller shapes must come before the bar, which is put
// together from them.
const Shape& BarShape()
{
    static const Shape place = Shape::Record({{"location", Shape::Scalar()},
                                              {"horizontalDistance", Shape::Scalar()},
                                              {"verticalDistance", Shape::Scalar()},
                                              {"distanceUnit", Shape::Scalar()}});
    static const Shape eps = Shape::Record({{"fileName", Shape::Scalar()},
                                            {"type", Shape::Scalar()},
                                            {"managerText", Shape::Scalar()},
                                            {"location", Shape::Scalar()},
                                            {"horizontalDistance", Shape::Scalar()},
                                            {"verticalDistance", Shape::Scalar()},
                                            {"distanceUnit", Shape::Scalar()}});
    static const Shape item =
        Shape::Record({{"key", Shape::Scalar()}, {"text", Shape::Scalar()}, {"selected", Shape::Flag()}});
    static const Shape raw = Shape::Record({{"name", Shape::Scalar()},
                                            {"kind", Shape::Scalar()},
                                            {"values", Shape::Map(Shape::Scalar())},
                                            {"extras", Shape::Map(Shape::Scalar())}});
    // The name alone has the shape of a text: it finds the bar in a set and becomes part of the
    // keys of its document and its EPS file.
    static const Shape bar = Shape::Record({{"name", Shape::Text()},
                                            {"description", Shape::Scalar()},
                                            {"pageWidth", Shape::Scalar()},
                                            {"pageHeight", Shape::Scalar()},
                                            {"managerText1", Shape::Scalar()},
                                            {"managerText2", Shape::Scalar()},
                                            {"managerText3", Shape::Scalar()},
                                            {"colorBarFile", Shape::Scalar()},
                                            {"eps", eps},
                                            {"showJobInfo", Shape::Flag()},
                                            {"jobItems", Shape::List(item)},
                                            {"text", place},
                                            {"exportable", Shape::Flag()},
                                            {"rawData", Shape::List(raw)}});
    return bar;
}

} // namespace

std::optional<std::string> ProblemWithBarIndex(const Json::Value& document)
{
    // The revision stops at LLONG_MAX because ReadBarSet() and ReadRevision() take it with
    // asInt64(), which throws for a larger number.
    static const Shape shape = Shape::Record({{"bars", Shape::List(BarShape())},
                                              {"order", Shape::List(Shape::Text())},
                                              {"default", Shape::Scalar()},
                                              {"systemDefault", Shape::Scalar()},
                                              {"printByDefault", Shape::Flag()},
                                              {"printByDefaultBar", Shape::Scalar()},
                                              {"factory", BarShape()},
                                              {"revision", Shape::Integer(0, LLONG_MAX)}});
    if (auto problem = shape.ProblemWith(document, "the control bars"))
        return problem;
    // Without a "bars" member this is a null value, and the loop does not run.
    for (const Json::Value& bar : document["bars"])
    {
        if (auto problem = IllFormedText(bar, "name", NamedOr("the control bar", bar["name"], "a control bar")))
            return problem;
    }
    return IllFormedText(document["factory"], "name", "the factory bar");
}

std::optional<std::string> ProblemWithBar(const Json::Value& document)
{
    // This runs before the shape is checked, so the document may be of any kind. jsoncpp does not
    // let a string or a list be indexed by a member's name, hence the test for an object.
    const std::string which = NamedOr("the control bar", document.isObject() ? document["name"] : Json::Value(), "a control bar");
    if (auto problem = BarShape().ProblemWith(document, which))
        return problem;
    return IllFormedText(document, "name", which);
}
