#pragma once

#include "util/ManagerListener.h"

#include <orvane/managers/SpotColorsManager.h>

#include <memory>
#include <optional>

class MeasPrintProgressDlg;
class MeasPrintStatusDlg;

/// Follows a print by job properties on the server to its end: a progress dialog while the job waits and
/// prints, then a status dialog that tells how it ended, or what holds it up. The server reports on its own
/// thread; the reports reach this object on the interface thread.
class MeasPrintFollower
{
public:
    explicit MeasPrintFollower(wxWindow& parent);
    ~MeasPrintFollower();
    MeasPrintFollower(const MeasPrintFollower&) = delete;
    MeasPrintFollower& operator=(const MeasPrintFollower&) = delete;

    /// Before the print call: starts hearing `manager`'s reports. The call is then given
    /// MeasPageEvtCallback and Context().
    void Attach(SpotColorsManager& manager);
    static void MeasPageEvtCallback(void* context, MeasPagePrintEvent event);
    void* Context() { return &m_listener; }
    /// Stops hearing, as after a refused print call.
    void Detach();

    /// After the server took the job: shows how it gets on until it ends. `title` names the print in the texts,
    /// as one thing or, with `plural`, as many. The answer of the last dialog; -1 when the operator cancelled
    /// the job; wxID_ABORT when the server has gone.
    long Follow(const wxString& title, bool plural);

    /// The progress text of a report's status; empty for the others.
    wxString GetPrintStatusMsg(int code) const;

    // While Follow() runs
    MeasPrintProgressDlg* GetProgressDialog() const { return m_progress.get(); }
    MeasPrintStatusDlg* GetStatusDialog() const { return m_status.get(); }

private:
    static constexpr long Cancelled = -1;

    void OnMeasPrintStatus(const MeasPagePrintEvent& event);
    /// Ends the progress dialog, or has it end at once when it is shown next.
    void EndProgress(int result);
    int ShowProgress();
    /// After the progress dialog: what the operator is told, until the job ends or is given up.
    long MeasPrintProgressDlgResultCheck(long result);
    MeasPrintStatusDlg& StatusDialog();
    void CancelJob();
    void Reset();

    wxWindow& m_parent;
    SpotColorsManager* m_manager = nullptr;
    ManagerListener<MeasPagePrintEvent> m_listener;
    std::unique_ptr<MeasPrintProgressDlg> m_progress;
    std::unique_ptr<MeasPrintStatusDlg> m_status;
    std::optional<int> m_pendingEnd; ///< an end reported while the progress dialog was not shown
    wxString m_title;
    bool m_plural = false;
    wxString m_message;
    wxString m_detail;
    bool m_failure = false;      ///< the job has ended without printing
    bool m_heldUp = false;       ///< the printer reports a problem that has not cleared yet
};
