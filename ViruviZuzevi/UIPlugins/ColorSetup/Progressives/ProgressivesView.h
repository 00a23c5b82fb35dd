#pragma once

#include "UIPlugins/ColorSetup/SettingsPage.h"

#include <orvane/managers/ProgressivesManager.h>

#include <wx/checkbox.h>

#include <array>

class CYMKPanel;

/// The Progressives page: four proof sheets, each printed or not, and each with the process colours that it
/// prints. At least one sheet stays printed, and each sheet keeps at least one colour. Edits reach the server
/// with Apply.
class ProgressivesView : public ColorSetup::SettingsView<ProgressivesManager>
{
public:
    ProgressivesView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    void CreateDefaultView() override;
    void SelectFirstControl() {}

private:
    static constexpr int Colours = 4;

    /// One sheet's controls.
    struct Sheet
    {
        wxCheckBox* enabled = nullptr;
        std::array<wxCheckBox*, Colours> colours{};
        CYMKPanel* swatch = nullptr;
        int selectedColours = 0;
    };

    void CreateSheet(wxSizer* grid, int number, Sheet& sheet, int baseId);
    void SetCurrentValues() override;
    void SetFactoryValues();
    void SetValues(int number, Sheet& sheet);
    [[nodiscard]] bool ApplyChanges() override;
    void RevertChanges() override;
    void UpdateSheetControls(bool on, int index);
    void DisableAllControls() override;

    void OnCheckSheet(wxCommandEvent& event);
    void OnCheckColour(wxCommandEvent& event);
    void OnUpdateCheckBox(wxCommandEvent& event);
    void OnFactoryDefaults(wxCommandEvent&);

    std::array<Sheet, ProgressivesManager::Sheets> m_sheets;
    int m_enabledSheets = 0;
};
