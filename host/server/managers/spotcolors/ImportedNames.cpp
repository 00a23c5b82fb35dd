/*
 * Makes printable ASCII names out of the raw name bytes of an imported file. Mend() works on one
 * name: it decodes the bytes, replaces character by character, then trims and cuts. MakeUnique()
 * runs afterwards over the whole list, since a cut or a lost accent can make two names equal.
 */
#include "server/managers/spotcolors/ImportedNames.h"

#include <set>

namespace ImportedNames
{
namespace
{

// The ASCII letters of the Latin-1 letters from U+00C0 to U+00FF, in order; a space where there is none.
constexpr std::string_view LatinFolds[] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // U+00C0
    "D", "N", "O", "O", "O", "O", "O", " ", "O", "U", "U", "U", "U", "Y", "TH", "ss", // U+00D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // U+00E0
    "d", "n", "o", "o", "o", "o", "o", " ", "o", "u", "u", "u", "u", "y", "th", "y",  // U+00F0
};

wxString Decoded(std::string_view bytes)
{
    // FromUTF8() gives an empty string for bytes that are not valid UTF-8, so an empty result from
    // bytes that were there means Latin-1.
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!text.empty() || bytes.empty())
        return text;
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

wxString Cut(wxString name, size_t length)
{
    // Cut before trimming, so that a space left at the end by the cut goes too.
    name.Truncate(length);
    return name.Trim(true).Trim(false);
}

} // namespace

wxString Mend(std::string_view bytes, size_t index)
{
    // A name ends at its first zero byte, wherever the file put it.
    bytes = bytes.substr(0, bytes.find('\0'));
    wxString name;
    for (const wxUniChar character : Decoded(bytes))
    {
        const wxUint32 code = character.GetValue();
        // U+00E9 gives index 41, which is "e". The multiplication sign U+00D7 sits among the
        // letters and becomes a space.
        if (code >= 0xC0 && code <= 0xFF)
            name += wxString::FromAscii(LatinFolds[code - 0xC0].data(), LatinFolds[code - 0xC0].size());
        else if (code == '\t' || code == 0xA0)
            name += ' ';
        else if (code >= ' ' && code < 0x7F)
            name += character;
        else if (code > 0xA0)
            name += '_';
    }
    // The length is cut only now, because a letter may have become two, as "ß" becomes "ss".
    name = Cut(name, LongestName);
    if (name.empty())
        name = wxString::Format("Color %zu", index + 1);
    return name;
}

void MakeUnique(std::vector<wxString>& names)
{
    std::set<wxString> taken;
    for (wxString& name : names)
    {
        if (!taken.contains(name))
        {
            taken.insert(name);
            continue;
        }
        // "Red", "Red", "Red 2" become "Red", "Red 2", "Red 2 2": a number given earlier counts as
        // taken for the names that follow. A name of 31 characters keeps its first 29 before " 2".
        for (int number = 2;; ++number)
        {
            const wxString suffix = wxString::Format(" %d", number);
            const wxString candidate = Cut(name, LongestName - suffix.length()) + suffix;
            if (!taken.contains(candidate))
            {
                name = candidate;
                taken.insert(name);
                break;
            }
        }
    }
}

} // namespace ImportedNames
