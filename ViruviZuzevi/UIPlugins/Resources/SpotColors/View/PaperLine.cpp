/*
 * Builds the paper line from the job-property table, in which a missing key counts as an empty
 * text, so that an incomplete table still gives a line. PaperSize settles the size first, then
 * PaperLineText picks one of four layouts by whether a tray and a catalogue entry are set.
 */
#include "UIPlugins/Resources/SpotColors/View/PaperLine.h"

#include <orvane/ui/Text.h>

namespace
{

constexpr wchar_t ByteOrderMark = 0xFEFF;
/// What a paper-catalogue entry that is not set reads.
constexpr auto NoCatalogEntry = "-1";

wxString Localized(const JobPropertyTable& table, const char* key)
{
    const auto entry = table.find(key);
    return entry == table.end() ? wxString() : entry->second.localizedValue;
}

wxString Value(const JobPropertyTable& table, const char* key)
{
    const auto entry = table.find(key);
    return entry == table.end() ? wxString() : entry->second.value;
}

// The custom size counts unless its switch is missing, has no localized text or has the value
// "False"; then the named page size is used.
wxString PaperSize(const JobPropertyTable& table, const wxString& unitName)
{
    if (Localized(table, "CustomPrintSize").empty() || Value(table, "CustomPrintSize") == "False")
        return Localized(table, "PageSize");
    return FormatCustomPageSize(Localized(table, "CustomPageSize"), UnitsFromName(unitName));
}

} // namespace

wxString PaperLineText(const JobPropertyTable& table, const wxString& unitName)
{
    const wxString size = PaperSize(table, unitName);
    const wxString entry = Localized(table, "ZqPCName");
    const wxString tray = Localized(table, "InputSlot");
    const wxString type = Localized(table, "ZqMediaType");
    const wxString weight = Localized(table, "ZqMediaWeight");
    // With a catalogue entry the line reads like "Tray 1: Bond(Plain; 90; A4)", without one like
    // "Tray 1; Plain; 90; A4".
    if (entry.empty() || entry == NoCatalogEntry)
    {
        return tray.empty() ? wxString::Format("%s; %s; %s", type, weight, size)
                            : wxString::Format("%s; %s; %s; %s", tray, type, weight, size);
    }
    return tray.empty() ? wxString::Format("%s(%s; %s; %s)", entry, type, weight, size)
                        : wxString::Format("%s: %s(%s; %s; %s)", tray, entry, type, weight, size);
}

wxString WithoutByteOrderMark(const wxString& text)
{
    return !text.empty() && text[0] == ByteOrderMark ? text.Mid(1) : text;
}
