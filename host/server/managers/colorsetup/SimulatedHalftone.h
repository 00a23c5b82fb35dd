/*
 * Serves the halftone settings of the colour setup from the copies that SimulatedSettings keeps.
 * The getters come in pairs, one for the current settings and one for the factory ones, and
 * address a value by its screen. SaveToServer() hands the staged document to Save(), which asks
 * Goes() about a mix of two operators' changes, and ResetSession() starts over through Load().
 */
#pragma once

#include "server/managers/colorsetup/SimulatedSettings.h"

#include <orvane/managers/HalfToneManager.h>

/// Over the document "halftone": {"screens": [{"angles": [4], "frequencies": [4], "dotShape", "link",
/// "function"}, ...3]}, with its factory values in "halftoneFactory". The limits are capabilities.
class SimulatedHalftone : public SimulatedSettings<HalfToneManager>
{
public:
    explicit SimulatedHalftone(HalvoServer& server);

    // Replaces the staged copy as well as the current one, so changes that were staged but not
    // saved are lost.
    void LoadCurrentSettings() override { ReadCurrent(); }
    // Renews the factory copy alone. What SaveToServer() would write stays as it was.
    void LoadDefaultSettings() override { ReadFactory(); }

    void GetCurrentColorantAngles(int screen, std::vector<int>& angles) const override;
    void GetDefaultColorantAngles(int screen, std::vector<int>& angles) const override;
    void GetCurrentColorantFreqs(int screen, std::vector<int>& frequencies) const override;
    void GetDefaultColorantFreqs(int screen, std::vector<int>& frequencies) const override;
    void GetCurrentDotShape(int screen, wxString& key) const override;
    void GetDefaultDotShape(int screen, wxString& key) const override;
    void GetCurrentLinkState(int screen, wxString& state) const override;
    void GetDefaultLinkState(int screen, wxString& state) const override;

    void GetColorantFreqRange(int colorant, int& minimum, int& maximum) const override;
    void GetAngleRange(int& minimum, int& maximum) const override;
    bool IsGA2HalfToneSupported() const override;

    void SetHTColFreqData(int screen, int colorant, int frequency) override;
    void SetHTColAngleData(int screen, int colorant, int angle) override;
    void SetDotShape(int screen, const wxString& key) override;
    void SetLinkState(int screen, const wxString& state) override;
    // After ChangedByAnotherOperator the staged changes are gone and the server's settings have
    // been read again; after Refused they are still staged.
    SaveAnswer SaveToServer() override { return Save(); }
    void ResetSession() override { Load(); }

    void GetPSFunctionForDotShape(int screen, const wxString& key, wxString& function) const override;
    int ValidateHalftoneSpotFunction(const wxString& function, unsigned char* thresholds) const override;
    void SetPSFunctionForDotShape(int screen, const wxString& function) override;

private:
    /// The frequencies of a linked screen are one operator's, all four.
    bool Goes(const Json::Value& merged, const Json::Value& staged, const Json::Value& stored) const override;
    void Load() override;
    void StageColorant(int screen, int colorant, const char* field, int value);
};
