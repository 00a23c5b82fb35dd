#pragma once

#include "UIPlugins/Resources/SpotColors/Properties/SwatchPropertiesOwner.h"

#include <wx/scrolwin.h>

#include <array>
#include <optional>

class wxStaticBitmap;
class wxStaticBitmapBase;
class wxStaticText;
class wxStaticTextBase;
class wxButton;
class wxBoxSizer;
class wxSizerItem;
class wxBitmapBundle;

/// Beside the swatch list: the selected swatch's name, a patch that sets its original colour against the
/// colour of its colorants, and its colorant percentages with its original and converted Lab, or for a
/// substitute colour its original values against the converted ones.
class SpotColorsSwatchPropertiesPanel : public wxScrolledWindow
{
public:
    static constexpr int EditButtonId = 293;
    static constexpr int EditMenuId = 229;
    static constexpr int OptimizerMenuId = 291;
    static constexpr size_t BarCount = 8;

    SpotColorsSwatchPropertiesPanel(wxWindow* parent, SwatchPropertiesOwner& owner);

    /// Null hides everything.
    void SetSwatchProperties(const stSwatch* swatch, bool substituteGroup, bool clearTonerGroup,
                             bool customRedGroup);
    void ShowControls(bool show);
    /// Lays the panel out for its place below the swatch list, where it has only the pane's width, or beside it.
    void SetBelowList(bool below);

    // What the panel shows, for the tests and for accessibility

    wxString GetTitle() const;
    /// The texts of the shown bars of the colorant column, or of the substitute's original column.
    std::vector<wxString> GetBarTexts(bool substituteOriginals = false) const;
    std::array<wxString, 3> GetLabTexts() const;
    wxString GetDeltaE() const;
    wxBitmap GetPatch() const;

private:
    void CreateDefaultView();
    wxWindow* CreatePreviewPanel();
    wxWindow* CreatePropertiesPanel();
    wxWindow* CreatePropertiesSubsPanel();
    wxWindow* CreateClearTonerPropertiesPanel();

    void SetSwatchPreview(const stSwatch& swatch, bool substitute, bool clearToner);
    void SetCMYKNValues(const stSwatch& swatch, bool substituteColumn);
    void SetLABValues(const stSwatch& swatch);
    void SetSubstituteValues(const stSwatch& swatch);
    void SetBar(wxStaticBitmapBase& bar, const wxString& text, const wxBrush& brush);
    void ClearOriginalBars();
    void SetSubstituteCMYKOriginalValues(const float* cmykPercent);
    void SetSubstituteRGBOriginalValues(const RGBClr& rgb, const float* rgbPercent);

    /// What decides which windows show and where; numbers change within one arrangement.
    struct Arrangement
    {
        bool pressRgb = false;
        bool substitute = false;
        bool clearToner = false;
        bool customRed = false;
        bool canEdit = false;
        bool operator==(const Arrangement&) const = default;
    };
    /// Sets the label only when it differs, and notes that the panel must be laid out again.
    void SetText(wxStaticTextBase& text, const wxString& label);
    void SetPicture(wxStaticBitmapBase& picture, const wxBitmapBundle& bitmap);
    void ShowWindow(wxWindow& window, bool show);
    void Arrange(const Arrangement& arrangement);
    void LayOutAgain();
    /// Lays the preview's and the values' parts below one another, or beside each other.
    void Stack(bool stacked);
    /// The swatch's name, shortened to the room that the header has.
    void ShowName();

    void OnSpotEdit(wxCommandEvent& event);
    void OnEditButton(wxCommandEvent& event);
    void OnEditOptimizerButton(wxCommandEvent& event);

    SwatchPropertiesOwner& m_owner;
    wxWindow* m_content = nullptr; ///< what scrolls: all the rest
    wxStaticText* m_title = nullptr;
    wxButton* m_editButton = nullptr;
    wxWindow* m_preview = nullptr;
    wxSizerItem* m_previewRow = nullptr;
    int m_widthBeside = 0;  ///< the panel's width beside the list
    int m_widthStacked = 0; ///< its least width below the list, with its parts below one another
    bool m_below = false;
    wxString m_name; ///< of the swatch shown
    bool m_stacked = false;
    /// What lies side by side where there is room: the preview's captions and patch, the colorants and the Lab
    /// values, and a substitute's two columns.
    std::array<wxBoxSizer*, 3> m_sideBySide{};
    wxWindow* m_properties = nullptr;
    wxWindow* m_substitute = nullptr;
    wxWindow* m_clearToner = nullptr;
    /// The patch, the bars and the numbers are drawn by the panel itself: a new value repaints them and
    /// asks the toolkit for no new layout.
    wxStaticBitmapBase* m_patch = nullptr;
    wxStaticBitmap* m_gamutIcon = nullptr;
    wxStaticText* m_originalLabel = nullptr;
    wxStaticText* m_originalCaption = nullptr;
    wxStaticText* m_convertedLabel = nullptr;
    wxStaticText* m_convertedCaption = nullptr;
    wxStaticText* m_colorantHeader = nullptr;
    wxStaticText* m_labCaption = nullptr;
    wxWindow* m_separator = nullptr;
    wxWindow* m_substituteSeparator = nullptr;
    wxWindow* m_colorantColumn = nullptr;
    std::array<wxStaticTextBase*, 3> m_lab{};
    wxStaticTextBase* m_deltaE = nullptr;
    std::array<wxStaticBitmapBase*, BarCount> m_bars{};
    std::array<wxStaticBitmapBase*, 4> m_originalBars{};
    std::array<wxStaticBitmapBase*, BarCount> m_convertedBars{};
    wxStaticText* m_substituteOriginalHeader = nullptr;
    wxStaticText* m_substituteConvertedHeader = nullptr;
    wxWindow* m_substituteConvertedColumn = nullptr;
    wxBitmap m_patchBitmap;
    /// Unset while the panel shows nothing.
    std::optional<Arrangement> m_arrangement;
    bool m_layoutNeeded = false;
};
