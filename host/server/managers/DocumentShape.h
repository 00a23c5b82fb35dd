#pragma once

#include <json/value.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a manager reads of a stored document: the kind of each part, the members that it needs and the
/// bounds of its numbers. A rule that a shape cannot say (a name that the dialogs refuse, two entries of
/// one name) is a function beside the manager's reading.
class Shape
{
public:
    struct Member;

    static Shape Any();
    static Shape Text();
    /// Read as text, so a number or a flag also does.
    static Shape Scalar();
    /// Read with asBool(), which also takes a number.
    static Shape Flag();
    static Shape Number();
    static Shape Integer(long long least, long long most);
    static Shape Record(std::vector<Member> members);
    static Shape List(const Shape& element);
    /// An object whose every member has that shape.
    static Shape Map(const Shape& element);

    /// Why `value` does not have this shape, in a sentence that names the part by `where` ("the size
    /// catalog"); nothing when it has.
    std::optional<std::string> ProblemWith(const Json::Value& value, const std::string& where) const;

private:
    struct Place;

    std::optional<std::string> ProblemAt(const Json::Value& value, const Place& place) const;
    /// The parts of a value already known to be of the shape's kind.
    std::optional<std::string> ProblemInRecord(const Json::Value& record, const Place& place) const;
    std::optional<std::string> ProblemInList(const Json::Value& list, const Place& place) const;
    std::optional<std::string> ProblemInMap(const Json::Value& map, const Place& place) const;

    enum class Kind
    {
        Any,
        Text,
        Scalar,
        Flag,
        Number,
        Integer,
        Record,
        List,
        Map
    };

    explicit Shape(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    long long m_least = 0;
    long long m_most = 0;
    std::shared_ptr<const std::vector<Member>> m_members;
    std::shared_ptr<const Shape> m_element;
};

/// A member of a record; absent or null, an optional member leaves the manager to its default.
struct Shape::Member
{
    std::string name;
    Shape shape;
    bool required = false;
};

/// A member that the manager cannot do without.
inline Shape::Member Needed(std::string name, Shape shape)
{
    return {std::move(name), std::move(shape), true};
}

/// "the 3rd entry of …" reads oddly in generated text; "entry 3 of …" does not.
std::string EntryOf(Json::ArrayIndex index, const std::string& where);
/// The part's name when it has a readable one ("the size \"A4\""), else `where`.
std::string NamedOr(const std::string& thing, const Json::Value& name, const std::string& where);
/// "<which> has a <member> that is no UTF-8 text", when the member of `record` is a text of bytes that are no
/// well-formed UTF-8: the toolkit would take it changed, or as nothing.
std::optional<std::string> IllFormedText(const Json::Value& record, const char* member, const std::string& which);
/// The first letter made a capital and a full stop added.
std::string Sentence(std::string text);
/// "is" or "are", as the name of a thing asks: "the trapping settings" and "the colours of a group" are plural,
/// "the list of papers" and "entry 3 of the workflows" are not.
const char* IsOrAre(std::string_view thing);

/// The first entry of `list` whose `member` is no name, or a name that another entry has too, ignoring the
/// letter case. Only the entries for which `unique` answers true must have a name of their own; all by default.
std::optional<std::string> UnnamedOrRepeated(const Json::Value& list, const char* member, const std::string& thing,
                                             const std::string& where,
                                             bool (*unique)(const Json::Value& entry) = nullptr);
