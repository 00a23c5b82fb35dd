#pragma once

#include <orvane/managers/Profile.h>

class wxWindow;

/// The entry points of the colour-profiling suite's library, by the names that AppsUtils::GetKVRSSymbol()
/// takes. `server` is the server's name. The suite is a product of its own: nothing links against it.
namespace ProfilingSuite
{

using LaunchPrinterProfile = void(const wxString& server, const wxString& address);
using LaunchDeviceLinker = void(const wxString& server, const wxString& address);
using LaunchPralt = void(const wxString& server, const wxString& address);
using LaunchProfileInfoView = void(const wxString& path);
using LaunchProfileEditor = void(const wxString& server, const wxString& address, const stProfile& profile);
using LaunchProfileInspector = void(const wxString& server, const wxString& address,
                                    const stProfile& profile);
/// Each profile is given by its id, or by the path of its file.
using LaunchCompareProfileInspector = void(const wxString& server, const wxString& address,
                                           const wxString& first, const wxString& second);
/// Opens the optimizer on spot colours of a group; `rows` lists their rows in the group, each followed by ";",
/// as "2;5;". The optimizer changes them on the server itself.
using LaunchEditOptimizer = void(const wxString& serverKey, const wxString& outputProfileId,
                                 const wxString& group, const wxString& rows);
/// Makes a child of `parent` that recommends the suite with this text.
using GetKVRSAwarenessButton = void(wxWindow** made, wxWindow* parent, const wxString& text);

} // namespace ProfilingSuite
