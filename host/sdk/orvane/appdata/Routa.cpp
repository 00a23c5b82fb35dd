#include <orvane/appdata/Routa.h>

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ButtonRow.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <mutex>

namespace
{

constexpr int Margin = 16;
constexpr int ListWidth = 320;
constexpr int ListHeight = 200;

std::mutex g_mutex;
Routa::WorkflowSource g_source;

std::vector<RoutaWorkflow> WorkflowsAt(const wxString& address)
{
    const std::lock_guard lock(g_mutex);
    return g_source ? g_source(address) : std::vector<RoutaWorkflow>();
}

} // namespace

void Routa::SetWorkflowSource(WorkflowSource source)
{
    const std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

bool Routa::LaunchSubmitToRoutaUI(const wxString& serverAddress, const wxString&, wxString& workflowId,
                                  wxString& workflowName)
{
    const std::vector<RoutaWorkflow> workflows = WorkflowsAt(serverAddress);
    wxDialog dialog(wxTheApp->GetTopWindow(), wxID_ANY, _("Routa Workflows"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "Routa");
    dialog.SetBackgroundColour(GetTheme("Dialog").background);
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition,
                               dialog.FromDIP(wxSize(ListWidth, ListHeight)));
    list->SetName("Workflows");
    for (const RoutaWorkflow& workflow : workflows)
        list->Append(workflow.name);
    if (!workflows.empty())
        list->SetSelection(0);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, _("Submit the printer's jobs to this workflow:")),
                wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, dialog.FromDIP(Margin)));
    column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, dialog.FromDIP(Margin)));
    column->Add(OkCancelRow(dialog), wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, dialog.FromDIP(Margin)));
    dialog.SetSizerAndFit(column);
    dialog.CentreOnParent();
    list->Bind(wxEVT_LISTBOX_DCLICK, [&dialog](wxCommandEvent&) { dialog.EndModal(wxID_OK); });

    if (dialog.ShowModal() != wxID_OK || list->GetSelection() == wxNOT_FOUND)
        return false;
    const RoutaWorkflow& chosen = workflows.at(static_cast<size_t>(list->GetSelection()));
    workflowId = chosen.id;
    workflowName = chosen.name;
    return true;
}
