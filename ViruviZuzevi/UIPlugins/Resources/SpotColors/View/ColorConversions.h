#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <orvane/colour/LmICC.h>

#include <memory>

/// Colours through the server's output profiles: the manager writes a profile into a temporary file, which
/// is kept for as long as the same profile is asked for, and Lab, colorants and screen colours convert
/// through it and the monitor profile of the preferences. Both stay open, with their transforms, while
/// their files are the same.
class ColorConversions
{
public:
    ColorConversions() = default;
    ~ColorConversions();
    ColorConversions(const ColorConversions&) = delete;
    ColorConversions& operator=(const ColorConversions&) = delete;

    /// The file of the output profile `id`, exported for that very id; empty when it cannot be had.
    wxString ExportedPath(SpotColorsManager& manager, const wxString& id);
    /// Deletes the file.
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

    wxString m_path;
    wxString m_exportedId;
    mutable OpenProfile m_output;
    mutable OpenProfile m_monitor;
};
