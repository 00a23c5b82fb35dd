#pragma once

// The settings that the external bar editor is started with: a JSON object of texts, in a fixed order
// and layout, written in the host's encrypted form.

#include <wx/string.h>

#include <utility>
#include <vector>

/// What the editor is asked to do.
enum class BarEditorAction
{
    Edit = 0,
    New = 1,
    Duplicate = 2
};

/// The pieces of the settings text: 0 the opening, 1 one key and value, 2 the closing.
void CreateJSONStream(int kind, const wxString& key, const wxString& value, wxString& text);
/// The whole text of these pairs, in their order.
wxString SettingsText(const std::vector<std::pair<wxString, wxString>>& pairs);

/// The editor's language codes, of our locale's canonical name and of the server's locale.
wxString ClientLanguageCode(const wxString& canonicalName);
wxString ServerLanguageCode(const wxString& serverLocale);
/// "in", "mm", "Pts" for the preferred unit's name; another name as it is.
wxString UnitCode(const wxString& preferredUnit);
