#pragma once

// Pages that print a list on the operator's own printer write its text into a print-data file, a JSON object,
// and start the local print program on it, which lays the text out and prints it.

#include <json/value.h>

#include <wx/any.h>
#include <wx/string.h>

#include <filesystem>

class FeatureManagerAbstract;
class wxWindow;

/// A value for the print-data file: maps of texts to numbers or texts, a list of texts, a text, a number or
/// a yes or no. Integers are cut to 32 bits, as the print program reads them; texts are UTF-8.
Json::Value AnyToJsonValue(const wxAny& value);

/// Sets one key of a print-data document; a later value replaces an earlier one.
void WriteData(Json::Value& document, const wxString& key, const wxAny& value);
/// The same for a text, as the rows of a long list are set.
void WriteText(Json::Value& document, const std::string& key, const wxString& text);

/// Where a page's print data goes for a server: "<prefix>/<prefix><address with _ for .>.json" in this
/// user's own temporary folder.
std::filesystem::path PrintDataPath(const wxString& prefix, const wxString& serverAddress);

/// Writes the document in one go, in a folder that only this user can enter, replacing what a former run left.
bool SavePrintData(const std::filesystem::path& file, const Json::Value& document);

/// SavePrintData(), and runs the local print program on it
/// with the feature word, the language and the extra word if there is one; waits for it to end. When the
/// file cannot be written the program is not started and the operator is told.
bool PrintLocally(wxWindow* parent, const std::filesystem::path& file, const Json::Value& document,
                  const wxString& featureWord, const wxString& extraWord = {});
