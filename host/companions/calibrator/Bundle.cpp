// The calibrator as a bundle, which the device center loads for one operation at a time.

#include "CalibratorDialogs.h"

#include "server/Calibration.h"

#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/ICalibrator.h>

namespace
{

class Calibrator final : public ICalibrator
{
public:
    Calibrator(wxWindow* parent, IFeatureManager& manager, HalvoServer& server)
        : m_parent(parent), m_manager(manager), m_link{server.Name(), [&server](const Json::Value& request) {
                                                           return AnswerCalibrator(server, request);
                                                       }}
    {
    }

    void NewCalibrate() override { NewCalibrateJob({}); }
    void NewCalibrateJob(const wxString& jobId) override
    {
        Run(CalibrateDialog(m_parent, _("Calibrate"), m_link, jobId));
    }
    void CalibPreferences() override { Run(CalibratorPreferencesDialog(m_parent, m_link)); }
    void CalibManagement() override { Run(CalibrationManagementDialog(m_parent, m_link)); }

private:
    void Run(wxDialog&& dialog)
    {
        m_manager.BeginWork([&dialog](unsigned char) {
            if (dialog.IsModal())
                dialog.EndModal(wxID_ABORT);
        });
        dialog.ShowModal();
        m_manager.EndWork();
    }

    wxWindow* const m_parent;
    IFeatureManager& m_manager;
    const CalibratorLink m_link;
};

} // namespace

extern "C" CalibratorBundle::Get GetICalibrator;
extern "C" CalibratorBundle::Release ReleaseICalibrator;

void GetICalibrator(wxWindow* owner, IFeatureManager* manager, ICalibrator** calibrator, wxString* error)
{
    const auto* feature = dynamic_cast<CalibratorManager*>(manager);
    HalvoServer* server = feature ? HalvoServer::Of(feature->GetAPFDataSource()) : nullptr;
    if (!server || !server->Features().IsCalibrateUserLevelSupported())
        return;

    *calibrator = new Calibrator(wxGetTopLevelParent(owner), *manager, *server);
    if (server->Has("CalibratorInUse"))
        *error = _("Another user is calibrating this server. The calibration that is saved last will hold.");
}

void ReleaseICalibrator(ICalibrator** calibrator)
{
    delete static_cast<Calibrator*>(std::exchange(*calibrator, nullptr));
}
