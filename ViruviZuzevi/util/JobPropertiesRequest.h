#pragma once

// The way to the job-properties window, which belongs to a sibling plug-in.

#include "util/JPXmlHelper.h"

#include <wx/dialog.h>

class ZAZE_DataSource;

/// What the window is opened for.
namespace JobPropertiesUI
{
constexpr auto VirtualPrinter = "VirtualPrinter";
constexpr auto ServerDefaults = "SetDefaults";
constexpr auto PrintJob = "ECS";
} // namespace JobPropertiesUI

struct JobPropertiesRequest
{
    wxWindow* parent = nullptr;
    wxString title;
    wxString uiType; ///< one of JobPropertiesUI
    bool selectColorTab = false;
    wxDialog* runningDialog = nullptr; ///< the caller's own, to be aborted if the server goes
};

/// The configuration with which the properties of a single print are edited.
JPConfiguration PrintJobConfiguration(const ZAZE_DataSource& source);

/// Shows the window with the document `xml`, which becomes the answer's, and returns when it has closed.
/// Gives wxID_OK or wxID_CANCEL. When the server has gone meanwhile, the application is closed and the result
/// is wxID_ABORT.
int OpenJobPropertiesUI(ZAZE_DataSource& source, const JobPropertiesRequest& request, wxString& xml);

/// The same with the document that `helper` writes. On wxID_OK the helper holds the answer, ready to be
/// merged, and `xml` its text; an answer that is empty or does not parse gives wxID_CANCEL.
int EditJobProperties(ZAZE_DataSource& source, const JobPropertiesRequest& request, JPXmlHelper& helper,
                      wxString& xml);
