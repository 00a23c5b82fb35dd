#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <optional>
#include <vector>

class ZAZE_DataSource;
class wxWindow;

/// The job properties that a spot-colour page converts and prints with: the server's defaults at first, then
/// what the operator chose in the job-properties window.
class SpotJobProperties
{
public:
    using Texts = std::vector<wxString>;

    /// What a visit to the job-properties window gave.
    struct HandOff
    {
        bool taken = false; ///< the operator confirmed new properties
        /// The output profile they choose, when it is offered and not the one in use: its place in `offered`.
        std::optional<size_t> newOutputProfile;
    };

    /// The server's defaults, for a page that has just been filled.
    void Fill(const SpotColorsManager& manager);
    /// Everything forgotten, for the next visit of the page.
    void Clear();

    JobPropertyTable& Table() { return m_table; }
    const JobPropertyTable& Table() const { return m_table; }
    /// The output profile's name, as the operator reads it.
    wxString OutputProfile() const;
    void UseOutputProfile(const wxString& name) { m_table["ZqOutProfile"] = {name, name}; }

    /// Opens the job-properties window over `parent` with the properties returned last. `offered` are the
    /// names of the output profiles that the page offers, `current` the one in use.
    HandOff LaunchJobProperties(wxWindow* parent, ZAZE_DataSource& source, const SpotColorsManager& manager,
                                const wxArrayString& offered, const wxString& current);

private:
    /// Keeps the answer's settings that the page uses; the others stay in the lists only.
    void TakeBack();
    std::optional<size_t> ChooseOutputProfile(const SpotColorsManager& manager, const wxArrayString& offered,
                                              const wxString& current, const KeyValue& before);

    JobPropertyTable m_table;
    Texts m_keys;   ///< what the window returned last, in its order
    Texts m_values; ///< the value of each of m_keys
};
