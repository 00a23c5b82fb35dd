#pragma once

#include <wx/xml/xml.h>

#include <cstdint>
#include <memory>
#include <vector>

/// How the job-properties window is to behave: the "Configuration" element of its document.
struct JPConfiguration
{
    uint32_t flags = 0;
    int32_t maxNumCopies = 0;
    wxString serverIPAddress;
    wxString temporaryPath;
    wxString userID;
    wxString password;
    wxString locale;
    wxString encoding;
    wxString appSessionID;
    wxString windowCaption;
    wxString mainWindowLabel;
    wxString uiScope;
};

/// Writes the JPData document for the job-properties plug-in, and reads the one that comes back.
/// A helper serves one exchange. Both documents hold the login password: never log or store them.
class JPXmlHelper
{
public:
    /// Keys and values are parallel lists. Keys are compared without regard to case.
    using Texts = std::vector<wxString>;

    // Writing

    /// Also empties the virtual printer's name.
    void SetKeyAndValues(const Texts& keys, const Texts& values, const Texts& lockedKeys,
                         const JPConfiguration& configuration);
    void SetImposeKeyAndValues(const Texts& keys, const Texts& values);
    void SetVirtualPrinterName(const wxString& name) { m_virtualPrinterName = name; }
    void SetPPDFileName(const wxString& name) { m_ppdFileName = name; }
    /// Has the window open at its colour tab.
    void SetDefaultTabSel(bool colorTab) { m_defaultTabSel = colorTab; }
    /// Appends the document to what this helper has written, and gives all of that.
    void GetXMLStream(wxString& xml);

    // Reading. Without a loaded document, the caller's lists stay as they are.

    /// False when the text does not parse; no document is loaded then.
    bool LoadXMLFromStream(const wxString& xml);
    void ClearXMLDocument() { m_document.reset(); }
    /// Merges the job properties into the lists. Of a repeated key, the first value counts.
    void UpdateKeyAndValues(Texts& keys, Texts& values) const;
    /// These two merge likewise, but of a repeated key the last value counts.
    void UpdateImposeKeyAndValues(Texts& keys, Texts& values) const;
    void UpdateColorProfKeyAndValues(Texts& keys, Texts& values) const;
    /// Replaces the list.
    void GetLockedKeys(Texts& keys) const;

    static bool IsDuplicateFound(const Texts& list, const wxString& key);

private:
    void WriteJobs();
    void WriteConfiguration();
    void WriteLockedKeys();
    /// Ends the open start tag, and then its element after the pairs.
    void WritePairs(const wchar_t* element, const Texts& keys, const Texts& values);

    void WriteDocumentHeader();
    void OpenElement(const wchar_t* name);
    void WriteProperties(const wchar_t* name, const wxString& value);
    void EndPreviousElement();
    void EndPreviousElementWithSlash();
    void CloseElement(const wchar_t* name);

    void MergeSection(const wxString& name, Texts& keys, Texts& values) const;

    bool m_defaultTabSel = false;
    Texts m_keys;
    Texts m_values;
    Texts m_imposeKeys;
    Texts m_imposeValues;
    Texts m_lockedKeys;
    JPConfiguration m_configuration;
    wxString m_virtualPrinterName;
    wxString m_ppdFileName;
    wxString m_stream;
    std::unique_ptr<wxXmlDocument> m_document;
};
