#include "UIPlugins/General/ToolsAndUtilities/VideoDiagnosis.h"

#include "main/FeatureHost.h"
#include "util/Modal.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/GeneralInfoManager.h>

#include <wx/translation.h>
#include <wx/utils.h>

void RunVideoDiagnosis(FeatureHost& host)
{
    auto* general = host.FeatureSession().Get<GeneralInfoManager>();
    if (!general)
        return;

    const bool passed = [general] {
        const wxBusyCursor busy;
        return general->RunDiagnostic();
    }();
    if (passed)
        ShowInfo(&host.DialogParent(), _("Video Diagnosis Passed."), _("Run Diagnostic"));
    else
        ShowWarning(&host.DialogParent(), _("Video Diagnosis Failed."), _("Run Diagnostic"));
}
