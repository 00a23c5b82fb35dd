/*
 * Follows one print job with modal dialogs while the job's events arrive. Follow() shows the
 * progress dialog; OnMeasPrintStatus() changes its message or ends it with a result, and
 * MeasPrintProgressDlgResultCheck() turns that result into the next dialog or the final answer.
 * The two sides share the message, the failure and held-up flags and an end that is still pending.
 * Follow() finishes with Reset(), which also withdraws the listener, so each job needs its own
 * Attach() first.
 */
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintFollower.h"

#include "UIPlugins/Resources/SpotColors/Print/MeasPrintProgressDlg.h"
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintStatusDlg.h"
#include "util/Modal.h"

#include <utility>

namespace
{

/// How the progress dialog ends when the operator is to be told of a problem.
constexpr int ProblemResult = wxID_NO;

// A problem is not an end: the job may go on once the problem has cleared.
bool IsEnd(int32_t status)
{
    switch (status)
    {
    case MeasPagePrintEvent::Printed:
    case MeasPagePrintEvent::FailedAndCanceled:
    case MeasPagePrintEvent::Suspended:
    case MeasPagePrintEvent::Canceled: return true;
    default: return false;
    }
}

} // namespace

MeasPrintFollower::MeasPrintFollower(wxWindow& parent) : m_parent(parent) {}

MeasPrintFollower::~MeasPrintFollower()
{
    Reset();
}

void MeasPrintFollower::Attach(SpotColorsManager& manager)
{
    Reset();
    m_manager = &manager;
    m_listener.Attach(&manager, m_parent, [this](MeasPagePrintEvent event) { OnMeasPrintStatus(event); });
}

void MeasPrintFollower::MeasPageEvtCallback(void* context, MeasPagePrintEvent event)
{
    // The cast is unchecked, so the context must be a listener for this very event type.
    static_cast<ManagerListener<MeasPagePrintEvent>*>(context)->Deliver(std::move(event));
}

void MeasPrintFollower::Detach()
{
    Reset();
}

void MeasPrintFollower::Reset()
{
    // The listener is withdrawn first, before the dialogs that its events act on are dropped.
    m_listener.Withdraw();
    m_manager = nullptr;
    m_progress.reset();
    m_status.reset();
    m_pendingEnd.reset();
}

long MeasPrintFollower::Follow(const wxString& title, bool plural)
{
    m_title = title;
    m_plural = plural;
    // What an earlier job left behind must go before the dialog exists, because events are acted
    // on as soon as m_progress is set.
    m_message.clear();
    m_detail.clear();
    m_failure = false;
    m_heldUp = false;
    m_pendingEnd.reset();
    m_progress = std::make_unique<MeasPrintProgressDlg>(&m_parent, DialogId::Level1,
                                                        GetPrintStatusMsg(MeasPagePrintEvent::WaitingToProcess));
    const long result = MeasPrintProgressDlgResultCheck(ShowProgress());
    Reset();
    return result;
}

wxString MeasPrintFollower::GetPrintStatusMsg(int code) const
{
    wxString format;
    switch (code)
    {
    case MeasPagePrintEvent::WaitingToProcess:
        format = m_plural ? _("%s are waiting to be processed...") : _("%s is waiting to be processed...");
        break;
    case MeasPagePrintEvent::Processing:
        format = m_plural ? _("%s are processing...") : _("%s is processing...");
        break;
    case MeasPagePrintEvent::WaitingToPrint:
    case MeasPagePrintEvent::Spooled:
        format = m_plural ? _("%s are waiting to be printed...") : _("%s is waiting to be printed...");
        break;
    case MeasPagePrintEvent::Printing:
        format = m_plural ? _("%s are printing...") : _("%s is printing...");
        break;
    // Codes without a waiting or running text, such as the ends, give an empty string.
    default: return {};
    }
    return wxString::Format(format, m_title);
}

