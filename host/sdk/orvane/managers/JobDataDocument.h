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

    wxString Text() const;

private:
    wxXmlNode* FindSection(Section section) const;

    wxXmlDocument m_document;
};
