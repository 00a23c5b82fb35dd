#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// Why `entry`, size `index` of a list, is no size as the size dialog would make it: a name that the dialog
/// takes, a width and height in points, a feed edge that is one of the two, and a key for a factory size.
std::optional<std::string> ProblemWithSize(const Json::Value& entry, Json::ArrayIndex index);

/// What the size catalogue takes as its document "sizeCatalog" or "sizeCatalog.factory": its switches and
/// its sizes, each name once.
std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document);
