#pragma once

#include "controls/CustomProgressDialog.h"
#include "util/ZAZE_SavvyThread.h"

#include <orvane/managers/FontsManager.h>

#include <wx/arrstr.h>

class FontsView;
class ZAZE_DataSource;

/// Hands files to the fonts manager one at a time and reports each one's progress to the Fonts view, which
/// waits in the progress dialog meanwhile. It stops on the operator's cancel and when the server goes.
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
    void Post(const wxEventType& type, int value, const wxString& text, bool withDialog);

    ZAZE_DataSource* const m_dataSource;
    FontsView* const m_view;
    CustomProgressDialog* const m_progress; ///< only for the view, which owns it; never touched here
    const CustomProgressDialog::CancelFlag m_cancelled;
    FontsManager* const m_manager;
    const enumFontType m_kind;
    const wxArrayString m_files;
    int m_percent = 0;
};
