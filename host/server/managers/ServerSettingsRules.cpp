#include "server/managers/ServerSettingsRules.h"

#include "server/managers/DocumentShape.h"

#include <climits>

std::optional<std::string> ProblemWithTrayAlignment(const Json::Value& document)
{
    static const Shape paper = Shape::Record({Needed("Key", Shape::Text()), {"Duplex", Shape::Flag()}});
    static const Shape tray =
        Shape::Record({Needed("Key", Shape::Text()), {"Duplex", Shape::Flag()}, {"Papers", Shape::List(paper)}});
    static const Shape aligned = Shape::Record(
        {{"Time", Shape::Integer(LLONG_MIN, LLONG_MAX)}, {"Values", Shape::List(Shape::Integer(INT_MIN, INT_MAX))}});
    static const Shape shape = Shape::Record(
        {{"DefaultPaper", Shape::Scalar()}, {"Trays", Shape::List(tray)}, {"Aligned", Shape::Map(aligned)}});
    return shape.ProblemWith(document, "the tray alignment");
}

std::optional<std::string> ProblemWithRecordList(const Json::Value& document)
{
    static const Shape shape = Shape::Record(
        {{"columns", Shape::List(Shape::Scalar())}, {"rows", Shape::List(Shape::List(Shape::Scalar()))}});
    return shape.ProblemWith(document, "the table");
}

std::optional<std::string> ProblemWithPaper(const Json::Value& document)
{
    static const Shape size = Shape::Record({Needed("key", Shape::Text()), {"text", Shape::Scalar()}});
    static const Shape tray = Shape::Record({Needed("key", Shape::Text()),
                                             {"text", Shape::Scalar()},
                                             {"size", Shape::Scalar()},
                                             {"unit", Shape::Scalar()},
                                             {"customSize", Shape::List(Shape::Integer(INT_MIN, INT_MAX))},
                                             {"media", Shape::List(Shape::Scalar())},
                                             {"detail", Shape::Scalar()}});
    static const Shape shape = Shape::Record({{"sizes", Shape::List(size)}, {"trays", Shape::List(tray)}});
    return shape.ProblemWith(document, "the paper sizes and trays");
}
