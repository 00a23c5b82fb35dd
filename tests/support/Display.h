#pragma once

#include <wx/image.h>

namespace test
{

/// Starts this process's own X display and window manager, once, and points `DISPLAY` at it.
void StartDisplay();

/// Starts the toolkit on that display, once, with an event loop that Pump() drives.
void StartToolkit();
/// Ends the toolkit if it was started.
void StopToolkit();

/// What the whole display shows, other programs' windows too. Needs the toolkit.
wxImage CaptureScreen();

} // namespace test
