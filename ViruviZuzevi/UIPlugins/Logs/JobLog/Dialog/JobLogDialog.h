#pragma once

#include <wx/dialog.h>

class JobLogView;
class Session;

/// The job log in a dialog of its own, outside the tabs: the same view, filled the same way, in a window
/// that keeps its size and place.
class JobLogDialog : public wxDialog
{
public:
    JobLogDialog(Session* session, wxWindow* parent, int id);

    /// Refills the view, then runs the dialog.
    int ShowModal() override;
    /// Keeps the view's layout and the window's size and place, and ends with `result`.
    void Close(int result);

    JobLogView& View() const { return *m_view; }

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    JobLogView* m_view;
};
