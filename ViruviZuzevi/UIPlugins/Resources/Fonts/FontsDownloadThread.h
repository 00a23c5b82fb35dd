#pragma once

#include "controls/CustomProgressDialog.h"
#include "util/ZAZE_SavvyThread.h"

#include <orvane/managers/FontsManager.h>

#include <wx/arrstr.h>

#include <vector>

class FontsView;
class ZAZE_DataSource;

/// Hands files to the fonts manager one at a time and reports each one's progress, and each file that was not
/// added, to the Fonts view, which waits in the progress dialog meanwhile. It stops on the operator's cancel and
/// when the server goes. Its events carry values and the number of the upload, never the dialog: a late event
/// finds the view's own dialog of that upload, or none.
class FontsDownloadThread : public ZAZE_SavvyThread
{
public:
    FontsDownloadThread(ZAZE_DataSource* dataSource, FontsView* view, CustomProgressDialog* progress,
                        enumFontType kind, const wxArrayString& files);

    wxThread::ExitCode Entry() override;

private:
    enum class Outcome
    {
        Next,
        Cancelled,
        Lost
    };

    Outcome Upload(size_t index);
    bool IsConnected() const;
    void Post(const wxEventType& type, int value, const wxString& text);
    /// Tells the view that the file was not added, and why.
    void PostNotAdded(size_t index, const AddFontHandle& handle, long answer);

    ZAZE_DataSource* const m_dataSource;
    FontsView* const m_view;
    const CustomProgressDialog::CancelFlag m_cancelled;
    const long m_upload; ///< the view's number for this upload, sent with every event
    FontsManager* const m_manager;
    const enumFontType m_kind;
    const wxArrayString m_files;
    /// The texts of each file's progress and failure, translated on the interface thread as the upload starts.
    std::vector<wxString> m_adding, m_notAdded;
    int m_percent = 0;
};
