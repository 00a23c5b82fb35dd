#pragma once

#include "UIPlugins/ColorSetup/SettingsPage.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/ProgressivesManager.h>

#include <wx/checkbox.h>

#include <array>

class CYMKPanel;

/// The Progressives page: four proof sheets, each printed or not, and each with the process colours that it
/// prints. At least one sheet stays printed, and each sheet keeps at least one colour. Edits reach the server
/// with Apply.
class ProgressivesView : public AbstractFeatureView
{
public:
    ProgressivesView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override;
    void SelectFirstControl() {}

    bool IsModified() const { return m_modified; }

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
    void SetCurrentValues();
    void SetFactoryValues();
    void SetValues(int number, Sheet& sheet);
    bool ApplyChanges();
    void RevertChanges();
    void UpdateSheetControls(bool on, int index);
    void DisableAllControls();
    void SetModified(bool modified);

    void OnCheckSheet(wxCommandEvent& event);
    void OnCheckColour(wxCommandEvent& event);
    void OnUpdateCheckBox(wxCommandEvent& event);
    void OnFactoryDefaults(wxCommandEvent&);
    void OnApply(wxCommandEvent&);
    void OnReset(wxCommandEvent&);
    void OnRePopulateData(int32_t code);

    ProgressivesManager* m_manager = nullptr;
    ManagerListener<int32_t> m_listener;
    std::array<Sheet, ProgressivesManager::Sheets> m_sheets;
    int m_enabledSheets = 0;
    ColorSetup::Footer m_footer{};
    bool m_modified = false;
};
