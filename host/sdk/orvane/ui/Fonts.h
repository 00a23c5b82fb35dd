/*
 * Declares font getters that return const references, so callers own nothing.
 */
#pragma once

#include <wx/font.h>

/// The application's fonts.
const wxFont& QelFont_Default();
const wxFont& QelFont_DefaultBold();
const wxFont& QelFont_TitleBold();
const wxFont& QelFont_SmallLight();
