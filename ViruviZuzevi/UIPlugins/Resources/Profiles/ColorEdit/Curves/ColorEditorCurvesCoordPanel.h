#pragma once

#include <wx/panel.h>
#include <wx/textctrl.h>

/// The operator has typed a percentage, which is the extra long. The integer is the Coordinate.
wxDECLARE_EVENT(EVT_COORDINATE_CHANGED, wxCommandEvent);

/// Shows the selected point's input and output in percent, and takes new ones, keystroke by keystroke.
/// Values that it is told to show send no event.
class ColorEditorCurvesCoordPanel : public wxPanel
{
public:
    enum Coordinate
    {
        Input,
        Output
    };

    ColorEditorCurvesCoordPanel(wxWindow* parent, wxWindowID id);

    /// A pair that is not within 0 to 100 is not shown.
    void SetValues(int input, int output);
    void ClearValues();

private:
    struct Field
    {
        wxTextCtrl* control;
        long value = 0; ///< the last that was in range
    };

    Field NewField(wxWindowID id);
    void ShowValue(Field& field, int value);
    /// The corners (0, 0) and (100, 100) cannot be typed over, and neither can empty fields.
    void EnableTextCtrl();
    void OnTyped(Field& field, Coordinate coordinate);

    Field m_input;
    Field m_output;
    /// While its event is being handled.
    const Field* m_typedField = nullptr;
};
