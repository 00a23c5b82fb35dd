#pragma once

#include <wx/string.h>

#include <optional>

class Session;

/// Leaves the password, encrypted, where only this user can reach it. Gives the file's path; nothing when
/// it cannot be written.
std::optional<wxString> CreateEncryptedPasswordFile(const wxString& password);

/// Runs the calibrator application for the session's server until it ends; false when it cannot be started.
/// Events are handled meanwhile, so any window may be gone afterwards.
bool LaunchCalibrator3(const Session& session);