void MeasPrintFollower::OnMeasPrintStatus(const MeasPagePrintEvent& event)
{
    // Outside Follow() there is no progress dialog, and events are dropped.
    if (!m_progress)
        return;
    // If the job is printed while a problem is on display, closing this dialog lets the result
    // loop run on to ShowProgress(). That finds the pending wxID_OK, and the success message
    // follows.
    if (IsEnd(event.status) && m_status && m_status->IsModal())
        m_status->EndModal(wxID_OK); // the end of the job replaces what the operator was looking at
    switch (event.status)
    {
    case MeasPagePrintEvent::WaitingToProcess:
    case MeasPagePrintEvent::Processing:
    case MeasPagePrintEvent::WaitingToPrint:
    case MeasPagePrintEvent::Spooled:
    case MeasPagePrintEvent::Printing: m_progress->SetMessage(GetPrintStatusMsg(event.status)); break;
    case MeasPagePrintEvent::Printed: EndProgress(wxID_OK); break;
    case MeasPagePrintEvent::FailedAndCanceled:
        m_message = wxString::Format(_("There is a problem printing the %s."), m_title);
        m_detail = _("The print job has been canceled.");
        m_failure = true;
        EndProgress(ProblemResult);
        break;
    case MeasPagePrintEvent::Suspended:
    case MeasPagePrintEvent::Canceled:
        m_message = wxString::Format(_("The %s did not print. It may have been suspended or cancelled. Check the "
                                       "printing queue, the printed queue and the job log."),
                                     m_title);
        m_detail.clear();
        m_failure = true;
        // A suspended job would stay in the queue.
        if (event.status == MeasPagePrintEvent::Suspended)
            CancelJob();
        EndProgress(ProblemResult);
        break;
    case MeasPagePrintEvent::Problem:
        m_detail = event.text;
        // A problem event with an empty text means that the problem has cleared.
        m_heldUp = !m_detail.empty();
        if (m_heldUp)
        {
            m_failure = false;
            m_message = wxString::Format(_("There is a problem printing the %s."), m_title);
            EndProgress(ProblemResult);
            // If the status dialog is already up, the new text appears in it at once.
            if (m_status)
                m_status->SetMessage(m_message, m_detail, true);
        }
        else if (m_status && m_status->IsModal())
        {
            // Closing with wxID_OK sends the result loop back to the progress dialog.
            m_status->EndModal(wxID_OK);
        }
        break;
    default: break;
    }
}

void MeasPrintFollower::EndProgress(int result)
{
    // EndModal() is valid only while the dialog is modal, so otherwise the result waits for
    // ShowProgress(). A later result replaces one that is still waiting: a problem followed by a
    // finished print leaves wxID_OK.
    if (m_progress->IsModal() && !m_pendingEnd)
        m_progress->EndModal(result);
    else
        m_pendingEnd = result;
}

int MeasPrintFollower::ShowProgress()
{
    // An end that came while another dialog was shown ends the progress dialog as soon as it is up.
    if (m_pendingEnd)
    {
        m_progress->CallAfter([this] {
            // Runs once the modal loop handles its events. Taking the value out clears it, so that
            // the next end can close the dialog directly.
            if (m_pendingEnd && m_progress->IsModal())
                m_progress->EndModal(*std::exchange(m_pendingEnd, std::nullopt));
        });
    }
    return RunModal(*m_progress);
}

MeasPrintStatusDlg& MeasPrintFollower::StatusDialog()
{
    // One dialog serves the problems and the success message of a job; its style and text are set
    // again before each use.
    if (!m_status)
        m_status = std::make_unique<MeasPrintStatusDlg>(&m_parent, DialogId::Level1, m_message, _("Spot Colors"),
                                                        SingleOkStyle, false);
    return *m_status;
}

long MeasPrintFollower::MeasPrintProgressDlgResultCheck(long result)
{
    // Each round shows the problem and then the progress again, until the job ends, the operator
    // cancels or the answer is wxID_ABORT.
    while (result == ProblemResult)
    {
        MeasPrintStatusDlg& status = StatusDialog();
        if (m_failure)
            status.SetSpecialStyle(wxID_CANCEL);
        else
            status.SetStyle(ErrorCancelStyle);
        status.SetMessage(m_message, m_detail, true);
        // A problem that cleared before it could be shown needs no answer.
        const int answer = m_failure || m_heldUp ? RunModal(status) : wxID_OK;
        if (answer == wxID_ABORT)
            return wxID_ABORT;
        if (answer == wxID_CANCEL)
        {
            // A job that has ended is no longer there to cancel.
            if (!m_failure)
                CancelJob();
            return Cancelled;
        }
        result = ShowProgress();
    }
    // Here the operator has cancelled in the progress dialog itself.
    if (result == wxID_CANCEL)
    {
        CancelJob();
        return Cancelled;
    }
    if (result != wxID_OK)
        return result;
    // The progress dialog is only hidden, since later events still find it through m_progress
    // until Reset().
    m_progress->Hide();
    MeasPrintStatusDlg& status = StatusDialog();
    status.SetStyle(SuccessStyle);
    status.SetMessage(wxString::Format(m_plural ? _("%s are printed successfully.") : _("%s is printed successfully."),
                                       m_title),
                      wxString(), true);
    return RunModal(status);
}

void MeasPrintFollower::CancelJob()
{
    // A result other than 0 means that the cancel failed. The operator is told so unless the
    // server has gone, and the caller goes on as cancelled either way.
    if (m_manager && m_manager->PrintJobCancel() != 0 && !ServerHasGone())
        ShowError(&m_parent, _("The print job could not be canceled."), _("Spot Colors"));
}
