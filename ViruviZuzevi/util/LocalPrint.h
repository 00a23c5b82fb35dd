#pragma once

// Pages that print a list on the operator's own printer write its text into a print-data file, a JSON object,
// and start the local print program on it, which lays the text out and prints it.

#include <json/value.h>

#include <wx/any.h>
#include <wx/arrstr.h>
#include <wx/string.h>

#include <filesystem>
#include <functional>
#include <string>

class FeatureManagerAbstract;
class wxWindow;

/// A value for the print-data file: maps of texts to numbers or texts, a list of texts, a text, a number or
/// a yes or no. Integers are cut to 32 bits, as the print program reads them; texts are UTF-8.
Json::Value AnyToJsonValue(const wxAny& value);

/// A text as a value of the print-data file: in UTF-8, as AppendUtf8() writes it, through `utf8`, room that a
/// caller of many keeps.
Json::Value PrintDataValue(const wxString& text, std::string& utf8);

/// Sets one key of a print-data document; a later value replaces an earlier one.
void WriteData(Json::Value& document, const wxString& key, const wxAny& value);
/// The same for a list of texts, read where it is rather than copied into a wxAny and out again.
void WriteData(Json::Value& document, const wxString& key, const wxArrayString& texts);
/// The same for a text, as the rows of a long list are set.
void WriteText(Json::Value& document, const std::string& key, const wxString& text);

/// Where a page's print data goes for a server: "<prefix>/<prefix><address with _ for .>.json" in this
/// user's own temporary folder.
std::filesystem::path PrintDataPath(const wxString& prefix, const wxString& serverAddress);

/// The text of a print-data document as the print program reads it: JsonCpp's, without indentation.
std::string PrintDataText(const Json::Value& document);

/// The text of a print-data document of the keys of `fixed` and of `count` numbered keys, "<prefix>0" on, each
/// holding what `valueOf` gives for its number: the same text as PrintDataText() of the whole document, but a
/// long list is written a value at a time and never stands in memory as one tree of values. The value that
/// `valueOf` gives need only last until it is called again. No key of `fixed` is one of the numbered keys.
std::string NumberedPrintDataText(const Json::Value& fixed, const std::string& prefix, size_t count,
                                  const std::function<const Json::Value&(size_t)>& valueOf);

/// Writes the text in one go, in a folder that only this user can enter, replacing what a former run left.
[[nodiscard]] bool SavePrintText(const std::filesystem::path& file, const std::string& text);
/// The same for a document.
[[nodiscard]] bool SavePrintData(const std::filesystem::path& file, const Json::Value& document);

/// SavePrintText(), and runs the local print program on the file
/// with the feature word, the language and the extra word if there is one; waits for it to end. When the
/// file cannot be written the program is not started and the operator is told.
bool PrintLocally(wxWindow* parent, const std::filesystem::path& file, const std::string& text,
                  const wxString& featureWord, const wxString& extraWord = {});
