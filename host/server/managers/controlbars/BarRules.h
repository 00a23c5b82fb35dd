#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the control bars take under "controlBars.<kind>" (the index: bars, order, defaults, the factory bar)
/// and "controlBars.<kind>/bar/<name>" (one bar).
std::optional<std::string> ProblemWithBarIndex(const Json::Value& document);
std::optional<std::string> ProblemWithBar(const Json::Value& document);
