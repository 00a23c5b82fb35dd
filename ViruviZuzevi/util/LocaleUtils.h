#pragma once

#include <wx/intl.h>

#include <memory>

/// The current locale's short name, such as "pt_BR"; empty without a locale.
wxString CurrentLocaleName();
/// Its language alone, such as "pt".
wxString CurrentLanguageCode();
/// Whether that is Chinese or Japanese, whose lines may break between any two characters.
bool IsZhOrJa();

/// Whether the documentation tree, given by a path through its folder "en", has a folder for the language.
/// `language`, a locale name, is left holding that folder's name.
bool IsDirectoryExists(const wxString& path, wxString& language);
/// The folder of that tree for the current locale; "en" when there is none.
wxString GetLangFolderName(const wxString& path);

/// The user's languages, best first, from the environment.
wxArrayString PreferredLanguages();
/// The first preference that has a sub-folder in `resources`; English when none has.
wxLanguage ChooseLanguage(const wxArrayString& preferences, const wxString& resources);
/// Switches to the best language that is installed, for as long as the result lives. Null, and no change,
/// when the application has no locale or the user no preference.
[[nodiscard]] std::unique_ptr<wxLocale> InitLocaleOnMac();
