/*
 * Holds the decisions and texts of the Fonts page as functions without state, so that the view,
 * the Add Fonts dialog and the upload thread judge alike. The page number gives the font kind, and
 * the kind decides the upload format, the file filter and what may be added or deleted. The
 * message functions turn single problems and progress values into what the operator reads.
 */
#include "UIPlugins/Resources/Fonts/FontRules.h"

#include "util/LocalPrint.h"

#include <orvane/managers/FontFiles.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

wxString FontFormatText(int format)
{
    switch (format)
    {
    case FONT_FORMAT_POSTSCRIPT:
        return _("PostScript");
    case FONT_FORMAT_PCL_DISK:
        return _("PCL Disk");
    case FONT_FORMAT_PCL_SOFT:
        return _("PCL Soft");
    case FONT_FORMAT_PCL_INTERNAL:
        return _("PCL Internal");
    case FONT_FORMAT_TRUETYPE:
        return _("TrueType");
    default:
        return _("Unknown");
    }
}

// Page 1 alone is PCL; another number, also the -1 of a book without a selection, counts as
// PostScript.
enumFontType KindOfPage(int page)
{
    return page == 1 ? PCL_FONT : PS_FONT;
}

enumFontFormatType FormatForKind(enumFontType kind)
{
    return kind == PCL_FONT ? FONT_FORMAT_PCL_SOFT : FONT_FORMAT_POSTSCRIPT;
}

bool CanAddFonts(bool readOnly, enumFontType kind, bool pclCapable)
{
    return !readOnly && (kind == PS_FONT || pclCapable);
}

// all_of() is true for an empty range, so the empty selection is refused by its own test.
bool CanDeleteFonts(bool readOnly, enumFontType kind, const std::vector<std::optional<stFontType>>& selected)
{
    return !readOnly && kind == PS_FONT && !selected.empty() &&
           std::ranges::all_of(selected, [](const auto& font) { return font && !font->locked; });
}

wxString FontFileFilter(enumFontType kind)
{
    const wxString patterns = kind == PCL_FONT ? "*.sfp;*.sfl;*.sfd;*.sfs;*.sft;*.hpf;*.r8p;*.r8l;*.usp;*.usl;*.hpp"
                                               : "*.ps;*.eps;*.prn;*.dbf;*.pfb";
    // File filters on this desktop tell case apart, so each pattern is offered in capitals too.
    wxString both = patterns + ";" + patterns.Upper();
    return _("Supported File Types") + "|" + both + "|" + _("All File Types") + " (*)|*";
}

// "a.pfb", "b.PFB" and "c.ps" give "pfb,ps". The last argument of wxJoin() turns escaping off.
wxString FileExtensions(const wxArrayString& files)
{
    wxArrayString seen;
    for (const wxString& file : files)
    {
        const wxString extension = wxFileName(file).GetExt().Lower();
        if (seen.Index(extension) == wxNOT_FOUND)
            seen.push_back(extension);
    }
    return wxJoin(seen, ',', 0);
}

// `index` counts from 0: index 0 of 3 for "/x/Foo.pfb" reads "Adding 'Foo': 1 of 3".
wxString AddingMessage(const wxString& path, size_t index, size_t count)
{
    return wxString::Format(_("Adding '%s': %zu of %zu"), wxFileName(path).GetName(), index + 1, count);
}

// A file that could not be read has no bytes, and its read error is the answer; the font check
// needs the bytes.
wxString ProblemWithFontFile(enumFontType kind, const wxString& path, const OutsideFile& read)
{
    if (!read.bytes)
        return read.error;
    return CheckFontFile(kind, *read.bytes, wxFileName(path).GetFullName()).problem;
}

wxString NotAddedMessage(const wxArrayString& problems, size_t count)
{
    // A long list is cut, so that the box stays on the screen.
    constexpr size_t Shown = 12;
    wxString text = count == 1 ? wxString(_("The font was not added:"))
                               : wxString::Format(wxPLURAL("%zu of the %zu files was not added:",
                                                           "%zu of the %zu files were not added:", problems.size()),
                                                  problems.size(), count);
    text += "\n";
    for (size_t i = 0; i < problems.size() && i < Shown; ++i)
        text += "\n" + problems[i];
    // With 15 problems, 12 are listed and the last line says "And 3 more."
    if (problems.size() > Shown)
        text += "\n" + wxString::Format(_("And %zu more."), problems.size() - Shown);
    return text;
}

// Each file has an equal share of the bar, whatever its size. File index 1 of 4 at 50 percent
// gives 50 / 4 + 1 * 25 = 37.5, so 37. A count of 0 is answered first, as it would divide by zero.
int OverallPercent(float filePercent, size_t index, size_t count)
{
    if (count == 0)
        return 100;
    const double share = 100.0 / static_cast<double>(count);
    return static_cast<int>(std::floor(filePercent / static_cast<double>(count) + static_cast<double>(index) * share));
}

std::string FontListPrintText(const wxString& serverName, const wxString& typeWord, const wxString& title,
                              const wxArrayString& names)
{
    Json::Value fixed(Json::objectValue);
    WriteData(fixed, wxString("FontsTotalRows"), wxAny(static_cast<long long>(names.size())));
    WriteData(fixed, wxString("ServerName"), wxAny(serverName));
    WriteData(fixed, wxString("FontType"), wxAny(typeWord));
    WriteData(fixed, wxString("TitleName"), wxAny(title));
    // The names go one at a time through one member, made into the file's texts as WriteText() makes them.
    const std::string member = "FontText";
    Json::Value row(Json::objectValue);
    // `row` is used again for each name and the returned reference points into it, so a value
    // holds only until the next call.
    return NumberedPrintDataText(fixed, member, names.size(), [&](size_t number) -> const Json::Value& {
        WriteText(row, member, names[number]);
        return row[member];
    });
}
