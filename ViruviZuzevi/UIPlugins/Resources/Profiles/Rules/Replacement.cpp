/*
 * Hands the settings of one profile over to another through single server calls, each of which can
 * fail. The steps pass their status to Did(), which stores the matching undo action, and the
 * destructor runs the stored actions unless DeleteOld() has emptied the list. DeleteOld() has to
 * come last, since the other steps read from the old profile and their undo actions write to it.
 * The free functions below answer questions about calibration and device links, and rename a
 * profile that was given a temporary description.
 */
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"

#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"

#include <algorithm>
#include <tuple>

Replacement::Replacement(ProfilesManager& manager, enumProfileType kind, stProfile& old, stProfile& successor)
    : m_manager(manager), m_kind(kind), m_old(old), m_successor(successor)
{
}

Replacement::~Replacement()
{
    // The latest step is undone first, so each undo finds the settings as its own step left them.
    std::for_each(m_undo.rbegin(), m_undo.rend(), [](const auto& undo) { undo(); });
}

// A step that cannot be taken back leaves its setting with the successor, which holds it, so the answers of
// the undo steps change nothing that follows.

bool Replacement::ModifySettings()
{
    if (!MoveDefault())
        return false;
    if (m_kind == enumProfileType::DeviceLink)
        return MovePair();
    // The chain stops at the first refusal. The steps before it stay in the undo list and are
    // taken back by the destructor.
    return MoveLabel() && CopyCalibration() && MoveMediaTypes();
}

bool Replacement::MoveDeviceLinks()
{
    const wxArrayString links = m_manager.GetIndexDeviceLinkAssociated(m_kind, m_old.id);
    // Each link gets its own undo. If the second of three links is refused, the third is not tried
    // and only the first is pointed back. Without links the answer is true.
    return std::all_of(links.begin(), links.end(), [this](const wxString& link) {
        return Did(m_manager.UpdateDeviceLinkProfile(m_kind, link, m_successor.id),
                   [this, link] { std::ignore = m_manager.UpdateDeviceLinkProfile(m_kind, link, m_old.id); });
    });
}

bool Replacement::MoveLabel()
{
    const wxString label = m_old.labelInDriver;
    // Having nothing to move counts as success, so that ModifySettings() goes on to the next step.
    if (label.empty() || m_manager.IsTarvo3Server())
        return true;
    return Did(m_manager.UpdateLabelInDriver(m_kind, m_successor.id, label),
               [this, label] { std::ignore = m_manager.UpdateLabelInDriver(m_kind, m_old.id, label); });
}

bool Replacement::DeleteOld()
{
    // Asked here too, because a caller may delete without having called ModifySettings(). With
    // different colorants the default state is left alone.
    if (m_old.GetColorants() == m_successor.GetColorants() && !MoveDefault())
        return false;

    // The deletion frees the label and the media types. Cleared ahead of it, they could not be given back
    // after a lost connection.
    if (m_manager.DeleteProfile(m_kind, m_manager.GetProfileIndexFromID(m_kind, m_old.id)) != 0)
        return false;
    // The old profile is gone, so the destructor must no longer try to give anything back to it.
    m_undo.clear();
    return true;
}

bool Replacement::MoveDefault()
{
    if (!m_old.isDefault)
        return true;

    // Looked up before the change, because afterwards the successor itself would be the answer. It
    // is the default for the successor's colorants, which need not be the old profile when the two
    // differ in colorants.
    const stProfile* before =
        m_manager.GetProfileFromID(m_kind, m_manager.GetDefaultProfile(m_kind, m_successor.GetColorants()));
    return Did(m_manager.SetDefaultProfile(m_kind, &m_successor), [this, before] {
        if (before)
            std::ignore = m_manager.SetDefaultProfile(m_kind, before);
    });
}

bool Replacement::MovePair()
{
    const LinkPair pair = PairOf(m_manager, m_old);
    return Did(m_manager.UpdateDeviceLinkProfile(m_successor.id, pair.source, pair.output),
               [this] { std::ignore = m_manager.UpdateDeviceLinkProfile(m_successor.id, wxString(), wxString()); });
}

bool Replacement::CopyCalibration()
{
    if (m_kind != enumProfileType::Output || !CanSetCalibration(m_manager))
        return true;
    const wxArrayString names = m_manager.GetCalibration(m_old.id);
    // This step bypasses Did(), so it leaves nothing in the undo list.
    return names.empty() || m_manager.SetCalibration(m_successor.id, names) == 0;
}

bool Replacement::MoveMediaTypes()
{
    wxArrayString names;
    wxString text;
    // For other kinds, or on a server without multiple associations, the list stays empty and the
    // step ends as a success below.
    if (m_kind == enumProfileType::Output && m_manager.IsOutputMultiAssociated())
        m_manager.GetMultiAssociationForProfile(m_old.id, names, text);
    if (names.empty())
        return true;
    return Did(m_manager.UpdateMultiAssociation(m_successor.id, names),
               [this, names] { std::ignore = m_manager.UpdateMultiAssociation(m_old.id, names); });
}

bool Replacement::Did(long status, std::function<void()> undo)
{
    if (status == 0)
        m_undo.push_back(std::move(undo));
    return status == 0;
}

bool RenameTemporary(ProfilesManager& manager, enumProfileType kind, const stProfile& profile,
                     const wxString& temporary, const wxString& wanted)
{
    const long row = manager.GetProfileIndexFromID(kind, profile.id);
    // A version 4 profile with descriptions has one for each locale, and they are replaced
    // together in one call. Any other profile has a single name to change.
    if (!profile.IsVersion4() || profile.icc4Descriptions.empty())
        return manager.RenameProfile(kind, row, wanted) == 0;

    const DescriptionLists lists(Substituted(profile.icc4Descriptions, temporary, wanted));
    return manager.RenameProfile2(kind, row, lists.locales, lists.descriptions, profile.icc4Descriptions) == 0;
}

bool CanSetCalibration(const ProfilesManager& manager)
{
    // Calibration must be enabled in any case. A server with non-Halvo calibration must also
    // support the Kvrs one; for other servers that second question does not matter.
    return manager.IsCalibrationEnabled() &&
           (!manager.IsNonHalvoCalibration() || manager.IsKvrsCalibrationSupported());
}

enumProfileType SourceKindOf(const ProfilesManager& manager, const stProfile& link)
{
    return manager.IsRGBSourceColorSpaceForDeviceLink(link.id) ? enumProfileType::RGBSource
                                                               : enumProfileType::CMYKSource;
}

LinkPair PairOf(const ProfilesManager& manager, const stProfile& link)
{
    return {manager.GetProfileNameFromID(SourceKindOf(manager, link), link.deviceLinkSourceId),
            manager.GetProfileNameFromID(enumProfileType::Output, link.deviceLinkOutputId)};
}
