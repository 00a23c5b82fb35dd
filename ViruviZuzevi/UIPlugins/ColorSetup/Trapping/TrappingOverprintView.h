#pragma once

#include "UIPlugins/ColorSetup/SettingsPage.h"
#include "UIPlugins/ColorSetup/Trapping/TrappingRules.h"

#include <orvane/managers/TrappingOverprintManager.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <array>

class BoxGrid;
class QelStaticBitmap;
class TrapColourPanel;
class TrapWidthPanel;

/// The Trapping page: trap widths, the colour reduction of each colorant, the trap shape and the object types,
/// with pictures that follow the edits. Two locks keep the widths, and the reductions, equal. Edits reach
/// the server with Apply.
class TrappingOverprintView : public ColorSetup::SettingsView<TrappingOverprintManager>
{
public:
    TrappingOverprintView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    void CreateDefaultView() override;
    void SelectFirstControl() {}

private:
    void CreateTrapWidth();
    void CreateTrapColor();
    void CreateTrapShape();
    void CreateTrapObject();
    QelStaticBitmap* MakeLock(wxWindow* parent, int id, const wxString& name);

    void SetCurrentValues() override;
    void SetFactoryDefs();
    [[nodiscard]] bool ApplyChanges() override;
    void RevertChanges() override;
    void SetShape(const wxString& key);
    void SetTrapColourRect(int colorant, const wxString& reduction);
    void SetTrapWidthPanel(const wxString& horizontal, const wxString& vertical);
    void MakeUniform(const wxString& reduction);
    void MakeTrapWidthUniform(const wxString& width);
    void DisableAllControls() override;
    /// After every refill: a page that may change nothing stays disabled.
    void KeepReadOnly();

    void OnComboTrapWidthChange(wxCommandEvent& event);
    void OnComboClrRedxnChange(wxCommandEvent& event);
    void OnUniformWidth(wxCommandEvent&);
    void OnUniformColor(wxCommandEvent&);
    void OnRadioShape(wxCommandEvent& event);
    void OnCheckTrapObjects(wxCommandEvent&);
    void OnCheckTrapImages(wxCommandEvent&);
    void OnCheckTrapping(wxCommandEvent&);
    void OnSetFactoryDefs(wxCommandEvent&);

    QelStaticBitmap* m_widthLock = nullptr;
    QelStaticBitmap* m_colourLock = nullptr;
    std::array<QelStaticBitmap*, 3> m_shapeIcons{}; ///< ellipse, diamond, rectangle
    BoxGrid* m_content = nullptr;
    TrapWidthPanel* m_widthPanel = nullptr;
    std::array<TrapColourPanel*, Trapping::Colorants> m_colourPanels{};
    std::array<wxComboBox*, Trapping::Colorants> m_reductions{};
    wxComboBox* m_horizontal = nullptr;
    wxComboBox* m_vertical = nullptr;
    wxRadioButton* m_ellipse = nullptr;
    wxRadioButton* m_diamond = nullptr;
    wxRadioButton* m_rectangle = nullptr;
    wxRadioButton* m_noShape = nullptr; ///< set while none of the three is
    wxCheckBox* m_objectsToImages = nullptr;
    wxCheckBox* m_imagesInternally = nullptr;
    wxCheckBox* m_autoTrapping = nullptr; ///< never shown
};
