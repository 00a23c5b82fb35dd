/*
 * Compares a JSON value with a tree of shapes and words the first mismatch as a sentence.
 * ProblemWith() starts at the whole document; ProblemAt() checks the kind and hands records, lists
 * and maps to a function that calls it again for each part. On the way down a chain of Place
 * objects on the stack remembers the path, and it becomes text only when a problem is found. The
 * free functions below word names and sentences in the same style, for rules that a shape cannot
 * express.
 */
#include "server/managers/DocumentShape.h"

#include <orvane/framework/Utf8.h>

#include <cctype>
#include <set>
#include <string_view>

namespace
{

/// Long enough to recognise, short enough for a message box.
constexpr size_t LongestNameShown = 64;

std::string MemberOf(const std::string& member, const std::string& where)
{
    return '"' + member + "\" of " + where;
}

} // namespace

/// Where a part lies in its document: put into words only for a problem, so that a document that fits
/// makes no words for its parts.
struct Shape::Place
{
    // Points to the Place of the calling function, so a Place is valid only during that call and
    // must not be stored.
    const Place* outer = nullptr;
    const std::string* where = nullptr; ///< the document's own words, at the outermost place
    std::string_view member; ///< of a record or a map; none for an entry of a list
    Json::ArrayIndex entry = 0;

    // Works from the innermost part outwards, giving for example: "DaysLeft" of entry 2 of
    // "Packages" of the server's description.
    std::string Words() const
    {
        if (!outer)
            return *where;
        // Asks for data() and not empty(), because a member may be named by an empty text; only a
        // list entry has a view without data.
        return member.data() ? MemberOf(std::string(member), outer->Words()) : EntryOf(entry, outer->Words());
    }
};

Shape Shape::Any()
{
    return Shape(Kind::Any);
}

Shape Shape::Text()
{
    return Shape(Kind::Text);
}

Shape Shape::Scalar()
{
    return Shape(Kind::Scalar);
}

Shape Shape::Flag()
{
    return Shape(Kind::Flag);
}

Shape Shape::Number()
{
    return Shape(Kind::Number);
}

// Both bounds belong to the range.
Shape Shape::Integer(long long least, long long most)
{
    Shape shape(Kind::Integer);
    shape.m_least = least;
    shape.m_most = most;
    return shape;
}

Shape Shape::Record(std::vector<Member> members)
{
    Shape shape(Kind::Record);
    // Copies of a shape share this list. That is sound because it is const: no copy can change the
    // members under another.
    shape.m_members = std::make_shared<const std::vector<Member>>(std::move(members));
    return shape;
}

Shape Shape::List(const Shape& element)
{
    Shape shape(Kind::List);
    shape.m_element = std::make_shared<const Shape>(element);
    return shape;
}

Shape Shape::Map(const Shape& element)
{
    Shape shape(Kind::Map);
    shape.m_element = std::make_shared<const Shape>(element);
    return shape;
}

std::optional<std::string> Shape::ProblemWith(const Json::Value& value, const std::string& where) const
{
    return ProblemAt(value, Place{nullptr, &where, {}, 0});
}

std::optional<std::string> Shape::ProblemAt(const Json::Value& value, const Place& place) const
{
    // Called only on a mismatch, since Words() builds strings all the way up the chain.
    const auto isNot = [&](const char* kind) {
        const std::string words = place.Words();
        return Sentence(words + ' ' + IsOrAre(words) + " not " + kind);
    };
    switch (m_kind)
    {
    case Kind::Any:
        return std::nullopt;
    case Kind::Text:
        return value.isString() ? std::nullopt : std::optional(isNot("a text"));
    case Kind::Scalar:
        return value.isString() || value.isNumeric() || value.isBool() ? std::nullopt
                                                                         : std::optional(isNot("a text"));
    case Kind::Flag:
        return value.isBool() || value.isNumeric() ? std::nullopt : std::optional(isNot("yes or no"));
    case Kind::Number:
        return value.isNumeric() ? std::nullopt : std::optional(isNot("a number"));
    case Kind::Integer:
        // A whole number written as a real also does: 5.0 passes here and 5.5 does not.
        if (!value.isIntegral())
            return isNot("a whole number");
        // isInt64() must come before asInt64(), which throws for a number out of its range. An
        // unsigned number above LLONG_MAX is therefore reported as out of bounds.
        if (!value.isInt64() || value.asInt64() < m_least || value.asInt64() > m_most)
        {
            const std::string words = place.Words();
            return Sentence(words + ' ' + IsOrAre(words) + " not from " + std::to_string(m_least) + " to " +
                            std::to_string(m_most));
        }
        return std::nullopt;
    case Kind::Record:
        // The kind is settled before the parts are visited, because looking up a member in a text
        // or a number makes JsonCpp throw.
        return value.isObject() ? ProblemInRecord(value, place) : isNot("a record");
    case Kind::List:
        return value.isArray() ? ProblemInList(value, place) : isNot("a list");
    case Kind::Map:
        return value.isObject() ? ProblemInMap(value, place) : isNot("a record");
    }
    return std::nullopt;
}

