#include "UIPlugins/Resources/SizeCatalog/SizeEditFlow.h"

#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"
#include "util/Modal.h"

#include <functional>

namespace
{

constexpr int NewWidth = 612;
constexpr int NewHeight = 792;

/// Runs the size dialog, whose OK hands the entered name and dimensions (for the manager: a decimal point
/// whatever the locale) to `save`. A refusal is told, and keeps the dialog open with what was entered.
void RunSizeDialog(SizeRows& rows, const wxString& title, const wxString& name, const wxString& dimensions,
                   const std::function<long(const wxString& name, const wxString& dimensions)>& save)
{
    SubstrateSizeCustomNameDialog dialog(&rows.Sizes(), rows.PaperCatalog(), dimensions, name, nullptr,
                                         DialogId::Level1, title);
    dialog.CentreOnScreen(wxBOTH);
    RunModalSaving(dialog, [&] {
        const wxString entered = dialog.GetSizeName();
        if (const long result = save(entered, DimensionsText({dialog.GetWidth(), dialog.GetHeight()})))
        {
            ShowError(&dialog, SizeChangeError(result, entered), SizeCatalogCaption());
            rows.Reload();
            return Saved::Refused;
        }
        return Saved::Yes;
    });
}

} // namespace

wxString SizeCatalogCaption()
{
    return _("Size Catalog");
}

void AddCustomSize(SizeRows& rows)
{
    const int height = rows.Sizes().IsWidthBased() ? 0 : NewHeight;
    RunSizeDialog(rows, _("Add"), {}, wxString::Format("%d %d", NewWidth, height),
                  [&](const wxString& name, const wxString& dimensions) {
                      return rows.Sizes().CreateSubstrateSize(name, dimensions, 1);
                  });
}

void EditCustomSize(SizeRows& rows)
{
    // A copy: the rows are read again when the catalogue changes while the dialog is open.
    const std::vector<SubstrateSizeData> selected = rows.SelectedSizes();
    if (selected.empty())
        return;
    const SubstrateSizeData size = selected.front();
    RunSizeDialog(rows, _("Edit"), size.name, size.dimensions, [&](const wxString& name, const wxString& dimensions) {
        return rows.Sizes().EditSubstrateSize(size, name, dimensions);
    });
}
