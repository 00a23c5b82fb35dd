#include "UIPlugins/Resources/SizeCatalog/SizeEditFlow.h"

#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"
#include "util/Modal.h"

#include <optional>

namespace
{

constexpr int NewWidth = 612;
constexpr int NewHeight = 792;

struct EnteredSize
{
    wxString name;
    wxString dimensions; ///< for the manager: a decimal point whatever the locale
};

std::optional<EnteredSize> RunSizeDialog(SizeRows& rows, const wxString& title, const wxString& name,
                                         const wxString& dimensions)
{
    SubstrateSizeCustomNameDialog dialog(&rows.Sizes(), rows.PaperCatalog(), dimensions, name, nullptr,
                                         DialogId::Level1, title);
    dialog.CentreOnScreen(wxBOTH);
    if (RunModal(dialog) != wxID_OK)
        return std::nullopt;
    return EnteredSize{dialog.GetSizeName(), DimensionsText({dialog.GetWidth(), dialog.GetHeight()})};
}

void ReportRefusal(SizeRows& rows, long result, const wxString& name)
{
    ShowError(&rows.Window(), SizeChangeError(result, name), SizeCatalogCaption());
    rows.Reload();
}

} // namespace

wxString SizeCatalogCaption()
{
    return _("Size Catalog");
}

void AddCustomSize(SizeRows& rows)
{
    const int height = rows.Sizes().IsWidthBased() ? 0 : NewHeight;
    const auto entered = RunSizeDialog(rows, _("Add"), {}, wxString::Format("%d %d", NewWidth, height));
    if (!entered)
        return;
    if (const long result = rows.Sizes().CreateSubstrateSize(entered->name, entered->dimensions, 1))
        ReportRefusal(rows, result, entered->name);
}

void EditCustomSize(SizeRows& rows)
{
    // A copy: the rows are read again when the catalogue changes while the dialog is open.
    const std::vector<SubstrateSizeData> selected = rows.SelectedSizes();
    if (selected.empty())
        return;
    const SubstrateSizeData size = selected.front();
    const auto entered = RunSizeDialog(rows, _("Edit"), size.name, size.dimensions);
    if (!entered)
        return;
    if (const long result = rows.Sizes().EditSubstrateSize(size, entered->name, entered->dimensions))
        ReportRefusal(rows, result, entered->name);
}
