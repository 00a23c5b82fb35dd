/*
 * Uploads the chosen fonts on a worker thread, file after file, and tells the view of it through
 * queued events. Entry() calls Upload() for each file, and its outcome decides whether the loop
 * goes on, ends with a refresh or ends at once because the server went. Upload() hands the file to
 * the manager and then polls until it is done. The worker touches no window itself: texts are made
 * in the constructor, and Post() marks each event with the upload's number.
 */
#include "UIPlugins/Resources/Fonts/FontsDownloadThread.h"

#include "UIPlugins/Resources/Fonts/CLWFNFontFile.h"
#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"

#include <orvane/framework/DataSource.h>

#include <wx/filename.h>

namespace
{

constexpr unsigned long PollPause = 150;
// Compared with the percentage cut to a whole number, so 99.9 still counts as unfinished.
constexpr float Complete = 100;

} // namespace

FontsDownloadThread::FontsDownloadThread(ZAZE_DataSource* dataSource, FontsView* view,
                                         CustomProgressDialog* progress, enumFontType kind,
                                         const wxArrayString& files)
    : ZAZE_SavvyThread("FontsDownloadThread"), m_dataSource(dataSource), m_view(view),
      m_cancelled(progress->GetCancelFlag()), m_upload(view->UploadNumber()), m_manager(view->GetManager()),
      m_kind(kind), m_files(files)
{
    for (size_t index = 0; index < files.size(); ++index)
    {
        m_adding.push_back(AddingMessage(files[index], index, files.size()));
        m_notAdded.push_back(wxString::Format(_("\"%s\" was not added."), wxFileName(files[index]).GetFullName()));
    }
}

bool FontsDownloadThread::IsConnected() const
{
    // The worker's own server, as the view's validity test judges it: connected and usable.
    return m_dataSource && (m_dataSource->getState() & DataSourceState::Connected) &&
           m_dataSource->getStatus() == 0;
}

// Clone() gives the event a string of its own, as a wxString's data should not be shared between
// threads. wxQueueEvent() takes ownership of the event.
void FontsDownloadThread::Post(const wxEventType& type, int value, const wxString& text)
{
    auto* event = new wxCommandEvent(type);
    event->SetInt(value);
    event->SetString(text.Clone());
    event->SetExtraLong(m_upload);
    wxQueueEvent(m_view, event);
}

// The manager is asked for a reason only when AddFont() answered 0; otherwise, or when it gives
// none, the text prepared for this file is used.
void FontsDownloadThread::PostNotAdded(size_t index, const AddFontHandle& handle, long answer)
{
    wxString problem = answer == 0 ? m_manager->GetAddFontProblem(handle) : wxString();
    if (problem.empty())
        problem = m_notAdded[index];
    Post(wxEVT_FONTNOTADDED, 0, problem);
}

wxThread::ExitCode FontsDownloadThread::Entry()
{
    int refresh = 0;
    for (size_t index = 0; index < m_files.size(); ++index)
    {
        const Outcome outcome = Upload(index);
        if (outcome == Outcome::Lost)
        {
            // Without the server there is nothing to reload, so only the dialog is closed.
            Post(wxEVT_CLOSEPROGRESSDLG, 0, {});
            return nullptr;
        }
        if (outcome == Outcome::Cancelled)
        {
            refresh = 1;
            break;
        }
        // A cancel that comes as a file finishes is seen here, before the next file starts.
        if (*m_cancelled)
            break;
    }
    // The close goes first, so the view can leave the progress dialog before it reloads the list.
    Post(wxEVT_CLOSEPROGRESSDLG, 0, {});
    Post(wxEVT_REFRESHPAGE, refresh, {});
    return nullptr;
}

FontsDownloadThread::Outcome FontsDownloadThread::Upload(size_t index)
{
    // Held for the whole upload of this file, pauses included, and let go between files.
    const std::lock_guard lock(m_view->UploadMutex());
    if (!IsConnected() || !m_manager)
        return Outcome::Lost;

    const wxString& path = m_files[index];
    const wxString& message = m_adding[index];
    AddFontHandle handle;
    std::optional<std::string> converted;
    if (wxFileName::FileExists(path))
        converted = CLWFNFontFile::ConvertToPFB(path.utf8_string());
    // Every file goes to the server, which reads it and says why it takes none that is missing or no font.
    const long answer =
        m_manager->AddFont(FormatForKind(m_kind), converted ? wxString::FromUTF8(*converted) : path, handle);
    // AddFont() may take long enough for the server to go, so the connection is tested again
    // before its result is used.
    if (!IsConnected())
        return Outcome::Lost;

    // Progress is asked for at once and then after each pause, so a small file ends without
    // waiting. Cancel is looked at before completion: a file that finishes in the same round still
    // counts as cancelled.
    for (;;)
    {
        if (!IsConnected())
            return Outcome::Lost;
        float percent = 0;
        int done = 0;
        (void)m_manager->GetAddFontProgress(handle, percent, done);
        m_percent = OverallPercent(percent, index, m_files.size());
        Post(wxEVT_UPDATEPROGRESSDLG, m_percent, message);
        if (*m_cancelled)
        {
            (void)m_manager->ReleaseAddFont(handle);
            return Outcome::Cancelled;
        }
        if (done || static_cast<int>(percent) >= Complete)
            break;
        if (WaitUntilTimeOutOrCreatorsRequest(PollPause) == StopRequested)
            return Outcome::Lost;
    }

    if (converted)
        wxRemoveFile(wxString::FromUTF8(*converted));
    if (!m_manager->HasAddedFont(handle))
        PostNotAdded(index, handle, answer);
    (void)m_manager->ReleaseAddFont(handle);
    Post(wxEVT_UPDATEPROGRESSDLG, m_percent, message);
    return Outcome::Next;
}
