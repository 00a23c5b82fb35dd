#pragma once

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorDialogServices.h"
#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsPickColorScreen.h"

#include <wx/dialog.h>

#include <array>

class CustomCNTextCtrl;
class QelStaticBitmap;
class wxButton;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

/// The dialog in which the operator defines one spot colour: its name, a percentage for each colorant of
/// the output profile and its Lab, with the last saved and the current colour side by side, a mark for
/// colours outside the gamut and the neighbour picker. It serves a new colour, the edit of a colour, and the
/// converted colour of a substitute; the title tells which.
class SpotColorsNewColorDialog : public wxDialog, private NeighbourPatchSource
{
public:
    static constexpr size_t MostColorants = 8;

    /// `colorants` holds a letter for each colorant, such as "CMYK"; `colorMode` is its display text.
    SpotColorsNewColorDialog(wxWindow* parent, ColorDialogServices& services, const wxString& colorants,
                             const wxString& colorMode, int id, const wxString& title,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE);

    // Loading a colour
    void SetEditHooks(ColorEditHooks hooks) { m_editHooks = std::move(hooks); }
    void SetColorName(const wxString& name);
    void SetOriginalColor(const NClr& colour);
    void SetCMYKNValue(const NClr& colour);
    /// The Lab as typed or stored, and its 16-bit encoding, which an edit hands back unchanged.
    void SetLABValue(const float* lab, const int64_t* lab16);
    void SetLABConvertedValue(const float* lab);
    void SetBrightness(bool brightness);
    void SetFineCoarseSlider(int step);
    void EnableLABControls(bool enable);
    void EnableColorNameControl(bool enable);
    void DisplayAddAnotherButton(bool show);
    void EnableReverttoFactoryButton(bool enable);
    /// Only the colorants of a substitute's converted colour can be changed.
    void ShowAsSubstituteEditDlg();

    // Results
    /// Fills the record from the boxes; a null record is left alone.
    void GetSwatch(stSwatch* swatch);
    /// Empties the dialog for another new colour.
    void Reset();
    /// Gives the tuning and the monitor compensation back to the page, for the next dialog.
    void SaveSettings();
    long GetGradationLevel() const;
    long GetPrintStyle() const;
    bool IsMonitorCompensation() const override { return m_monitorCompensation; }

    const NClr& GetCurrentColor() const { return m_current; }
    SpotColorsPickColorScreen& GetPicker() const { return *m_picker; }

private:
    enum Ids
    {
        NameField = 230,
        StepSlider = 231,
        BrightnessRadio = 232,
        SaturationRadio = 233,
        LField = 234,
        FirstColorantField = 237,
        LastSavedSwatch = 245,
        CurrentPickSwatch = 246,
        PrintButton = 247,
        RevertButton = 248,
        AddAnotherButton = 249,
        MonitorCompensationCommand = 278
    };
    enum class Mode
    {
        New,
        Edit,
        Other
    };

    void CreateDefaultView();
    wxSizer* AddCMYKNTextCtrl(wxWindow* panel);
    wxSizer* AddLABTextCtrl(wxWindow* panel);
    wxSizer* AddColorCtrl(wxWindow* panel);
    wxWindow* CreateTuningFineCoarse();
    wxWindow* CreateLessMorePanel();
    wxSizer* CreateBottomRow();

    size_t ColorantCount() const { return m_colorants.length(); }
    bool IsEmptyBox() const;
    NClr ColorantsOfBoxes() const;
    wxBitmap GetBitmap(const NClr& colour) const;
    wxBitmap LabBitmap(const float* lab) const;
    void ShowCurrent();
    void SetButtonStatus();
    void ChangeNColorLABValues(const NClr& colour);
    void ShowConvertedLab(const NClr& colour);
    void TakeColour(const NClr& colour);
    bool CheckName(bool editUniqueness, bool newUniqueness);

    void OnCMYKTextChanged(size_t index);
    void OnLABTextChanged(size_t index);
    void OnTextCtrlKillFocus(wxCommandEvent& event);
    void OnCurrentPickChange(wxCommandEvent& event);
    void OnColorNameChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnAddAnother(wxCommandEvent& event);
    void OnRevertFactory(wxCommandEvent& event);
    void OnMonitorCompensation(wxCommandEvent& event);

    // NeighbourPatchSource
    void GetPatchVariations(const PatchColorants& colour, std::vector<int>& patches,
                            std::vector<int>& second) override;

    ColorDialogServices& m_services;
    ColorEditHooks m_editHooks;
    const wxString m_colorants;
    const wxString m_colorMode;
    const Mode m_mode;
    const bool m_pressRgb;

    SpotColorsPickColorScreen* m_picker = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxStaticText* m_nameLabel = nullptr;
    std::array<CustomCNTextCtrl*, MostColorants> m_colorantBoxes{};
    std::array<wxString, MostColorants> m_colorantTexts;
    std::array<CustomCNTextCtrl*, 3> m_labBoxes{};
    std::array<wxString, 3> m_labTexts;
    std::array<wxStaticText*, 3> m_converted{};
    std::array<int64_t, 3> m_lab16{};
    wxButton* m_print = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_addAnother = nullptr;
    wxButton* m_revert = nullptr;
    wxSlider* m_step = nullptr;
    QelStaticBitmap* m_gamut = nullptr;
    QelStaticBitmap* m_lastSaved = nullptr;
    QelStaticBitmap* m_currentPick = nullptr;
    wxRadioButton* m_saturation = nullptr;
    wxRadioButton* m_brightness = nullptr;
    NClr m_saved;
    NClr m_current;
    bool m_monitorCompensation = false;
    bool m_colorantEventsLive = false;
    wxString m_colorName;
};
