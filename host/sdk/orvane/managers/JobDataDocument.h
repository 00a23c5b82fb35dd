#pragma once

#include <wx/xml/xml.h>

#include <optional>
#include <vector>

/// A job-properties document as the host receives it. It may hold a password: never log or store it.
class JobDataDocument
{
public:
    enum class Section
    {
        Job,
        Imposition
    };

    struct Property
    {
        Section section;
        wxString key;
        wxString value;
    };

    /// An empty text gives a document without properties; one that is not XML gives nothing.
    static std::optional<JobDataDocument> Parse(const wxString& xml);

    /// The job properties, then the imposition properties.
    std::vector<Property> Properties() const;
    bool IsLocked(const wxString& key) const;
    /// Replaces the value of the key, or appends the key.
    void Set(const Property& property);
    void Remove(Section section, const wxString& key);

    std::vector<wxString> LockedKeys() const;
    /// Replaces the locked keys; none leaves the document without its list.
    void SetLockedKeys(const std::vector<wxString>& keys);

    /// An attribute of the configuration element; empty when there is none.
    wxString Configuration(const wxString& attribute) const;
    /// The server's default output profiles by colour space, which go back only with the defaults.
    void SetOutputProfiles(const std::vector<std::pair<wxString, wxString>>& profiles);

    wxString Text() const;

private:
    wxXmlNode* FindSection(Section section) const;
    /// Removes the root's lists of that name, and puts an empty one in their place when asked.
    wxXmlNode* ReplaceList(const wxString& name, bool makeNew);

    wxXmlDocument m_document;
};
