#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ToggleBoxes.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

class CTPImage;
class ColorEditorCurvesTogglePanel;

/// A column of toggles sends this when a curve has been shown, hidden or made the active one.
wxDECLARE_EVENT(EVT_SEPARATIONS_CHANGED, wxCommandEvent);

/// One separation's row: its letter, the eye box that shows its curve and the colour box that activates it.
class ColorEditorCurvesToggleButton : public wxPanel
{
public:
    ColorEditorCurvesToggleButton(ColorEditorCurvesTogglePanel& column, int index);

    int GetIndex() const { return m_index; }
    bool IsCurveVisible() const { return m_eyeBox->GetValue(); }
    bool IsActive() const { return m_colorBox->GetValue(); }
    /// An active curve is always visible.
    void SetActive(bool active);
    const wxColour& GetColor() const { return m_colorBox->GetColor(); }
    void SetColor(const wxColour& colour) { m_colorBox->SetColor(colour); }
    void SetSeparationName(const wxString& name);

private:
    void OnToggleVisible();
    void OnToggle(wxCommandEvent& event);

    ColorEditorCurvesTogglePanel& m_column;
    const int m_index;
    wxStaticText* m_name;
    EyeCheckBox* m_eyeBox;
    ColorToggleButton* m_colorBox;
};

/// The column beside a plot that says which curves are visible and which is active. One is active for as
/// long as any is visible.
class ColorEditorCurvesTogglePanel : public wxPanel
{
public:
    using Row = ColorEditorCurvesToggleButton;

    /// All curves start visible, and the first is active.
    ColorEditorCurvesTogglePanel(wxWindow* parent, wxWindowID id, const wxString& name = "TogglePanel");

    void Activate(Row& row);
    /// Hands over to the first other row that is visible.
    void Deactivate(Row& row);
    void ActivateIfAllAreInactive(Row& row);

    /// These two give null when there is no such row.
    Row* GetActiveToggleButton() const;
    Row* GetToggleButtonAtIndex(int index) const;

    void ResetColors(const CTPImage& image);
    /// Gives the rows the colours and letters of the process inks.
    void Reset();

protected:
    /// Holds the rows, in one column.
    wxFlexGridSizer& Grid() const { return *m_grid; }
    /// The pointer has been pressed on one of the row's boxes, and the toggles have followed.
    virtual void OnRowClicked(const Row&) {}

private:
    friend Row;
    void NotifyChange();

    wxFlexGridSizer* m_grid;
    std::array<Row*, SeparationCount> m_buttons{};
};
