#pragma once

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorDialogServices.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"

#include <functional>
#include <memory>

class SpotColorsNewColorDialog;

/// Opens the dialog that fits the shown group for a new colour and for the edit of one: the colour dialog
/// for spot colours, the substitute dialog with its converted-colour editor, the name dialog of the
/// clear-toner and custom red groups; and the two-colour print mapping. What a dialog gives back goes into
/// the swatch list, which stores it on the server.
class ColorDialogOpeners : public SubstituteColorServices
{
public:
    /// `services` are the page's conversions and tuning, which the colour dialogs use.
    ColorDialogOpeners(SpotGroupRows& rows, ColorDialogServices& services);

    // What may be added or edited now

    bool CanAddColor() const;
    bool CanAddSpotColor() const;
    bool CanAddSubstituteColor() const;
    bool CanAddClearTonerColor() const;
    /// Whether the shown group's colours are edited in one of these dialogs.
    bool CanEditInDialog() const;

    // New colours

    void OnNewSpotColor();
    void OnNewSubsColor();
    /// The add command of the swatch list's own menu.
    void AddColorFromList(bool substitute);

    /// Edits the colour in the dialog of its group; the dialog's answer, with `swatch` filled after OK.
    int EditSwatchInDialog(stSwatch& swatch);
    /// Whether EditSwatchInDialog() asks for the colour's name alone.
    bool EditsNameAlone() const;

    // The two-colour print mapping

    /// Shows its tool for a server that has the mapping.
    void ShowTwoColorTool(int toolId, int findId);
    void OnTwoColorMapping();

    // The colour dialogs that are open, for the measurements: null while they are not

    SpotColorsNewColorDialog* NewColorDialog() const { return m_newColorDialog; }
    SpotColorsNewColorDialog* EditDialog() const { return m_editDialog; }
    /// The editor of a substitute's converted colour.
    SpotColorsNewColorDialog* ConvertedEditor() const { return m_convertedEditor; }
    /// Whichever of the three is open.
    wxWindow* OpenColorDialog() const;
    /// Called when the new-colour dialog has closed.
    void SetNewColorDialogClosed(std::function<void()> closed) { m_newColorDialogClosed = std::move(closed); }
    ColorDialogServices& Services() const { return m_services; }

    // SubstituteColorServices
    bool IsPressRGB() const override;
    wxString GetUniqueColorName(const wxString& name) const override;
    int EditSubstituteDlg(const NClr& original, const NClr& converted, const float* lab, const int64_t* lab16,
                          const float* convertedLab, const wxString& substituteName,
                          stSwatch& result) override;

private:
    /// The clear-toner and custom red groups take colours that have a name only.
    bool IsNameOnlyGroup() const;
    std::unique_ptr<SpotColorsNewColorDialog> MakeColorDialog(const wxString& title, int id);
    wxString LocalizedColorMode() const;
    wxString ClearTonerTitle(bool edit) const;
    void OnNewClearTonerColor();
    int EditSpotColorSwatch(stSwatch& swatch);
    int EditSubstituteSwatch(stSwatch& swatch);
    int EditClearTonerSwatch(stSwatch& swatch);

    SpotGroupRows& m_rows;
    ColorDialogServices& m_services;
    SpotColorsNewColorDialog* m_newColorDialog = nullptr;
    SpotColorsNewColorDialog* m_editDialog = nullptr;
    SpotColorsNewColorDialog* m_convertedEditor = nullptr;
    std::function<void()> m_newColorDialogClosed;
};
