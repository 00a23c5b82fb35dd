/*
 * Hosts a JobLogView in a resizable modal dialog. The constructor prepares the view, restores the
 * saved window state and routes both buttons and the window's close box to one path. That path
 * saves the columns and the window state before it ends the modal loop. The dialog is not
 * destroyed on closing, so ShowModal() can run again and refills the view each time.
 */
#include "UIPlugins/Logs/JobLog/Dialog/JobLogDialog.h"

#include "UIPlugins/Logs/JobLog/View/JobLogView.h"
#include "main/TabIds.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/FeatureManager.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

// SetWindowState() and SaveWindowState() must use the same key, or the saved size is not found
// again.
constexpr auto WindowStateKey = "JobLog";
constexpr int DefaultWidth = 800;
constexpr int DefaultHeight = 500;
constexpr int MinimumWidth = 400;
constexpr int MinimumHeight = 250;
constexpr int BottomSpace = 10;

} // namespace

JobLogDialog::JobLogDialog(Session* session, wxWindow* parent, int id)
    : wxDialog(parent, id, _("Job Log"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      m_view(new JobLogView(ViewState::Show, session, this, SubTab::JobLog))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, wxSizerFlags(1).Expand());
    sizer->AddSpacer(FromDIP(BottomSpace));

    m_view->Initialize();
    m_view->QueueInitializeManager();

    SetSizer(sizer);
    SetMinSize(FromDIP(wxSize(MinimumWidth, MinimumHeight)));
    AppsUtils::GetInstance()->SetWindowState(this, WindowStateKey, wxSize(DefaultWidth, DefaultHeight));
    // A size kept from a larger screen, or the default one at a large scale, is cut to this screen.
    KeepToScreen(*this);
    Layout();

    // These handlers do not skip the event, so wxDialog's own button handling does not end the
    // dialog before the layout is saved.
    Bind(wxEVT_BUTTON, &JobLogDialog::OnButton, this, wxID_OK);
    Bind(wxEVT_BUTTON, &JobLogDialog::OnButton, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &JobLogDialog::OnClose, this);
}

int JobLogDialog::ShowModal()
{
    m_view->Populate();
    return wxDialog::ShowModal();
}

// Hides wxWindow::Close(bool): on a JobLogDialog the argument is the modal result, not a force
// flag.
void JobLogDialog::Close(int result)
{
    const wxBusyCursor busy;
    m_view->SaveLogColumnInfo();
    AppsUtils::GetInstance()->SaveWindowState(this, WindowStateKey);
    // EndModal() may only be called while the modal loop runs.
    if (IsModal())
        EndModal(result);
}

void JobLogDialog::OnButton(wxCommandEvent&)
{
    Close(wxID_CANCEL);
}

void JobLogDialog::OnClose(wxCloseEvent&)
{
    Close(wxID_CANCEL);
}
