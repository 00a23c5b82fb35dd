#pragma once

#include <orvane/colour/LmICC.h>
#include <orvane/managers/Profile.h>

#include <wx/datetime.h>

#include <optional>
#include <string>

/// An ICC profile in memory, for the host's own use: plug-ins go through LmICC.h.
class IccFile
{
public:
    /// The profile's own bytes, as many as its header gives, without what a file may have after them.
    /// Nothing when the header gives more than there are, or too few for a header.
    static std::optional<std::string_view> OwnBytes(std::string_view file);
    /// Nothing unless the bytes hold a whole profile: its header, and every tag that it lists inside the
    /// size that the header gives.
    static std::optional<IccFile> Open(std::string_view bytes);
    /// Takes over a Little CMS profile.
    explicit IccFile(void* handle);

    void* Handle() const { return m_handle.get(); }

    icProfileClassSignature Class() const;
    icColorSpaceSignature ColorSpace() const;
    /// The connection space; of a device link, the space that it converts to.
    icColorSpaceSignature OtherSpace() const;
    uint32_t Version() const;
    bool IsVersion4() const;
    /// Invalid when the header's date is.
    wxDateTime Created() const;
    /// Whether colours can be converted through it, in one direction at least.
    bool IsUsable() const;

    /// A text without a locale counts as "en_US".
    const LocaleDescriptions& Descriptions() const { return m_descriptions; }
    const wxString& Copyright() const { return m_copyright; }
    wxArrayString Colorants() const;
    /// The profiles that a device link was made from, in order.
    const wxArrayString& SequenceNames() const { return m_sequenceNames; }

    /// The file with these descriptions; empty on failure. Before version 4 there is room for the English
    /// one only. Little CMS cannot replace the tag a second time, so this uses the object up.
    std::string SaveAs(const LocaleDescriptions& descriptions) &&;

private:
    std::unique_ptr<void, int (*)(void*)> m_handle;
    LocaleDescriptions m_descriptions;
    wxString m_copyright;
    wxArrayString m_sequenceNames;
};
