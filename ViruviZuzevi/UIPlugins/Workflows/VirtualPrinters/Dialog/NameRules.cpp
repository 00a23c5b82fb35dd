#include "UIPlugins/Workflows/VirtualPrinters/Dialog/NameRules.h"

#include <wx/tokenzr.h>

namespace
{

constexpr auto NameAlphabet = "1234567890_-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int LastNumber = 999999;

wxString Numbered(const wxString& base, const std::function<bool(const wxString&)>& isTaken)
{
    wxString candidate;
    for (int i = 1; i <= LastNumber; ++i)
    {
        candidate = wxString::Format("%s%d", base, i);
        if (!isTaken(candidate))
            break;
    }
    return candidate;
}

} // namespace

bool ValidateVPName(const wxString& name)
{
    const wxString alphabet = NameAlphabet;
    return std::ranges::all_of(name, [&](wxUniChar c) { return alphabet.Find(c) != wxNOT_FOUND; });
}

bool IsSystemAttribute(const wxString& name)
{
    for (const char* reserved : {"Hold", "Print", "Direct", "Sequential"})
    {
        if (name.IsSameAs(reserved, false))
            return true;
    }
    return false;
}

wxString GetUniqueVirtualPrinterName(const wxString& name, const std::function<bool(const wxString&)>& isTaken)
{
    wxString base = name;
    wxStringTokenizer words(name, " \t\r\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens())
        base = words.GetNextToken();

    wxString candidate = Numbered(base, isTaken);
    // A first candidate one character too long keeps room for the digit from the start.
    size_t cut = candidate.length() == MaximumPrinterNameLength + 1 ? 1 : 0;
    while (candidate.length() > MaximumPrinterNameLength)
    {
        candidate = Numbered(base.Left(MaximumPrinterNameLength - cut), isTaken);
        ++cut;
    }
    return candidate;
}
