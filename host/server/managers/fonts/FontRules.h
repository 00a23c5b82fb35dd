#pragma once

#include <json/value.h>

#include <optional>
#include <string>

/// What the font list takes as its document "fonts": the PostScript and PCL lists, each font of a known
/// format under a name once, and how each list is sorted.
std::optional<std::string> ProblemWithFonts(const Json::Value& document);
