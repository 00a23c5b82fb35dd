#pragma once

#include "server/Features.h"

#include <json/value.h>

/// A job that reaches the server from a workstation, for the log.
struct PrintedJob
{
    wxString title;
    wxString user = "operator";
    int pages = 1;
    int copies = 1;
    int colorPages = 0;
    wxString mediaSize = "A4";
    wxString mediaType = "Plain";
    wxString inputSlot = "Tray 1";
    long long bytes = 0; ///< 0: as many as the pages make
    long long printedAt = 0; ///< seconds since 1970; 0: now
};

/// The log entry of a job that printed.
Json::Value EntryOfPrintedJob(const PrintedJob& job);

/// Has the server print the job, as a workstation's job prints: it is logged at once and needs no connection.
bool PrintJobFromWorkstation(HalvoServer& server, const PrintedJob& job);

/// Gives a new store a log of some weeks.
void AddSampleJobLog(Store& store);

/// What the Simulator menu offers for the log.
void AddJobLogActions(std::vector<SimulatorAction>& actions);
