/*
 * Runs each calibration command in a calibrator bundle that is loaded for that command alone, or
 * starts the legacy program when the server lacks the new calibrator. RunInBundle is the shared
 * path: it loads the bundle, obtains a calibrator, runs the operation, tells the host that
 * calibration may have changed, then gives the calibrator back and unloads the bundle.
 */
#include "UIPlugins/ColorSetup/Calibrator/CalibratorView.h"

#include "main/HostRequests.h"
#include "util/DCData.h"
#include "util/Modal.h"
#include "util/Refusal.h"

#include <orvane/framework/Installation.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/ICalibrator.h>

#include <wx/app.h>
#include <wx/dynlib.h>
#include <wx/log.h>

namespace
{

bool LoadCalibLibrary(wxDynamicLibrary& library)
{
    const wxString path = wxString::FromUTF8(Installation::PluginDir() / CalibratorBundle::Path);
    const wxLogNull quiet;
    // wxDL_VERBATIM keeps wxWidgets from adding a platform suffix to the path. The wxLogNull above
    // silences its own load error, as GetICalibrator reports the failure.
    return library.IsLoaded() || library.Load(path, wxDL_DEFAULT | wxDL_VERBATIM);
}

/// Null when the bundle lacks it.
template <class Function>
Function* EntryPoint(const wxDynamicLibrary& library, const char* name)
{
    return reinterpret_cast<Function*>(library.RawGetSymbol(name));
}

void ReleaseICalibrator(const wxDynamicLibrary& library, ICalibrator** calibrator)
{
    if (auto* release = EntryPoint<CalibratorBundle::Release>(library, "ReleaseICalibrator"))
        release(calibrator);
}

/// Tells the host that the server's calibration may have changed.
void UpdateJobSummaryInfo(ZAZE_DataSource& source)
{
    ZAZE_ReqObj event = NewHostEvent(source);
    event.SetInputParam("dataSrc", &source);
    event.QueueEvent("JC_UpdateCalibInfo");
}

} // namespace

CalibratorView::CalibratorView(wxWindow* parent, Session* session) : m_session(session)
{
    // Hiding before Create makes the window come into being hidden, so it never flashes up.
    Hide();
    Create(parent, wxID_ANY);
}

void CalibratorView::OnCalibrate(const wxString& jobId)
{
    if (!m_session->GetServerFeatureList()->IsNewCalibrator())
        LaunchLegacyCalibrator();
    else if (jobId.empty())
        RunInBundle(&ICalibrator::NewCalibrate, _("The calibration could not be started."));
    else
        RunInBundle([&](ICalibrator& calibrator) { calibrator.NewCalibrateJob(jobId); },
                    _("The calibration of the job could not be started."));
}

void CalibratorView::OnCalibManagement()
{
    RunInBundle(&ICalibrator::CalibManagement, _("The calibration management could not be opened."));
}

void CalibratorView::OnCalibPreferences()
{
    RunInBundle(&ICalibrator::CalibPreferences, _("The calibration preferences could not be opened."));
}

void CalibratorView::LaunchLegacyCalibrator()
{
    // The program's own path is passed along, and m_legacyHandle outlives the call, so the next
    // launch is given whatever this one left in it.
    auto* manager = m_session->Get<CalibratorManager>();
    const wxFileName application(wxTheApp->argc > 0 ? wxTheApp->argv[0] : wxString());
    if (!manager || !manager->LaunchLegacyCalibrator(application, m_legacyHandle))
        ShowError(this, _("Error in launching Calibrator."), wxTheApp->GetAppDisplayName());
}

void CalibratorView::RunInBundle(const std::function<void(ICalibrator&)>& operation, const wxString& notDone)
{
    // This keeps the view alive when the server goes meanwhile.
    const ModalScope modal;
    // Locals are destroyed in reverse order: the release guard first, then this library, and the
    // modal scope last. Declaring the library after the guard would unload the code that the
    // release call needs.
    wxDynamicLibrary library;
    ICalibrator* calibrator = GetICalibrator(library);
    if (!calibrator)
        return;
    // The bundle's calibrator goes back to it before the bundle is unloaded, however the operation ends: the
    // server may refuse what it reads, as while another operator holds its file.
    struct Release
    {
        const wxDynamicLibrary& library;
        ICalibrator*& calibrator;
        ~Release() { ReleaseICalibrator(library, &calibrator); }
    } const release{library, calibrator};

    // Asked only now, because the server may have gone while the bundle was loading or showing a
    // message.
    if (!ServerHasGone())
        // The view is never shown: the box goes over the window that the operator works in.
        std::ignore = DoneUnlessRefused(nullptr, notDone, _("Calibrator"), [&] { operation(*calibrator); });
    // Checked afresh, since the operation may have run for long. The event is sent even after a
    // refused operation, as the refusal's result is ignored.
    if (DCData::Instance().IsValidDataSource())
        UpdateJobSummaryInfo(*DCData::Instance().GetDataSource());
}

// The library belongs to the caller because the calibrator's code lives in it: the pointer is
// usable only while that library stays loaded.
ICalibrator* CalibratorView::GetICalibrator(wxDynamicLibrary& library)
{
    ICalibrator* calibrator = nullptr;
    wxString error;
    if (LoadCalibLibrary(library))
    {
        if (auto* get = EntryPoint<CalibratorBundle::Get>(library, "GetICalibrator"))
            get(this, m_session->GetIFeatureManager(ManagerId::Calibrator), &calibrator, &error);
    }

    // A bundle that does not load, lacks the entry point or hands out nothing ends here, and the
    // fixed text replaces any error it wrote. An error that comes with a calibrator is shown, and
    // the calibrator is still returned.
    if (!calibrator)
        error = "Cannot Launch Calibrator";
    if (!error.empty())
        ShowError(this, error, _("Calibrator"));
    return calibrator;
}