std::optional<std::string> Shape::ProblemInRecord(const Json::Value& record, const Place& place) const
{
    for (const Member& member : *m_members)
    {
        // The const lookup gives null for a missing member, so absent and null are treated alike.
        // Members that the shape does not name are not looked at.
        const Json::Value& part = record[member.name];
        if (part.isNull())
        {
            if (member.required)
                return Sentence(place.Words() + " has no \"" + member.name + '"');
            continue;
        }
        if (auto problem = member.shape.ProblemAt(part, Place{&place, nullptr, member.name, 0}))
            return problem;
    }
    return std::nullopt;
}

std::optional<std::string> Shape::ProblemInList(const Json::Value& list, const Place& place) const
{
    Json::ArrayIndex i = 0;
    for (const Json::Value& entry : list)
    {
        if (auto problem = m_element->ProblemAt(entry, Place{&place, nullptr, {}, i}))
            return problem;
        ++i;
    }
    return std::nullopt;
}

std::optional<std::string> Shape::ProblemInMap(const Json::Value& map, const Place& place) const
{
    // Unlike in a record, a null member is not skipped here: it goes to the element's shape, and
    // of the shapes only Any takes null.
    for (auto part = map.begin(); part != map.end(); ++part)
    {
        const char* end = nullptr;
        // Gives the name as a range inside the map's own key, so that no string is made for a
        // member that fits.
        const char* name = part.memberName(&end);
        if (auto problem = m_element->ProblemAt(*part, Place{&place, nullptr, {name, end}, 0}))
            return problem;
    }
    return std::nullopt;
}

// Counts from 1 for the reader: index 0 is "entry 1".
std::string EntryOf(Json::ArrayIndex index, const std::string& where)
{
    return "entry " + std::to_string(index + 1) + " of " + where;
}

std::string NamedOr(const std::string& thing, const Json::Value& name, const std::string& where)
{
    if (!name.isString() || name.asString().empty())
        return where;
    // A sentence is UTF-8 for the operator to read: bytes that are none are shown as what they are.
    std::string text = ShownUtf8(name.asString());
    if (text.size() > LongestNameShown)
    {
        // Cut between characters, never inside one.
        size_t cut = LongestNameShown;
        // A byte of the form 10xxxxxx continues a character. If a three-byte character starts at
        // byte 63, byte 64 is such a byte, so the cut moves back to 63 and the whole character is
        // left out.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
        text.append("…");
    }
    std::string named = thing;
    named.append(" \"").append(text).append("\"");
    return named;
}

std::optional<std::string> IllFormedText(const Json::Value& record, const char* member, const std::string& which)
{
    // A record that is no object counts as having no text, so nothing is reported here; its kind
    // is for a shape to judge.
    const Json::Value& text = record.isObject() ? record[member] : Json::Value::nullSingleton();
    if (!text.isString() || IsWellFormedUtf8(text.asString()))
        return std::nullopt;
    return Sentence(which + " has a " + member + " that is no UTF-8 text");
}

std::string Sentence(std::string text)
{
    // The cast matters: toupper() is undefined for a negative char, which a byte of a UTF-8
    // character can be.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + '.';
}

const char* IsOrAre(std::string_view thing)
{
    // Only the words before the first " of " decide: "the disk figures" gives "are", "entry 3 of
    // the workflows" gives "is". A quoted member ends in a quotation mark, so it takes "is" even
    // when its name is plural.
    const std::string_view head = thing.substr(0, thing.find(" of "));
    return !head.empty() && head.back() == 's' ? "are" : "is";
}

// `list` must already be known to hold only objects, as the member lookup throws for other
// entries.
std::optional<std::string> UnnamedOrRepeated(const Json::Value& list, const char* member, const std::string& thing,
                                             const std::string& where, bool (*unique)(const Json::Value& entry))
{
    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    {
        const Json::Value& name = list[i][member];
        if (!name.isString() || name.asString().empty())
            return Sentence(EntryOf(i, where) + " has no name");
        std::string lower = name.asString();
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // An entry that `unique` exempts is not put in the set either, so it neither fails as a
        // repeat nor makes a later entry fail. It still needs a name, which was checked above.
        if ((!unique || unique(list[i])) && !names.insert(lower).second)
            return Sentence(NamedOr(thing, name, EntryOf(i, where)) + " is there twice");
    }
    return std::nullopt;
}
