#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <optional>
#include <vector>

/// What the colour dialog asks of the page that opens it: conversions through the chosen output profile,
/// names, neighbours, printing and the kept tuning.
class ColorDialogServices
{
public:
    virtual ~ColorDialogServices() = default;

    /// The Lab of colorants as the output profile prints them; false without a profile.
    virtual bool GetNColorLABConvertedValue(const NClr& colorants, float* lab) = 0;
    /// The colorants of a Lab colour; false without a profile.
    virtual bool GetNColorFromLab(const float* lab, NClr& colorants) = 0;
    /// The screen colour of a Lab colour, for servers that print RGB.
    virtual wxColour GetLabOriginalColor(const float* lab) = 0;
    /// The screen colour of colorants, through the monitor's profile when `compensated`, else plain.
    virtual wxColour GetScreenColor(const NClr& colorants, bool compensated) = 0;

    /// Whether no colour of the listed group has exactly that name.
    virtual bool IsUniqueColorName(const wxString& name) const = 0;
    /// "Untitled 0", "Untitled 1"... made unique in the listed group.
    virtual wxString CreateNewColorName(const wxString& base) = 0;

    /// The 21 neighbours of the swatch's colour; `gradation` 1 (fine) to 7, `printStyle` 1 for brightness.
    virtual void GetPatchVariations(const stSwatch& swatch, long gradation, long printStyle,
                                    std::vector<int>& patches, std::vector<int>& second) = 0;

    virtual bool IsPressRGB() const = 0;
    virtual bool IsPrintSupported() const = 0;
    virtual wxString GetPrintDisplayValue() const = 0;
    /// Prints the swatch's variations; wxID_ABORT when the server has gone.
    virtual int PrintFromDialog(const stSwatch& swatch, long gradation, long printStyle) = 0;
    /// While the converted colour of a substitute colour is edited, the dialog's prints go under the
    /// substitute colour's name; none afterwards.
    virtual void SetSubstitutePrintName(const std::optional<wxString>&) {}
    /// Adds the swatch to the listed group at once; false when the server refused.
    virtual bool AddAnotherSpotColor(const stSwatch& swatch) = 0;

    // The tuning, kept from one dialog to the next

    virtual bool IsMonitorCompensation() const = 0;
    virtual bool IsBrightness() const = 0;
    virtual int GetFineCoarseStep() const = 0;
    virtual void SaveTuning(bool brightness, int step, bool monitorCompensation) = 0;
};

/// What an edit adds: the list's own name check and the revert of the edited colour.
struct ColorEditHooks
{
    /// Whether the name is free, the edited colour's own name included.
    std::function<bool(const wxString& name)> isUniqueWithOwnName;
    /// Reverts the colour on the server and gives its factory values; false when the server refused.
    std::function<bool(stSwatch& factory)> revertToFactory;
};
