/*
 * Turns clicks on a report's tool bar into events for the parent window, which is left to do the
 * printing, deleting and exporting. Print, Clear and Details send a plain command at once. Export
 * first opens a menu for the scope, then a file dialog, and sends the chosen type, scope and path
 * in one event. Export and Clear skips the menu, and asks for the deletion only if the export was
 * not refused.
 */
#include "controls/ReportToolBar/ReportToolBar.h"

#include "util/Modal.h"

#include <orvane/framework/Session.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/utils.h>

wxDEFINE_EVENT(wxEVT_EXPORT_FILE_CLICKED, wxNotifyEvent);
wxDEFINE_EVENT(wxEVT_PRINT_LOGS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DELETE_LOGS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SHOW_LOGDETAILS, wxCommandEvent);

namespace
{

constexpr int MenuGap = 6; // between the button and its menu

} // namespace

ReportToolBar::ReportToolBar(wxWindow* parent, Session* session, wxWindowID id, const wxPoint& pos,
                             const wxSize& /*size*/)
    : DCToolBar(parent, id, pos), m_session(session)
{
    SetName("Job Log");

    m_exportButton = AddReportButton(ExportId, _("Export"), "Export", enumButtonType::Export);
    m_exportButton->SetAsDropDown();
    m_exportAndClearButton =
        AddReportButton(ExportAndClearId, _("Export and Clear"), "Export and Clear", enumButtonType::ExportAndClear);
    m_clearButton = AddReportButton(ClearId, _("Clear"), "Clear", enumButtonType::Delete);
    m_printButton = AddReportButton(PrintId, _("Print"), "Print", enumButtonType::Print);
    m_detailsButton = AddReportButton(DetailsId, _("job_log_Details"), "Details", enumButtonType::Details);
    m_detailsButton->ShowBorder(false, true);
    // Details starts disabled and stays so until UpdateButtons, UpdateDetailsButton or Enable
    // turns it on.
    m_detailsButton->Disable();
    GiveWayLast(m_exportAndClearButton);
    GiveWayLast(m_clearButton);

    Bind(wxEVT_MENU, &ReportToolBar::PrintLogs, this, PrintId);
    Bind(wxEVT_MENU, &ReportToolBar::ExportLog, this, ExportId);
    Bind(wxEVT_MENU, &ReportToolBar::OnExportandDelete, this, ExportAndClearId);
    Bind(wxEVT_MENU, &ReportToolBar::DeleteLog, this, ClearId);
    Bind(wxEVT_MENU, &ReportToolBar::ShowLogDetails, this, DetailsId);
    // Binds the whole range of ids from CurrentViewId to CompleteLogId, so both menu entries
    // arrive at the same handler.
    Bind(wxEVT_MENU, &ReportToolBar::OnExportMenuClicked, this, CurrentViewId, CompleteLogId);
}

DCToolButton* ReportToolBar::AddReportButton(int id, const wxString& label, const wxString& name,
                                             enumButtonType picture)
{
    auto* button = new DCToolButton(this, id);
    button->SetText(label, name, false, true);
    DCToolButton::SetToolButtonBitmap(button, picture);
    AddButton(button);
    return button;
}

void ReportToolBar::UpdateButtons(bool exportOn, bool exportAndClearOn, bool clearOn, bool printOn,
                                  bool detailsOn)
{
    m_exportAndClearButton->Enable(exportAndClearOn);
    m_printButton->Enable(printOn);
    m_clearButton->Enable(clearOn);
    m_exportButton->Enable(exportOn);
    m_detailsButton->Enable(detailsOn);
}

void ReportToolBar::UpdateDetailsButton(bool enable)
{
    m_detailsButton->Enable(enable);
}

bool ReportToolBar::Enable(bool enable)
{
    const bool changed = DCToolBar::Enable(enable);
    // Gives all five buttons the same state and so overwrites what was set for them one by one.
    // After enabling the bar, a caller that wants them to differ has to call UpdateButtons again.
    UpdateButtons(enable, enable, enable, enable, enable);
    return changed;
}

