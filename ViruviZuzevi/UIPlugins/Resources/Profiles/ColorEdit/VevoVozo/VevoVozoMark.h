#pragma once

/// The comments of a data set that has VevoVozo's grey-balance points.
constexpr auto VevoVozoMark = "QEL_VEVOVOZO";
