#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the size catalogue takes as its document "sizeCatalog" or "sizeCatalog.factory": the sizes as the
/// dialogs would make them, each name once.
std::optional<std::string> ProblemWithSizeCatalog(const Json::Value& document);
