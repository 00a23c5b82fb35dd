/*
 * Holds each document against a shape that lists its members and their types, and answers with a
 * sentence about what does not fit, or with nothing. The shapes are static, so the first call
 * builds them and later calls reuse them. A table of texts gets a second pass after its shape,
 * which bounds its columns, rows and text lengths.
 */
#include "server/managers/ServerSettingsRules.h"

#include "server/managers/DocumentShape.h"

#include <algorithm>
#include <climits>

std::optional<std::string> ProblemWithTrayAlignment(const Json::Value& document)
{
    static const Shape paper = Shape::Record({Needed("Key", Shape::Text()), {"Duplex", Shape::Flag()}});
    static const Shape tray =
        Shape::Record({Needed("Key", Shape::Text()), {"Duplex", Shape::Flag()}, {"Papers", Shape::List(paper)}});
    static const Shape aligned = Shape::Record(
        {{"Time", Shape::Integer(LLONG_MIN, LLONG_MAX)}, {"Values", Shape::List(Shape::Integer(INT_MIN, INT_MAX))}});
    // The inner shapes have to be built before this one, which takes them in: papers within trays,
    // and under "Aligned" a map whose keys are free but whose values are records.
    static const Shape shape = Shape::Record(
        {{"DefaultPaper", Shape::Scalar()}, {"Trays", Shape::List(tray)}, {"Aligned", Shape::Map(aligned)}});
    return shape.ProblemWith(document, "the tray alignment");
}

std::optional<std::string> ProblemWithRecordList(const Json::Value& document)
{
    static const Shape shape = Shape::Record(
        {{"columns", Shape::List(Shape::Scalar())}, {"rows", Shape::List(Shape::List(Shape::Scalar()))}});
    // The shape goes first because the checks below index both members as lists. A list that is
    // null has size 0 and passes every bound.
    if (auto problem = shape.ProblemWith(document, "the table"))
        return problem;
    // Its page shows every cell, in a column as wide as its widest text: a table past these would hold it up.
    const Json::Value& columns = document["columns"];
    const Json::Value& rows = document["rows"];
    // The bound itself still fits: 32 columns pass and 33 do not. Checking both counts before any
    // text keeps the loops below to 32 titles and 2000 rows.
    if (columns.size() > RecordListBounds::MostColumns)
        return Sentence("the table has more than " + std::to_string(RecordListBounds::MostColumns) + " columns");
    if (rows.size() > RecordListBounds::MostRows)
        return Sentence("the table has more than " + std::to_string(RecordListBounds::MostRows) + " rows");
    // Counts bytes, not letters, so 128 letters of two bytes each just fit into 256. A cell that
    // is no string, such as a number, is never too long.
    const auto tooLong = [](const Json::Value& text) {
        return text.isString() && text.asString().size() > RecordListBounds::LongestText;
    };
    const std::string longest = " than " + std::to_string(RecordListBounds::LongestText) + " bytes";
    for (Json::ArrayIndex column = 0; column < columns.size(); ++column)
    {
        // Indexes start at 0 but the sentences count from 1, so the first column is reported as
        // column 1. Rows below are counted likewise.
        if (tooLong(columns[column]))
            return Sentence("the title of column " + std::to_string(column + 1) + " of the table is longer" + longest);
    }
    for (Json::ArrayIndex row = 0; row < rows.size(); ++row)
    {
        // Each row is held to the general bound, not to the number of titles, so a row may have
        // more or fewer cells than the table has columns.
        if (rows[row].size() > RecordListBounds::MostColumns)
            return Sentence("row " + std::to_string(row + 1) + " of the table has more than " +
                            std::to_string(RecordListBounds::MostColumns) + " cells");
        if (std::ranges::any_of(rows[row], tooLong))
            return Sentence("row " + std::to_string(row + 1) + " of the table has a cell longer" + longest);
    }
    return std::nullopt;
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
