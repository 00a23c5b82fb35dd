#pragma once

#include <json/value.h>

#include <wx/string.h>

#include <string>
#include <unordered_map>

/// What the server offers of each job property: its label, its factory default and the texts of its values.
/// Keys are compared without regard to case.
class JobTexts
{
public:
    JobTexts() = default;
    /// From the document of offered job properties.
    explicit JobTexts(const Json::Value& offers);

    /// The key itself when nothing is offered under it.
    wxString Label(const wxString& key) const;
    /// The value itself when it has no text of its own.
    wxString Display(const wxString& key, const wxString& value) const;
    /// Empty, and `known` false, when the key is not offered.
    wxString FactoryDefault(const wxString& key, bool* known = nullptr) const;

private:
    struct Offer
    {
        wxString label;
        wxString factoryDefault;
        std::unordered_map<std::wstring, wxString> texts;
    };

    const Offer* Find(const wxString& key) const;

    std::unordered_map<std::wstring, Offer> m_offers; ///< by the lower-case key, job properties first
};
