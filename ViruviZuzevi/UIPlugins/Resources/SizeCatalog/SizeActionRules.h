#pragma once

// Which commands the size list offers for a selection. At least one size always stays published: neither
// Unpublish nor Delete is offered for a selection that holds every published size.

#include <orvane/managers/SubstrateSizeManager.h>

#include <vector>

struct SizeActions
{
    bool edit = false;
    bool remove = false;
    bool publish = false;
    bool unpublish = false;

    bool operator==(const SizeActions&) const = default;
};

/// `selected` holds a flag for each row of `rows`, or fewer (the rest are not selected).
SizeActions ActionsFor(const std::vector<SubstrateSizeData>& rows, const std::vector<bool>& selected);

/// The context menu's publishing entry.
enum class PublishEntry
{
    None,
    Publish,          ///< no selected size is published
    Unpublish,        ///< all are, and some published size lies outside the selection
    PublishUnpublish  ///< some are and some are not: it publishes them all
};
PublishEntry PublishEntryFor(const std::vector<SubstrateSizeData>& rows, const std::vector<bool>& selected);

/// The messages for what the catalogue answered, in words for the operator; `name` is the size's.
wxString SizeChangeError(long result, const wxString& name);
/// For an import or export that was not done.
wxString SizeFileError(long result, bool import);
/// For an import that was not done: SizeFileError(), then the size that did not fit and why.
wxString SizeImportError(long result, const SizeImportReport& report);
/// After an import that left the dimensions of these factory sizes as the server has them.
wxString KeptFactorySizesNote(const std::vector<wxString>& names);
