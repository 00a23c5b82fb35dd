#include "UIPlugins/Workflows/JobPresets/Panels/PresetList.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/wxVListBoxExtended.h>

namespace
{

constexpr int ArrowSize = 22;
constexpr int TextInset = 8;

} // namespace

void ConfigurePresetList(wxVListBoxExtended& list)
{
    const wxBitmap arrow =
        GetBundleResource("selected_row_arrow.png").GetBitmap(list.FromDIP(wxSize(ArrowSize, ArrowSize)));
    list.SetSelectedImageIndex(list.AddImage(arrow));
    list.AddColumnType(wxVListBoxExtended::TextColumn);
    list.SetMargins(list.FromDIP(TextInset), 0);
}
