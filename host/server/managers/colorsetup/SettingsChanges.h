#pragma once

#include <json/value.h>

/// Makes in `target` the changes that lead from `before` to `after`, and no others: members of objects, and
/// elements of arrays that keep their length, are compared one by one, so that what someone else changed in
/// `target` meanwhile stays where this change did not touch it.
void ApplyChanges(const Json::Value& before, const Json::Value& after, Json::Value& target);
