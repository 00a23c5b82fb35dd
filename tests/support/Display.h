#pragma once

#include <wx/image.h>

namespace test
{

/// Starts this process's own X display and window manager, once, and points `DISPLAY` at it.
void StartDisplay();
/// Before the display starts: the toolkit draws at twice the scale, on a screen of 1600 x 1000 pixels.
void UseDoubleScale();

/// Starts the toolkit on that display, once, with an event loop that Pump() drives.
void StartToolkit();
/// Ends the toolkit if it was started.
void StopToolkit();

/// What the whole display shows, other programs' windows too. Needs the toolkit.
wxImage CaptureScreen();

} // namespace test
