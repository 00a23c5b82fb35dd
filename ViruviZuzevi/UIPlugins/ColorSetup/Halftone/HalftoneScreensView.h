#pragma once

#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"
#include "UIPlugins/ColorSetup/SettingsPage.h"

#include <orvane/managers/HalfToneManager.h>

#include <wx/choice.h>
#include <wx/stattext.h>

#include <array>

class BoxGrid;
class CNBitmapButton;
class CNCustomPanel;
class CustomCNTextCtrl;
class wxFlexGridSizer;

/// The Halftone Simulation page: the server's three user-defined screens, each with an angle and a frequency
/// per colorant and one dot shape. A screen's lock keeps its four frequencies equal. Edits reach the server
/// with Apply.
class HalftoneScreensView : public ColorSetup::SettingsView<HalfToneManager>
{
public:
    HalftoneScreensView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    void CreateDefaultView() override {}

    /// Gives the first angle box the focus, with its text selected.
    void SelectFirstControl();

private:
    /// The controls of one screen, and the values last accepted in its boxes.
    struct Screen
    {
        std::array<CustomCNTextCtrl*, Halftone::Colorants> angles{};
        std::array<CustomCNTextCtrl*, Halftone::Colorants> frequencies{};
        CNBitmapButton* lock = nullptr;
        wxChoice* dotShape = nullptr;
        std::array<wxStaticText*, Halftone::Colorants> lpiLabels{};
        CNCustomPanel* lockPanel = nullptr;
        std::array<int, Halftone::Colorants> acceptedFrequencies{};
        std::array<int, Halftone::Colorants> acceptedAngles{};
        int acceptedShape = -1;

        bool IsLocked() const;
    };

    enum class Values
    {
        Current,
        Defaults
    };

    void LayoutGUIControls();
    void CreateUserScreen(BoxGrid& grid, int s);
    void FillUserScreenControls(wxWindow* panel, wxFlexGridSizer* grid, int s, int r);
    wxSizer* CreateCombo(wxWindow* panel, int s);

    void SetControlData(int s, Values values);
    void SetAngleValues(int s, Values values);
    void SetFrequencyValues(int s, Values values);
    void SetDotShapeValues(int s, Values values);
    void SetLinkStates(int s, Values values);
    void SetLocked(Screen& screen, bool locked);
    void FillAll(Values values);
    void SetCurrentValues() override { FillAll(Values::Current); }

    void SetFactoryDefs();
    void RevertChanges() override;
    [[nodiscard]] bool ApplyChanges() override;
    void MakeFrequencyValuesUniform(Screen& screen, int value);
    void DisableAllControls() override;

    void OnAngleChanged(wxCommandEvent& event);
    void OnFrequencyChanged(wxCommandEvent& event);
    void OnAngleKillFocus(wxCommandEvent& event);
    void OnFrequencyKillFocus(wxCommandEvent& event);
    void OnUniformClicked(wxCommandEvent& event);
    void OnCombo(wxCommandEvent& event);
    void OnSetDefault(wxCommandEvent&);
    void OnIdle(wxIdleEvent& event);

    /// Puts the last accepted value back into a box, and has the range message follow.
    void RefuseEntry(CustomCNTextCtrl* box, int accepted, int minimum, int maximum);

    std::array<Screen, Halftone::Screens> m_screens;

    /// The range message waits for the focus change to end.
    bool m_rangeMessagePending = false;
    int m_pendingMinimum = 0;
    int m_pendingMaximum = 0;
};
