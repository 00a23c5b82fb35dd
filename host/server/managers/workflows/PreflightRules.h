#pragma once

// The server's list of preflight presets, which the virtual-printer manager writes and reads back. The rule
// files themselves are <orvane/managers/PreflightRuleFile.h>.

#include <orvane/managers/PreflightRuleFile.h>

#include <json/value.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

/// The preset list that the preflight application and the dialog read.
std::string PresetListText(const Json::Value& preflight);
/// False when the text is no preset list.
bool ReadPresetList(const wxString& text, wxArrayString& presets, wxString& defaultPreset);
