/*
 * Splits an argument string in one pass, with one flag for being inside quotes and one for a
 * preceding backslash; an item whose closing quote is missing is dropped.
 */
#include <orvane/appdata/WebPageArguments.h>

std::vector<std::pair<wxString, wxString>> ParseWebPageArguments(const wxString& arguments)
{
    std::vector<std::pair<wxString, wxString>> items;
    bool quoted = false;
    bool escaped = false;
    wxString item;
    for (const wxUniChar c : arguments)
    {
        if (escaped)
        {
            item += c;
            escaped = false;
        }
        else if (quoted && c == '\\')
            escaped = true;
        else if (c == '"')
        {
            // Only the first equals sign separates: "A=b=c" gives A and b=c, and "A" gives A with
            // an empty value.
            if (quoted)
                items.emplace_back(item.BeforeFirst('='), item.AfterFirst('='));
            quoted = !quoted;
            item.clear();
        }
        else if (quoted)
            item += c;
    }
    return items;
}
