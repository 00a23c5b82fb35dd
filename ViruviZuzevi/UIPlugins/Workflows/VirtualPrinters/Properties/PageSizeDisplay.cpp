#include "UIPlugins/Workflows/VirtualPrinters/Properties/PageSizeDisplay.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/managers/SubstrateSizeManager.h>

namespace
{

constexpr auto UserPageSize = "ZqUserPageSize";
constexpr auto CustomUserPageSize = "CustomUserPageSize";
constexpr auto CustomUserPageSizeValue = "CustomUserPageSize0";
constexpr auto PrintSize = "ZqPrintSize";
constexpr auto CustomPrintSize = "CustomPrintSize";
constexpr auto PageSize = "PageSize";
constexpr auto CustomPageSize = "CustomPageSize";
constexpr auto SameAsPageSize = "SameAsPageSize";

double NumberOf(const wxString& text)
{
    double number = 0;
    return text.ToCDouble(&number) ? number : 0;
}

wxString ValueOf(const PageSizeMap& sizes, const char* key)
{
    const auto found = sizes.find(key);
    return found == sizes.end() ? wxString() : found->second;
}

} // namespace

wxString FormatPageSize(const wxString& size, const SubstrateSizeManager* sizes)
{
    const wxString unit = CurrentPreferences().measurementUnit;
    double width = NumberOf(size.BeforeFirst(' '));
    double height = NumberOf(size.AfterLast(' '));
    const bool widthBased = sizes && sizes->IsWidthBased();
    return AppsUtils::GetInstance()->GetFormatPageSizeForUnit(width, height, unit, widthBased);
}

void GetPageSizeToDisplay(const PageSizeMap& sizes, wxString& key, wxString& value,
                          const SubstrateSizeManager* catalogue)
{
    if (sizes.contains(UserPageSize))
    {
        key = UserPageSize;
        value = ValueOf(sizes, UserPageSize);
        if (!value.IsSameAs(CustomUserPageSizeValue, false))
        {
            wxString size;
            if (catalogue && catalogue->GetSubstrateSizeDisplayValue(value, ValueOf(sizes, CustomUserPageSize), size))
                value = FormatPageSize(size, catalogue);
        }
        else if (sizes.contains(CustomUserPageSize))
        {
            const wxString text = FormatPageSize(ValueOf(sizes, CustomUserPageSize), catalogue);
            if (!text.empty())
                value = text;
        }
        return;
    }
    if (sizes.contains(PrintSize))
    {
        key = PrintSize;
        value = ValueOf(sizes, PrintSize);
        if (value.StartsWith(SameAsPageSize))
        {
            if (sizes.contains(PageSize))
                value = ValueOf(sizes, PageSize);
        }
        else if (value.StartsWith(CustomPrintSize))
        {
            if (sizes.contains(CustomPrintSize))
                value = FormatPageSize(ValueOf(sizes, CustomPrintSize), catalogue);
        }
        else if (wxString size;
                 catalogue && catalogue->GetSubstrateSizeDisplayValue(value, ValueOf(sizes, CustomPrintSize), size))
            value = FormatPageSize(size, catalogue);
    }
    else if (sizes.contains(PageSize))
    {
        key = PageSize;
        value = ValueOf(sizes, PageSize);
    }
    if (value.StartsWith(CustomPageSize) && sizes.contains(CustomPageSize))
        value = ValueOf(sizes, CustomPageSize);
}
