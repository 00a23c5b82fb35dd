#include "server/managers/sizes/SizeCatalogRules.h"

#include "server/HalvoServer.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/sizes/SizeRecords.h"

#include <set>

namespace
{

constexpr auto Sizes = "the sizes";

} // namespace

std::optional<std::string> ProblemWithSize(const Json::Value& entry, Json::ArrayIndex index)
{
    static const Shape shape = Shape::Record({Needed("name", Shape::Text()),
                                              Needed("size", Shape::Text()),
                                              {"key", Shape::Text()},
                                              {"feedEdge", Shape::Text()},
                                              {"published", Shape::Flag()},
                                              {"custom", Shape::Flag()}});
    const std::string which = NamedOr("the size", entry.isObject() ? entry["name"] : Json::Value(), EntryOf(index, Sizes));
    if (auto problem = shape.ProblemWith(entry, which))
        return problem;
    const SubstrateSizeData size = SizeOf(entry);
    if (!IsAcceptableSizeName(size.name))
        return Sentence(which + " has a name that the size dialog does not take");
    const auto points = ParseSizeText(size.dimensions);
    if (!points || points->width <= 0 || points->height < 0)
        return Sentence(which + " has no width and height in points");
    if (size.feedEdge != "LongEdge" && size.feedEdge != "ShortEdge")
        return Sentence(which + " is fed by neither its long nor its short edge");
    if (!size.custom && size.key.empty())
        return Sentence(which + " is a factory size without a key");
    return std::nullopt;
}

std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document)
{
    static const Shape shape = Shape::Record({{"widthBased", Shape::Flag()},
                                              {"hideUnpublished", Shape::Flag()},
                                              {"sizes", Shape::List(Shape::Any())}});
    if (auto problem = shape.ProblemWith(document, "the size catalogue"))
        return problem;

    std::set<wxString> names;
    const Json::Value& sizes = document["sizes"];
    for (Json::ArrayIndex i = 0; i < sizes.size(); ++i)
    {
        if (auto problem = ProblemWithSize(sizes[i], i))
            return problem;
        if (!names.insert(TextOf(sizes[i]["name"]).Lower()).second)
            return Sentence(NamedOr("the size", sizes[i]["name"], EntryOf(i, Sizes)) + " is there twice");
    }
    return std::nullopt;
}
