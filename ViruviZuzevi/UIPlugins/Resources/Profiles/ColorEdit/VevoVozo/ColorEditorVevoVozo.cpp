// VevoVozo: the server prints a measurement page, scans it, and derives grey-balance points from it.

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/VevoVozoDialog.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/VevoVozoMark.h"
#include "util/LocaleUtils.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>

namespace
{

// The results of a VevoVozoDialog. The last two end the wait for a scan.
constexpr int FirstButton = 0;
constexpr int SecondButton = 1;
// Negative, so that neither can be mistaken for a button, whose numbers start at 0.
constexpr int ScanFinished = -1;
constexpr int ScanTimedOut = -2;

constexpr int InstructionsWidth = 275;

int Ask(wxWindow* parent, const VevoVozoDialog::Buttons& buttons, const wxBitmapBundle& picture,
        const wxString& message)
{
    VevoVozoDialog dialog(parent, _("VevoVozo"), buttons, picture, message, true);
    return RunModal(dialog);
}

int Tell(wxWindow* parent, long icon, const wxString& message)
{
    VevoVozoDialog dialog(parent, _("VevoVozo"), {_("OK")}, MessagePicture(icon), message, false);
    return RunModal(dialog);
}

/// Whether there is anything but no points at all, or the end points of four curves.
bool HasUserPoints(const s_color_dataset& dataSet)
{
    // Each point is two floats: 16 floats are 8 points, just the two ends of four curves, while 40
    // floats are 20 points and count as the user's. A size of UINT32_MAX is ruled out separately,
    // since halving it would look like a huge number of points.
    const uint32_t points = dataSet.cusSplinePoints_dimension_1_size / 2;
    return points != 0 && points != 2 * SeparationCount &&
           dataSet.cusSplinePoints_dimension_1_size != UINT32_MAX;
}

} // namespace

void ColorEditor::OnVevoVozo(wxCommandEvent&)
{
    // The mark has to be tested first, because HasUserPoints() goes by the number of points alone
    // and cannot tell who made them.
    if (m_owner.GetDataSetComments(m_dataSet->comments) == VevoVozoMark)
        VevoVozoExistWorkFlow();
    else if (HasUserPoints(*m_dataSet))
        VevoVozoUserPointsWorkFlow();
    else
        VevoVozoNormalWorkFlow();
}

void ColorEditor::VevoVozoExistWorkFlow()
{
    const int answer = Ask(this, {_("Refine"), _("New"), _("Cancel")}, MessagePicture(wxICON_WARNING),
                           _("\nThis profile already contains VevoVozo edit point.\n\n"
                             "'Refine' will recycle current edit points for more accurate gray balance.\n\n"
                             "'New' will remove current edit points and\nproceed with new edit points."));
    if (answer == SecondButton)
    {
        // The removal works on a copy, so the editor's own data set is untouched if the server
        // refuses; the owner has then already shown the error.
        const DObjPtr copy = CopyOf(m_dataSet.get());
        if (!m_owner.RemoveVevoVozoEditPoints(copy.get()))
            return;
        SetDsetObj(copy.get());
        m_vevoVozoPointsRemoved = true;
    }
    // 'Refine' goes on with the points in place, 'New' after their removal. Cancel, Escape and the
    // close box give 2 and end here.
    if (answer == FirstButton || answer == SecondButton)
        VevoVozoNormalWorkFlow();
}

void ColorEditor::VevoVozoUserPointsWorkFlow()
{
    if (Ask(this, {_("Proceed"), _("Cancel")}, MessagePicture(wxICON_WARNING),
            _("\n\nThis profile contains user-defined edit points.\n\n"
              "Proceeding with VevoVozo will remove all current edit points.")) == FirstButton)
        VevoVozoNormalWorkFlow();
}

void ColorEditor::VevoVozoNormalWorkFlow()
{
    // The second question is asked only after a page was requested. Anything but 'Continue' leaves
    // before a scan is submitted.
    if (!PrintMeasurementPage() ||
        Ask(this, {_("Continue"), _("Cancel")}, GetBundleResource("vevovozo_page.png"), ScanInstructions()) !=
            FirstButton)
        return;

    // A page that was not printed or not scanned shows as a time-out.
    m_owner.ScanVevoVozoPage();
    WaitForScan();
}

bool ColorEditor::PrintMeasurementPage()
{
    wxArrayString sizes;
    wxArrayString trays;
    m_owner.GetPaperSizeInputTray(sizes, trays);
    VevoVozoDialog dialog(this, _("Print Vevovozo Measurement Page"), sizes, trays,
                          {_("Print"), _("Cancel")});
    // Cancelling ends the work flow. After 'Print' the result is true whatever the server answers
    // to the request.
    if (RunModal(dialog) != FirstButton)
        return false;

    m_owner.PrintVevoVozoPage(dialog.GetPaperSize(), dialog.GetInputTray());
    return true;
}

wxString ColorEditor::ScanInstructions() const
{
    // Each paragraph is wrapped by itself, and the blank line between two is added afterwards. The
    // width is in device-independent pixels, so FromDIP() fits it to the display.
    const auto wrap = [this](const wxString& text) {
        const int width = FromDIP(InstructionsWidth);
        return IsZhOrJa() ? VyrHelper::WrapStringAscii(text, this, width)
                          : VyrHelper::WrapString(text, this, width);
    };
    // With scanner control the operator only places the sheets and presses 'Continue'; without it
    // the scan is made by the printed instructions, perhaps before this text is shown.
    if (m_features.scannerControl)
    {
        return wrap(_("Place grayscale strip face down so that it will be centered along the top edge of the "
                      "VevoVozo page. Then, place VevoVozo page face down over the grayscale strip, at the "
                      "upper left hand corner of the scanner glass.")) +
               "\n\n" + _("Press 'Continue'");
    }
    return wrap(
               _("If the VevoVozo measurement page has not yet been scanned, follow the printed instructions "
                 "and press continue after the scan is complete.")) +
           "\n\n" + wrap(_("If scanning has already been completed, press continue."));
}

void ColorEditor::WaitForScan()
{
    VevoVozoDialog wait(this, _("VevoVozo"), {_("Cancel")}, MessagePicture(wxICON_INFORMATION),
                        _("\nScan job submitted..."), false);
    // OnScanStatus() finds the dialog through this pointer, so it is set before the thread can
    // report. It is cleared before `wait`, a local object, goes out of scope.
    m_scanWaitDialog = &wait;
    m_owner.StartScanThread();
    const int result = RunModal(wait);
    // Needed for each way out of the dialog: after 'Cancel' the thread may still be polling.
    m_owner.StopScanThread();
    m_scanWaitDialog = nullptr;

    // The button 'Cancel' gives 0, which is neither of the scan results, so it ends without a
    // message. A finished scan fails only if the new points cannot be loaded; an aborted message
    // box skips the update without counting as a failure.
    bool failed = result == ScanTimedOut;
    if (result == ScanFinished &&
        Tell(this, wxICON_INFORMATION, _("\nVevoVozo edit points have been added.")) != wxID_ABORT)
        failed = !m_owner.UpdateVevoVozoPoints();
    if (failed)
        Tell(this, wxICON_ERROR, _("\nScan Error."));
}

void ColorEditor::OnScanStatus(wxCommandEvent& event)
{
    // A report may come when no wait is open or when its button has just ended it. EndModal() may
    // be called only on a dialog that is still modal.
    if (m_scanWaitDialog && m_scanWaitDialog->IsModal())
        m_scanWaitDialog->EndModal(event.GetInt() ? ScanFinished : ScanTimedOut);
}
