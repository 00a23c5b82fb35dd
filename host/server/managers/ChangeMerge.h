#pragma once

#include <json/value.h>

/// Makes in `current`, the object as the store now holds it, the changes that lead from `read`, the object as
/// the operator was given it, to `edited`, and no others: members of objects, and elements of arrays that keep
/// their length, are compared one by one, so that what another operator changed in `current` meanwhile stays
/// where this change did not touch it. False, with `current` as it was, when both changed one value to
/// different values: the operator who saves second is then told, rather than have the other's value replaced.
[[nodiscard]] bool MergeChanges(const Json::Value& read, const Json::Value& edited, Json::Value& current);
