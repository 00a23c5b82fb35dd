#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>

#include <cstdint>
#include <vector>

/// A server's three user-defined halftone screens: for each, an angle and a frequency per colorant
/// (1 Cyan, 2 Magenta, 3 Yellow, 4 Black), a dot shape and whether its frequencies are linked. Screens are
/// numbered 1 to 3. The setters stage values, which SaveToServer() writes. For the interface thread.
class HalfToneManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Halftone;
    /// What the events callback's data points to (an int32_t) when the screens have changed on the server.
    static constexpr int32_t ScreensChanged = 3;
    /// The side of the threshold tile that ValidateHalftoneSpotFunction() fills.
    static constexpr int TileSide = 400;

    /// Drops what was staged and reads the server's values again.
    virtual void LoadCurrentSettings() = 0;
    /// Has the default getters give the factory values.
    virtual void LoadDefaultSettings() = 0;

    virtual void GetCurrentColorantAngles(int screen, std::vector<int>& angles) const = 0;
    virtual void GetDefaultColorantAngles(int screen, std::vector<int>& angles) const = 0;
    virtual void GetCurrentColorantFreqs(int screen, std::vector<int>& frequencies) const = 0;
    virtual void GetDefaultColorantFreqs(int screen, std::vector<int>& frequencies) const = 0;
    /// "LINE", "ELLIPSE", "ROUND", "SQUARE" or "CUSTOM".
    virtual void GetCurrentDotShape(int screen, wxString& key) const = 0;
    virtual void GetDefaultDotShape(int screen, wxString& key) const = 0;
    /// "YES" when the screen's frequencies are linked.
    virtual void GetCurrentLinkState(int screen, wxString& state) const = 0;
    virtual void GetDefaultLinkState(int screen, wxString& state) const = 0;

    /// Inclusive limits.
    virtual void GetColorantFreqRange(int colorant, int& minimum, int& maximum) const = 0;
    virtual void GetAngleRange(int& minimum, int& maximum) const = 0;
    /// False when one frequency, that of Cyan, serves all four colorants.
    virtual bool IsGA2HalfToneSupported() const = 0;

    virtual void SetHTColFreqData(int screen, int colorant, int frequency) = 0;
    virtual void SetHTColAngleData(int screen, int colorant, int angle) = 0;
    virtual void SetDotShape(int screen, const wxString& key) = 0;
    virtual void SetLinkState(int screen, const wxString& state) = 0;
    /// Writes what is staged that differs from what was read, over what the server holds now: another
    /// operator's change of the other values stays.
    [[nodiscard]] virtual SaveAnswer SaveToServer() = 0;
    /// Forgets what was read, and reads the server's values again.
    virtual void ResetSession() = 0;

    /// The spot function of a shape: a template, or for "CUSTOM" the screen's own function.
    virtual void GetPSFunctionForDotShape(int screen, const wxString& key, wxString& function) const = 0;
    /// 0 when `function` is a spot function, with `thresholds` (TileSide x TileSide, row after row) filled;
    /// otherwise the number of the PostScript error.
    virtual int ValidateHalftoneSpotFunction(const wxString& function, unsigned char* thresholds) const = 0;
    /// Stages the screen's own function.
    virtual void SetPSFunctionForDotShape(int screen, const wxString& function) = 0;
};
