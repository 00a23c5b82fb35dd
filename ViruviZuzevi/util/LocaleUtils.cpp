/*
 * Turns locale names into the names of folders that exist, both for the documentation tree and for
 * the installed translations. InitLocaleOnMac() passes the environment's preferences to
 * ChooseLanguage(), which normalises each one and takes the first with a translation folder. The
 * documentation lookups start from the locale that is current when they are called.
 */
#include "util/LocaleUtils.h"

#include <orvane/framework/Installation.h>

#include <wx/filefn.h>
#include <wx/tokenzr.h>

namespace
{

/// "zh-Hant-TW" and "de_DE.UTF-8@euro" as the toolkit names them.
wxString ToolkitName(const wxString& preference)
{
    // The encoding and modifier go first, then the script decides for Chinese whatever the region:
    // "zh-Hant-HK" becomes "zh_Hant_HK" and then "zh_TW".
    wxString name = preference.BeforeFirst('.').BeforeFirst('@');
    name.Replace("-", "_");
    if (name.StartsWith("zh_Hans"))
        return "zh_CN";
    return name.StartsWith("zh_Hant") ? wxString("zh_TW") : name;
}

bool HasFolderFor(const wxLanguageInfo& language, const wxString& resources)
{
    // Tries "pt_BR", then "pt"; BeforeLast() gives an empty text once no underscore is left, which
    // ends the loop.
    for (wxString name = language.CanonicalName; !name.empty(); name = name.BeforeLast('_'))
    {
        if (wxDirExists(resources + '/' + name))
            return true;
    }
    return false;
}

} // namespace

wxString CurrentLocaleName()
{
    const wxLocale* locale = wxGetLocale();
    return locale ? locale->GetCanonicalName() : wxString();
}

wxString CurrentLanguageCode()
{
    return CurrentLocaleName().BeforeFirst('_');
}

bool IsZhOrJa()
{
    const wxString language = CurrentLanguageCode();
    return language == "zh" || language == "ja";
}

bool IsDirectoryExists(const wxString& path, wxString& language)
{
    // Only Chinese and Portuguese keep their region: "de_DE" becomes "de", "pt_BR" stays, and an
    // empty name becomes "en".
    if (const wxString code = language.BeforeFirst('_'); code != "zh" && code != "pt")
        language = code.empty() ? wxString("en") : code;

    // The slash before "en" is kept: "/doc/en/a.html" with "de" tests "/doc/de".
    const size_t english = path.find("/en/");
    return english != wxString::npos && wxDirExists(path.Left(english + 1) + language);
}

wxString GetLangFolderName(const wxString& path)
{
    wxString language = CurrentLocaleName();
    return IsDirectoryExists(path, language) ? language : wxString("en");
}

wxArrayString PreferredLanguages()
{
    wxArrayString languages = wxStringTokenize(wxGetenv("LANGUAGE"), ":", wxTOKEN_STRTOK);
    // The first of these that is set hides the later ones, and it ranks after everything in
    // LANGUAGE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const wxString value = wxGetenv(variable); !value.empty())
        {
            languages.push_back(value);
            break;
        }
    }
    return languages;
}

wxLanguage ChooseLanguage(const wxArrayString& preferences, const wxString& resources)
{
    for (const wxString& preference : preferences)
    {
        const wxLanguageInfo* language = wxLocale::FindLanguageInfo(ToolkitName(preference));
        if (language && HasFolderFor(*language, resources))
            return static_cast<wxLanguage>(language->Language);
    }
    return wxLANGUAGE_ENGLISH;
}

std::unique_ptr<wxLocale> InitLocaleOnMac()
{
    const wxArrayString preferences = PreferredLanguages();
    if (!wxGetLocale() || preferences.empty())
        return nullptr;

    // A locale object cannot be initialised twice, so a new one takes over from the application's.
    const wxString resources = wxString::FromUTF8((Installation::DataDir() / "locale").string());
    return std::make_unique<wxLocale>(ChooseLanguage(preferences, resources), wxLOCALE_LOAD_DEFAULT);
}
