#pragma once

// The workflow-automation product's window in which the operator picks a workflow of a server.

#include <wx/string.h>

#include <functional>
#include <vector>

struct RoutaWorkflow
{
    wxString id;
    wxString name;
};

namespace Routa
{

/// Where the workflows of the server at an address come from; the host sets it once.
using WorkflowSource = std::function<std::vector<RoutaWorkflow>(const wxString& serverAddress)>;
void SetWorkflowSource(WorkflowSource source);

/// A modal window with the server's workflows. True, with both texts set, when the operator chose one.
bool LaunchSubmitToRoutaUI(const wxString& serverAddress, const wxString& localeName, wxString& workflowId,
                           wxString& workflowName);

} // namespace Routa
