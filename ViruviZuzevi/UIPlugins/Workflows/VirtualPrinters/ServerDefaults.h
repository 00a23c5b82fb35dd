#pragma once

// Editing the server's default job settings, which every new virtual printer starts from.

#include <wx/string.h>

class JobPresetsManager;
class Session;
class VirtualPrinterManager;
class wxWindow;

/// Has the job-properties window edit the server's defaults and writes them back. True when the window
/// ended with OK or Cancel; false when it could not be opened, or the server went meanwhile. `colorTab`
/// opens the window on its colour tab; `sizeWindow`, when given, is shrunk out of the way. When another operator
/// changed the same settings meanwhile, nothing is saved, the operator is told, and the window opens again on
/// the server's settings.
bool DefineJobDefaults(wxWindow* sizeWindow, wxWindow* parent, VirtualPrinterManager* manager,
                       JobPresetsManager* jobPresetsManager, Session* session, long colorTab, bool useCopy);

/// The window in its own defaults form, with the document `jobDataXml` (none when empty). True when the
/// operator confirmed it.
bool LaunchJPServerDefaults(Session* session, const wxString& jobDataXml, long colorTab);
bool LaunchServerDefaults(wxWindow* window, Session* session, long colorTab);
/// The same with the server's defaults, which are then written back with the default queues reset; false
/// also when the server refused them.
bool LaunchServerDefaultsAndResetDefaultQueues(wxWindow* window, Session* session, VirtualPrinterManager* manager);
