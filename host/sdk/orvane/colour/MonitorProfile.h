#pragma once

#include <filesystem>

/// The monitor profile of a user who has chosen none: an sRGB file in the user's data folder, written when
/// it is missing. Empty when it cannot be written.
std::filesystem::path DefaultMonitorProfile();
