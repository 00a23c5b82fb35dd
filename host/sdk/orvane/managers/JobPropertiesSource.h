#pragma once

// What the job-properties window reads of a server, and the one change that it makes itself. The host's
// servers offer it; the window asks for the one behind the data source that its request names.

#include <orvane/managers/ChangeConflict.h>
#include <orvane/managers/JobDataDocument.h>
#include <orvane/managers/JobPresetsManager.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ZAZE_DataSource;

/// A job property as the server offers it, at its factory default.
struct OfferedJobProperty
{
    JobDataDocument::Section section = JobDataDocument::Section::Job;
    wxString key;
    wxString label;
    wxString factoryDefault;
    /// Values with their display texts, in the server's order; none: any text will do.
    std::vector<std::pair<wxString, wxString>> choices;
};

/// One server, as the job-properties window sees it. Each call reads the server as it is then.
class JobPropertiesSource
{
public:
    virtual ~JobPropertiesSource() = default;

    /// In the server's order.
    virtual std::vector<OfferedJobProperty> OfferedProperties() const = 0;
    /// The names by which the operator knows the server's output profiles.
    virtual std::vector<wxString> OutputProfiles() const = 0;
    /// The output profiles that the colour setup offers, by their descriptions.
    virtual std::vector<wxString> ColorSetupOutputProfiles() const = 0;
    virtual std::vector<JobPreset> Presets() const = 0;
    /// The server's default job settings.
    virtual VirtualPrinterData Defaults() const = 0;
    /// Makes what `document` changed of `read`, the defaults' job and imposition settings and locks as the
    /// window was given them, in the server's defaults as they are now: another operator's change of the other
    /// settings stays. 0 when stored; ChangedByAnotherOperator, with nothing changed, when the other changed one
    /// of the same settings to something else meanwhile; another value, with nothing changed, when the server
    /// refused.
    [[nodiscard]] virtual long StoreDefaults(const JobDataDocument& read, const JobDataDocument& document) = 0;

    /// Null for a data source that is none of the host's servers, and while the host serves none.
    static std::unique_ptr<JobPropertiesSource> Of(const ZAZE_DataSource* source);

    /// How the host finds the source of one of its data sources; it sets one while it serves them.
    using Finder = std::function<std::unique_ptr<JobPropertiesSource>(const ZAZE_DataSource& source)>;
    static void SetFinder(Finder finder);
};
