// The calibrator as a bundle, which the device center loads for one operation at a time. It reaches the
// server through the calibrator manager that the device center hands it.

#include "CalibratorDialogs.h"

#include <orvane/framework/DataSource.h>
#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/ICalibrator.h>

namespace
{

// Shows each operation as a modal dialog. The link's function holds the manager by reference, so
// the manager must outlive this object.
class Calibrator final : public ICalibrator
{
public:
    Calibrator(wxWindow* parent, CalibratorManager& manager, const wxString& serverName)
        : m_parent(parent), m_manager(manager), m_link{serverName, [&manager](const Json::Value& request) {
                                                           return manager.AnswerCalibrator(request);
                                                       }}
    {
    }

    void NewCalibrate() override { NewCalibrateJob({}); }
    void NewCalibrateJob(const wxString& jobId) override
    {
        // The temporary dialog lives until Run() has returned, so the reference that Run() hands
        // to the manager holds for the whole operation.
        Run(CalibrateDialog(m_parent, _("Calibrate"), m_link, jobId));
    }
    void CalibPreferences() override { Run(CalibratorPreferencesDialog(m_parent, m_link)); }
    void CalibManagement() override { Run(CalibrationManagementDialog(m_parent, m_link)); }

private:
    void Run(wxDialog&& dialog)
    {
        // Lets the manager end the dialog early. EndModal() is only valid while the dialog is
        // modal, and the call may come before ShowModal() or after it.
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
    auto* calibration = dynamic_cast<CalibratorManager*>(manager);
    // A null manager or one of another kind fails the cast; then neither *calibrator nor *error is
    // touched.
    const ZAZE_DataSource* source = calibration ? calibration->GetAPFDataSource() : nullptr;
    if (!source || !calibration->MayCalibrate())
        return;

    *calibrator = new Calibrator(wxGetTopLevelParent(owner), *calibration, source->getNamestr());
    // Only a warning: the calibrator has been handed over all the same.
    if (source->HasCapability("CalibratorInUse"))
        *error = _("Another user is calibrating this server. The calibration that is saved last will hold.");
}

void ReleaseICalibrator(ICalibrator** calibrator)
{
    // Clears the caller's pointer as well, so a second release deletes null, which does nothing.
    delete static_cast<Calibrator*>(std::exchange(*calibrator, nullptr));
}
