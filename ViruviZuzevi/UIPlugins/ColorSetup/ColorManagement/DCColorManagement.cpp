/*
 * Passes the colour front end's calls on to the session's preset manager, and keeps a copy of the
 * settings as the front end last read them. That copy, m_read, is the baseline of a save: reading
 * the current settings fills it, saving compares against it, and each save replaces it with what
 * the server then holds. Without a manager the data calls answer 0 and leave their arguments
 * alone, while the profile lists answer NoManager.
 */
#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagement.h"

#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementView.h"
#include "util/Modal.h"

#include <orvane/framework/DataSource.h>
#include <orvane/framework/Session.h>

namespace
{

/// The control that the front end's dialogs open on.
constexpr auto FirstFocusedControl = static_cast<COLORCONTROLKEYS>(19);
/// What the manager's list calls answer when there is no manager.
constexpr long NoManager = -1;

wxString Caption()
{
    return _("Color Management");
}

} // namespace

DCColorManagement::DCColorManagement(Session* session)
    : m_manager(session ? session->Get<ColorSetupPresetManager>() : nullptr)
{
}

long DCColorManagement::GetServerDefaultsData(ColorPresetData* data)
{
    // The defaults do not touch m_read: they are not the settings in use, and as a baseline they
    // would make untouched settings look changed.
    if (m_manager && data)
        m_manager->GetColorPresetData(data, true);
    return 0;
}

long DCColorManagement::GetCurrentColorPresetData(ColorPresetData* data)
{
    if (m_manager && data)
    {
        m_manager->GetColorPresetData(data, false);
        m_read = *data;
    }
    return 0;
}

// The answer 0 also covers a missing manager or null data, where nothing is saved; other values
// are the manager's own status.
long DCColorManagement::UpdateColorPresetData(const ColorPresetData* data, bool)
{
    if (!m_manager || !data)
        return 0;
    if (!m_read)
    {
        // Settings that the front end made without reading them first change what differs from the server's.
        m_read.emplace();
        m_manager->GetColorPresetData(&*m_read, false);
    }
    // Both versions are handed over so that the front end's own changes can be told apart. If it
    // read A=1, B=2 and now sends A=1, B=3, only B counts as changed, and a new A set by another
    // operator is not overwritten.
    const long status = m_manager->SaveColorPresetData(&*m_read, data);
    // From now on the front end works from what the server holds, whether the save was taken or not.
    m_read.emplace();
    // Without this fresh read, the next save would be compared with the outdated baseline, and
    // changes already saved would count as new ones.
    m_manager->GetColorPresetData(&*m_read, false);
    if (status == ChangedByAnotherOperator)
        ShowError(m_view, _("The color settings were changed by another operator after you opened them, in a "
                            "setting that you changed too. Your changes were not saved: the settings now show "
                            "the values on the server."),
                  Caption());
    else if (status != 0)
        ShowError(m_view, _("The color settings could not be saved."), Caption());
    return status;
}

long DCColorManagement::GetColorContainer(ColorContainer* container)
{
    if (m_manager && container)
        m_manager->GetColorContainer(container);
    return 0;
}

long DCColorManagement::GetCalibrationInfo(const wxString& profile, wxString& name, wxString& time)
{
    if (m_manager)
        m_manager->GetCalibrationNameTimeFromProfileDesc(profile, name, time);
    return 0;
}

long DCColorManagement::GetCalibrationInfoEx(const wxString& profile, wxArrayString& names, wxArrayString& times,
                                             std::vector<long>&)
{
    wxString name;
    wxString time;
    if (!m_manager)
        return 0;
    m_manager->GetCalibrationNameTimeFromProfileDesc(profile, name, time);
    // One entry goes into each list even when the manager found nothing, so the two lists grow
    // together. They are appended to, not cleared, and the vector of numbers stays as it was.
    names.push_back(name);
    times.push_back(time);
    return 0;
}

COLORCONTROLKEYS DCColorManagement::GetControlKeyToFoucusOnWhenOpenDialog()
{
    return FirstFocusedControl;
}

bool DCColorManagement::IsHSIJServer()
{
    // The manager may exist without a data source, so both are checked; either one missing answers
    // false.
    const ZAZE_DataSource* source = m_manager ? m_manager->GetAPFDataSource() : nullptr;
    return source && source->HasCapability(Capability::HighSpeedInkjet);
}

bool DCColorManagement::CanEdit()
{
    return m_manager && m_manager->CanEdit();
}

bool DCColorManagement::SetEventsCallBack(FeatureManagerAbstract::EventsCallback callback, void* context)
{
    if (!m_manager)
        return false;
    // True means only that there was a manager to register with; nothing is read back from the
    // call.
    m_manager->SetEventsCallBack(callback, context, false);
    return true;
}

long DCColorManagement::GetRGBProfilesList(wxArrayString& names)
{
    return m_manager ? m_manager->GetRGBProfilesList(names) : NoManager;
}

long DCColorManagement::GetRGBProfilesKeyList(wxArrayString& keys)
{
    return m_manager ? m_manager->GetRGBProfilesKeyList(keys) : NoManager;
}

long DCColorManagement::GetCMYKProfilesList(wxArrayString& names)
{
    return m_manager ? m_manager->GetCMYKProfilesList(names) : NoManager;
}

long DCColorManagement::GetCMYKProfilesKeyList(wxArrayString& keys)
{
    return m_manager ? m_manager->GetCMYKProfilesKeyList(keys) : NoManager;
}

long DCColorManagement::GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles)
{
    return m_manager ? m_manager->GetOutputProfilesList(profiles) : NoManager;
}

long DCColorManagement::GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles)
{
    return m_manager ? m_manager->GetDLProfilesList(profiles) : NoManager;
}

bool DCColorManagement::IsKeyExists(COLORCONTROLKEYS key)
{
    return m_manager && m_manager->IsKeyExists(key);
}

void DCColorManagement::SwitchView(const wxString& page)
{
    // The view is attached later through SetDCColorManagementView, so a switch asked for before
    // that is dropped.
    if (m_view)
        m_view->SwitchView(page);
}
