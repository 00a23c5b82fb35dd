#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <orvane/colour/LmICC.h>

#include <map>
#include <memory>

/// Colours through the server's output profiles: the manager writes each profile asked for into a temporary
/// file of its own, which is kept until `Forget` (the server's profiles changed, or the page was left), so
/// that switching back and forth between profiles exports and opens each only once. Lab, colorants and
/// screen colours convert through these files and the monitor profile of the preferences; each stays open,
/// with its transforms, for as long as its file is kept.
class ColorConversions
{
public:
    ColorConversions() = default;
    ~ColorConversions();
    ColorConversions(const ColorConversions&) = delete;
    ColorConversions& operator=(const ColorConversions&) = delete;

    /// The file of the output profile `id`, exported for that very id; empty when it cannot be had.
    wxString ExportedPath(SpotColorsManager& manager, const wxString& id);
    /// Deletes the files and closes the profiles.
    void Forget();

    /// False, with the outputs untouched, when the profile cannot be opened.
    bool LabToColorants(const wxString& path, const float* lab, NClr& colorants) const;
    bool ColorantsToLab(const wxString& path, const NClr& colorants, float* lab) const;
    static bool ColorantsToLab(const LmICCInstance* output, const NClr& colorants, float* lab);
    /// Through the output profile's paper white to the monitor; black when it cannot be converted.
    wxColour LabToScreen(const wxString& path, const float* lab) const;
    /// The colorants shown with monitor compensation.
    static wxColour ColorantsToScreen(const NClr& colorants, const LmICCInstance* monitor,
                                      const LmICCInstance* output);

private:
    using Instance = std::unique_ptr<LmICCInstance, LmICCRelease>;
    struct OpenProfile
    {
        wxString path;
        Instance instance;
    };
    /// The opened profile of `path`; null when it cannot be opened.
    static const LmICCInstance* Opened(OpenProfile& slot, const wxString& path);
    /// The opened output profile of `path`, one of the exported files.
    const LmICCInstance* OpenedOutput(const wxString& path) const;

    /// The exported file of each output profile id.
    std::map<wxString, wxString> m_exported;
    /// Numbers the files, so that a file is never written over while another profile's is in use.
    int m_nextFile = 0;
    mutable std::map<wxString, OpenProfile> m_outputs;
    mutable OpenProfile m_monitor;
};
