#pragma once

#include <orvane/managers/SubstrateSizeManager.h>

#include <vector>

class PaperCatalogManager;
class wxWindow;

/// What the size list's work flows see of their page: the selection, the managers, and a way to show again
/// what the server holds.
class SizeRows
{
public:
    virtual ~SizeRows() = default;

    /// Copies, in list order.
    virtual std::vector<SubstrateSizeData> SelectedSizes() const = 0;
    virtual wxWindow& Window() = 0;
    virtual SubstrateSizeManager& Sizes() = 0;
    /// Null when the server has none.
    virtual PaperCatalogManager* PaperCatalog() = 0;
    /// Reads the catalogue again, after a change was refused.
    virtual void Reload() = 0;
    virtual void FocusList() = 0;
};

/// The caption of every box of the size list.
wxString SizeCatalogCaption();
/// The name by which the catalogue knows a size in export calls.
inline wxString PublishKeyOf(const SubstrateSizeData& size)
{
    return size.custom ? size.name : size.key;
}
