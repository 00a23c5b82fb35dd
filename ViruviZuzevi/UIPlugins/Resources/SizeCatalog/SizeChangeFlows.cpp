/*
 * Carries out deleting, publishing and restoring for the size list. Deleting and restoring ask
 * first; publishing starts at once. Changes to several sizes go one by one through a shared
 * helper, which explains a refusal and reads the rows again. Each flow that runs to its end gives
 * the focus back to the list.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeChangeFlows.h"

#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"
#include "util/ChangeSteps.h"
#include "util/Modal.h"

#include <wx/utils.h>

namespace
{

wxString SizeWords(const SubstrateSizeData& size)
{
    return wxString::Format(_("the size \"%s\""), size.name);
}

/// One change for each size, through ChangeSteps; tells the operator of a refusal.
void ChangeEach(SizeRows& rows, const std::vector<SubstrateSizeData>& sizes,
                const std::function<long(const SubstrateSizeData&)>& change)
{
    // The lambda keeps the last result code outside the steps, because they learn only whether a
    // change succeeded. The number of changes made is then the index of the refused size: if the
    // second of three is refused, one was made and sizes[1] is the one to name.
    ChangeSteps steps;
    long refusal = SizeCatalogResult::Done;
    for (const SubstrateSizeData& size : sizes)
        steps.Then(SizeWords(size), [&] {
            refusal = change(size);
            return refusal == SizeCatalogResult::Done;
        });
    if (steps.AllMade())
        return;
    // The catalogue's own reason, when it gave one the operator can act on, goes with the account of the steps.
    const SubstrateSizeData& refused = sizes[steps.Made().size()];
    // A plain Refused carries no reason, so the account of the steps is shown alone.
    const wxString reason = refusal == SizeCatalogResult::Refused ? wxString() : SizeChangeError(refusal, refused.name);
    ShowError(&rows.Window(), reason.empty() ? steps.Explanation() : steps.Explanation() + "\n\n" + reason,
              SizeCatalogCaption());
    rows.Reload();
}

} // namespace

void DeleteSelectedSizes(SizeRows& rows)
{
    // The list is taken before the question, so what is deleted is what was selected when the
    // operator was asked.
    const std::vector<SubstrateSizeData> sizes = rows.SelectedSizes();
    if (sizes.empty())
        return;
    const wxString question = sizes.size() > 1 ? _("Do you want to delete the selected size catalogs?")
                                               : _("Do you want to delete the selected size catalog?");
    if (!Confirm(&rows.Window(), question, SizeCatalogCaption(), wxICON_QUESTION | wxNO_DEFAULT))
        return;
    ChangeEach(rows, sizes, [&](const SubstrateSizeData& size) { return rows.Sizes().DeleteSubstrateSize(size); });
    rows.FocusList();
}

void PublishSelectedSizes(SizeRows& rows, bool publish)
{
    ChangeEach(rows, rows.SelectedSizes(), [&](const SubstrateSizeData& size) {
        return rows.Sizes().PublishUnPublishSubstrateSize(size, publish ? 1 : 0);
    });
    rows.FocusList();
}

void ResetSizesToFactory(SizeRows& rows)
{
    if (!Confirm(&rows.Window(),
                 _("Are you sure you want to restore size catalog database to factory default settings?"),
                 SizeCatalogCaption()))
        return;
    long result = SizeCatalogResult::Done;
    {
        // The inner block ends the busy cursor before an error message can open.
        const wxBusyCursor busy;
        result = rows.Sizes().FactoryReset();
    }
    if (result != SizeCatalogResult::Done)
    {
        ShowError(&rows.Window(), _("The size catalog could not be restored to its factory settings."),
                  SizeCatalogCaption());
        rows.Reload();
    }
    rows.FocusList();
}
