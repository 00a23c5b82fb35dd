#include "server/managers/sizes/SizeCatalogRules.h"

#include "server/HalvoServer.h"
#include "server/managers/DocumentShape.h"
#include "server/managers/sizes/SizeRecords.h"

#include <set>

std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document)
{
    static const Shape shape = Shape::Record({
        {"widthBased", Shape::Flag()},
        {"hideUnpublished", Shape::Flag()},
        {"sizes", Shape::List(Shape::Record({Needed("name", Shape::Text()),
                                             Needed("size", Shape::Text()),
                                             {"key", Shape::Text()},
                                             {"feedEdge", Shape::Text()},
                                             {"published", Shape::Flag()},
                                             {"custom", Shape::Flag()}}))},
    });
    constexpr auto where = "the size catalog";
    if (auto problem = shape.ProblemWith(document, where))
        return problem;

    std::set<wxString> names;
    const Json::Value& sizes = document["sizes"];
    for (Json::ArrayIndex i = 0; i < sizes.size(); ++i)
    {
        const Json::Value& size = sizes[i];
        const wxString name = TextOf(size["name"]);
        const std::string which = NamedOr("the size", size["name"], EntryOf(i, where));
        if (!IsAcceptableSizeName(name))
            return Sentence(which + " has a name that the size dialog does not take");
        if (!names.insert(name.Lower()).second)
            return Sentence(which + " is there twice");
        const auto points = ParseSizeText(TextOf(size["size"]));
        if (!points || points->width <= 0 || points->height < 0)
            return Sentence(which + " has no width and height in points");
        if (!size["custom"].asBool() && TextOf(size["key"]).empty())
            return Sentence(which + " is a factory size without a key");
    }
    return std::nullopt;
}
