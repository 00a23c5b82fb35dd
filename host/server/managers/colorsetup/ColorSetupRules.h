#pragma once

#include <json/value.h>

#include <optional>
#include <string>

class Store;

// What the colour setup managers take as their documents; each answers why a document does not fit, or nothing.

/// "colorSetup": the current and default settings, their choices and the profile lists.
std::optional<std::string> ProblemWithColorSetup(const Json::Value& document);
/// "halftone" and "halftoneFactory": three screens of four colorants.
std::optional<std::string> ProblemWithHalftone(const Json::Value& document);
/// Why `document`, which ProblemWithHalftone() takes, may not become the halftone screens of the server that
/// `store` is: a frequency or an angle outside the ranges of its capabilities, which the page's fields keep to.
std::optional<std::string> ProblemWithHalftoneOn(const Store& store, const Json::Value& document);
/// "trapping" and "trappingFactory": reductions of 0 to 100 per cent and widths of 0 to 10 pixels, as the
/// page's lists offer them.
std::optional<std::string> ProblemWithTrapping(const Json::Value& document);
/// "progressives" and "progressivesFactory": the sheets, each a row of five flags, as ProblemWithPrintedSheets()
/// takes them.
std::optional<std::string> ProblemWithProgressives(const Json::Value& document);
/// Why the sheets of `document` are not as the progressives page lets an operator leave them: a sheet at least
/// is printed, and each printed sheet in a colour at least.
std::optional<std::string> ProblemWithPrintedSheets(const Json::Value& document);
/// "calibration": the methods, the preferences and the records by set.
std::optional<std::string> ProblemWithCalibration(const Json::Value& document);
/// "pigmo": its switches and its last launch.
std::optional<std::string> ProblemWithPigmo(const Json::Value& document);
