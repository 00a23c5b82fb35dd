#pragma once

#include "UIPlugins/Resources/SizeCatalog/CustomSizeRules.h"

#include <wx/dialog.h>

class PaperCatalogManager;
class wxButton;
class wxRadioButton;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxStaticText;
class wxTextCtrl;

/// Names a custom size and gives its dimensions, held to the printer's range. It shows inches or millimetres
/// and keeps points; it changes nothing on the server.
class SubstrateSizeCustomNameDialog : public wxDialog
{
public:
    enum Id
    {
        WidthId = 402,
        HeightId = 403,
        InchesId = 404,
        MillimetersId = 405,
        NameId = 407
    };

    /// `dimensions` in points ("612 792"); `name` empty for a new size. The dialog is in edit mode when its
    /// title is "Edit".
    SubstrateSizeCustomNameDialog(SubstrateSizeManager* sizes, PaperCatalogManager* paperCatalog,
                                  const wxString& dimensions, const wxString& name, wxWindow* parent, int id,
                                  const wxString& title, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                                  const wxString& windowName = wxDialogNameStr);

    /// In points, after OK.
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    /// Trimmed at both ends.
    wxString GetSizeName() const;

private:
    void ReadRange(PaperCatalogManager* paperCatalog);
    void BuildControls();
    void ShowValues();
    void SetPageSizeRange();

    /// The spin's value in points, held to the range of its dimension.
    double GetSpinnerValue(wxSpinCtrlDouble* spin) const;
    /// Whether the spin shows a value outside the range of its dimension, all three written with two decimals.
    bool IsOutOfRange(wxSpinCtrlDouble* spin) const;
    void SetSpinnerValue(wxSpinCtrlDouble* spin, double points);
    const DimensionRange& RangeOf(const wxSpinCtrlDouble* spin) const;
    wxString DimensionWord(const wxSpinCtrlDouble* spin) const;
    /// Stores the spin's value when it is in range; otherwise tells the operator and shows the stored value.
    bool ValidateAndUpdatePageSize(wxSpinCtrlDouble* spin, bool fromOK);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRadioInch(wxCommandEvent& event);
    void OnRadioMM(wxCommandEvent& event);
    /// Shows the range and the stored dimensions in the unit now chosen; the points stay as they are.
    void UnitChanged();
    void OnSpinDoubleEvent(wxSpinDoubleEvent& event);
    void OnNameChanged(wxCommandEvent& event);
    void OnCancelButtonClicked(wxMouseEvent& event);

    SubstrateSizeManager* m_sizes;
    std::vector<SubstrateSizeData> m_catalogue;
    float m_width = 0;
    float m_height = 0;
    DimensionRange m_widthRange;
    DimensionRange m_heightRange;
    SizeUnit m_unit = SizeUnit::Inches;
    wxString m_givenName;
    wxString m_name;
    wxString m_lastWidthText;
    wxString m_lastHeightText;
    bool m_checking = false;
    bool m_errorShown = false;
    bool m_editMode = false;
    bool m_cancelPressed = false;
    bool m_widthBased = false;
    bool m_heightIsLength = false;

    wxTextCtrl* m_nameField = nullptr;
    wxSpinCtrlDouble* m_widthSpin = nullptr;
    wxSpinCtrlDouble* m_heightSpin = nullptr;
    wxStaticText* m_widthRangeLabel = nullptr;
    wxStaticText* m_heightRangeLabel = nullptr;
    wxRadioButton* m_inches = nullptr;
    wxRadioButton* m_millimeters = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
};
