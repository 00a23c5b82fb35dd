#pragma once

#include <orvane/managers/ProfilesManager.h>

#include <functional>
#include <vector>

/// Puts one profile in the place of another on the server.
///
/// The server has no transaction that spans several calls, and a lost connection cannot take anything back.
/// So each setting goes to the successor in one call, which takes it from the old profile, and the old
/// profile is deleted last: wherever the steps end, everything has a holder. Unless DeleteOld() succeeds, the
/// end of the scope gives the old profile back what was moved.
class Replacement
{
public:
    /// Both are records of `manager`, of this kind.
    Replacement(ProfilesManager& manager, enumProfileType kind, stProfile& old, stProfile& successor);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Each step answers false when the server refuses.

    /// Moves the default state, the label, the calibration and the media types, or a device link's pair.
    [[nodiscard]] bool ModifySettings();
    /// Points the device links that use the old profile to its successor.
    [[nodiscard]] bool MoveDeviceLinks();
    [[nodiscard]] bool MoveLabel();
    /// What has not been moved goes with the old profile, but its colorants are not left without a default
    /// if the successor has the same.
    [[nodiscard]] bool DeleteOld();

private:
    bool MoveDefault();
    bool MovePair();
    bool CopyCalibration();
    bool MoveMediaTypes();
    /// Whether `status` is success; if so, `undo` is kept for the way back.
    bool Did(long status, std::function<void()> undo);

    ProfilesManager& m_manager;
    const enumProfileType m_kind;
    stProfile& m_old;
    stProfile& m_successor;
    std::vector<std::function<void()>> m_undo;
};

/// Gives a profile the description `wanted` wherever it has `temporary`.
[[nodiscard]] bool RenameTemporary(ProfilesManager& manager, enumProfileType kind, const stProfile& profile,
                                   const wxString& temporary, const wxString& wanted);

/// Whether the calibration of output profiles can be set on this server.
bool CanSetCalibration(const ProfilesManager& manager);

/// The display names of the profiles that a device link joins; empty on an unassigned side.
struct LinkPair
{
    wxString source;
    wxString output;

    bool operator==(const LinkPair&) const = default;
};

/// The kind of profile that a device link takes as its source.
enumProfileType SourceKindOf(const ProfilesManager& manager, const stProfile& link);
LinkPair PairOf(const ProfilesManager& manager, const stProfile& link);
