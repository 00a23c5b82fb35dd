#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesCoordPanel.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "controls/DialogLayout.h"

#include <orvane/ui/CNTextCtrl.h>

#include <wx/valtext.h>

wxDEFINE_EVENT(EVT_COORDINATE_CHANGED, wxCommandEvent);

namespace
{

constexpr int FieldWidth = 56;
constexpr int MostDigits = 3;
constexpr int FullPercent = 100;

bool IsPercentage(long value)
{
    return value >= 0 && value <= FullPercent;
}

} // namespace

ColorEditorCurvesCoordPanel::ColorEditorCurvesCoordPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_input(NewField(ColorEditId::Input)), m_output(NewField(ColorEditId::Output))
{
    wxFlexGridSizer* form = NewForm(*this);
    AddFormRow(*form, _("Input:"), m_input.control);
    AddFormRow(*form, _("Output:"), m_output.control);
    SetSizer(form);
    EnableTextCtrl();

    m_input.control->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTyped(m_input, Input); });
    m_output.control->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTyped(m_output, Output); });
}

ColorEditorCurvesCoordPanel::Field ColorEditorCurvesCoordPanel::NewField(wxWindowID id)
{
    auto* control = new CNTextCtrl(this, id, {}, wxDefaultPosition, {FromDIP(FieldWidth), wxDefaultCoord},
                                   wxTE_CENTRE, wxTextValidator(wxFILTER_DIGITS));
    control->SetMaxLength(MostDigits);
    return {control};
}

void ColorEditorCurvesCoordPanel::SetValues(int input, int output)
{
    if (IsPercentage(input) && IsPercentage(output))
    {
        ShowValue(m_input, input);
        ShowValue(m_output, output);
    }
    EnableTextCtrl();
}

void ColorEditorCurvesCoordPanel::ClearValues()
{
    for (Field* field : {&m_input, &m_output})
    {
        field->value = 0;
        field->control->ChangeValue({});
    }
    EnableTextCtrl();
}

void ColorEditorCurvesCoordPanel::ShowValue(Field& field, int value)
{
    // Writing "0" into a field that has just been emptied would spoil the number that follows.
    if (&field == m_typedField && field.value == value)
        return;

    field.value = value;
    const wxString text = wxString::Format("%d", value);
    if (field.control->GetValue() == text)
        return;
    field.control->ChangeValue(text);
    field.control->SetInsertionPointEnd();
}

void ColorEditorCurvesCoordPanel::EnableTextCtrl()
{
    const bool corner = m_input.value == m_output.value && m_input.value % FullPercent == 0;
    m_input.control->Enable(!corner);
    m_output.control->Enable(!corner);
}

void ColorEditorCurvesCoordPanel::OnTyped(Field& field, Coordinate coordinate)
{
    const long value = wxAtol(field.control->GetValue());
    if (!IsPercentage(value))
    {
        ShowValue(field, field.value);
        return;
    }

    field.value = value;
    wxCommandEvent event(EVT_COORDINATE_CHANGED);
    event.SetInt(coordinate);
    event.SetExtraLong(value);
    m_typedField = &field;
    ProcessWindowEvent(event);
    m_typedField = nullptr;
}