std::vector<ExportChoice> ReportToolBar::Choices() const
{
    const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
    const auto has = [&](const char* flag) { return source && source->HasCapability(flag); };
    // The mixed-media types are dropped only if the source has basic export or local printing and
    // lacks mixed-media export. Without a session or a data source every test is false, so all six
    // types are offered.
    const bool plain = (has(Capability::JobLogBasicExport) || has(Capability::LocalPrinting)) &&
                       !has(Capability::JobLogMixedMediaExport);
    return ExportChoices(!plain);
}

void ReportToolBar::Send(const wxEventType& type)
{
    wxCommandEvent event(type, 0);
    event.SetEventObject(this);
    // ProcessEvent runs the handlers before it returns, so the parent has dealt with the command
    // when Send ends.
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

void ReportToolBar::PrintLogs(wxCommandEvent&)
{
    Send(wxEVT_PRINT_LOGS);
}

void ReportToolBar::DeleteLog(wxCommandEvent&)
{
    Send(wxEVT_DELETE_LOGS);
}

void ReportToolBar::ShowLogDetails(wxCommandEvent&)
{
    Send(wxEVT_SHOW_LOGDETAILS);
}

void ReportToolBar::ExportLog(wxCommandEvent& event)
{
    // From the chevron's menu the command carries no button to hang the menu on.
    if (event.GetClientData() != m_exportButton)
        return;
    DCToolButton* button = m_exportButton;

    wxMenu menu;
    menu.Append(CurrentViewId, _("Current View..."));
    menu.Append(CompleteLogId, _("Complete Log..."));
    menu.Enable(CurrentViewId, m_currentViewOffered);
    button->ClearButtonState();
    RunPopupMenu(*button, menu, wxPoint(0, button->GetSize().y + FromDIP(MenuGap)));
}

void ReportToolBar::OnExportMenuClicked(wxCommandEvent& event)
{
    // The menu id itself is taken as the scope, so the ids of the two entries must equal the
    // values of ExportScope, 28 and 29.
    OnExportMenu(static_cast<ExportScope>(event.GetId()));
}

void ReportToolBar::OnExportandDelete(wxCommandEvent&)
{
    // The deletion is requested only after the export event has been handled. A cancelled dialog,
    // a path that is too long or a veto by the parent gives false, and the log is kept.
    if (OnExportMenu(ExportScope::CompleteLog))
        Send(wxEVT_DELETE_LOGS);
}

bool ReportToolBar::OnExportMenu(ExportScope scope)
{
    const std::vector<ExportChoice> choices = Choices();
    wxFileDialog dialog(this, _("Export"), wxGetHomeDir(), {}, ExportWildcard(choices),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Given to the constructor, the name would get the extension of the first filter.
    dialog.SetFilename(_("Job Log"));
    if (RunModal(dialog) != wxID_OK)
        return false;

    const int index = dialog.GetFilterIndex();
    // An index outside the list, such as a negative one when no filter is reported, falls back to
    // the first choice.
    const ExportChoice& choice = choices.at(index >= 0 && index < std::ssize(choices) ? index : 0);
    // The extension is settled before the length is tested, because adding one can lengthen the
    // path.
    const wxString path = WithExportExtension(dialog.GetPath(), choice);
    if (!IsExportPathAccepted(path))
    {
        ShowError(this, _("Invalid File Name"), wxTheApp->GetAppDisplayName());
        return false;
    }

    wxNotifyEvent request(wxEVT_EXPORT_FILE_CLICKED, GetId());
    request.SetEventObject(this);
    request.SetInt(static_cast<int>(choice.type));
    request.SetExtraLong(static_cast<long>(scope));
    request.SetString(path);
    GetParent()->GetEventHandler()->ProcessEvent(request);
    // A wxNotifyEvent starts out allowed, so the result is true unless a handler calls Veto. A
    // parent whose export fails must veto, or Export and Clear goes on to request the deletion.
    return request.IsAllowed();
}
