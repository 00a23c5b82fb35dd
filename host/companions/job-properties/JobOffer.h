#pragma once

// What the server offers the job-properties window: its job properties with their factory defaults and
// texts, its presets and its output profiles.

#include <orvane/managers/JobDataDocument.h>
#include <orvane/managers/JobPresetsManager.h>

#include <vector>

class ZAZE_DataSource;

/// Where a property is edited.
enum class JobTab
{
    Job,
    Color,
    Imposition
};

struct JobRow
{
    JobDataDocument::Property property; ///< with the value that the document holds, else the factory default
    wxString label;
    wxString factoryDefault;
    /// Values with their display texts; none: any text will do.
    std::vector<std::pair<wxString, wxString>> choices;
    JobTab tab = JobTab::Job;
};

struct JobOffer
{
    std::vector<JobRow> rows; ///< what the server offers, at its factory defaults
    std::vector<JobPreset> presets;
    VirtualPrinterData::Settings outputProfiles; ///< the server's default output profile of each colour space
    std::vector<wxString> outputProfileChoices;
};

/// Nothing of a data source that is none of the host's servers.
JobOffer OfferOf(const ZAZE_DataSource* source);

/// Settings that describe the queue or the printer rather than the job, which the window leaves alone.
bool IsHiddenKey(const wxString& key);

/// The offered rows with the document's values, then the document's other keys that may be edited.
std::vector<JobRow> RowsOf(const JobDataDocument& document, const JobOffer& offer);
