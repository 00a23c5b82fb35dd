#pragma once

#include <wx/window.h>

#include <functional>

class ICalibrator;
class Session;
class wxDynamicLibrary;

/// Hands calibration work to the calibrator bundle or, on older servers, to the legacy calibrator program.
/// The window itself stays hidden: it owns the bundle's windows and the message boxes.
class CalibratorView : public wxWindow
{
public:
    CalibratorView(wxWindow* parent, Session* session);

    /// An empty id means no job. The legacy calibrator ignores it.
    void OnCalibrate(const wxString& jobId);
    void OnCalibManagement();
    void OnCalibPreferences();

private:
    static constexpr long NeverLaunched = -100;

    void LaunchLegacyCalibrator();
    /// Loads the bundle for one operation. Where the server refuses what the operation reads, the operator is
    /// told that `notDone`, and why.
    void RunInBundle(const std::function<void(ICalibrator&)>& operation, const wxString& notDone);
    /// Null, after a message, when the bundle gives none.
    ICalibrator* GetICalibrator(wxDynamicLibrary& library);

    Session* const m_session;
    long m_legacyHandle = NeverLaunched;
};
