/*
 * Puts a density field beside each curve toggle and reports typed values to a handler. A field
 * keeps its last accepted text and number together, so input that is out of range can be put back.
 * Values set by the program take the same check, but do not reach the handler.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditorCurvesTogglePanel.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Densities.h"
#include "util/VyrHelper.h"

#include <orvane/ui/CNTextCtrl.h>

#include <wx/valtext.h>

#include <algorithm>

namespace
{

constexpr int FieldWidth = 56;
constexpr int LongestText = 4;

} // namespace

bool F2ColorEditorCurvesTogglePanel::DMaxField::Accept(const wxString& text, double density)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // Zero is out of range.
    if (!(density > 0 && density <= GreatestDensity))
        return false;
    acceptedText = text;
    value = density;
    return true;
}

F2ColorEditorCurvesTogglePanel::F2ColorEditorCurvesTogglePanel(wxWindow* parent, DMaxHandler onDMaxTyped)
    : ColorEditorCurvesTogglePanel(parent, wxID_ANY, "ID1_COLOR_EDITOR_CURVES_TOGGLE_PANEL"),
      m_onDMaxTyped(std::move(onDMaxTyped))
{
    wxFlexGridSizer& grid = Grid();
    // Takes the base class's items out of the grid without destroying their windows, so the
    // toggles can be added again in two columns.
    grid.Clear();
    grid.SetCols(2);
    // Fills the cell above the toggles, which puts the heading over the fields.
    grid.AddSpacer(0);
    grid.Add(new wxStaticText(this, wxID_ANY, _("D-Max:")), wxSizerFlags().Center());
    for (int channel = 0; channel < SeparationCount; ++channel)
    {
        grid.Add(GetToggleButtonAtIndex(channel), wxSizerFlags().CenterVertical());
        grid.Add(m_dmaxFields[channel].control = NewField(channel));
    }
}

wxTextCtrl* F2ColorEditorCurvesTogglePanel::NewField(int channel)
{
    wxTextValidator validator(wxFILTER_DIGITS | wxFILTER_INCLUDE_CHAR_LIST);
    validator.SetCharIncludes(VyrHelper::GetDecimalFormat() ? "," : ".");
    auto* field = new CNTextCtrl(this, ColorEditId::FirstDMax + channel, {}, wxDefaultPosition,
                                 {FromDIP(FieldWidth), wxDefaultCoord}, 0, validator);
    field->SetMaxLength(LongestText);
    // Tab order follows creation order, and the toggles exist already. Without this, Tab would
    // visit the toggles before the first field.
    field->MoveAfterInTabOrder(GetToggleButtonAtIndex(channel));
    field->Bind(wxEVT_TEXT, [this, channel](wxCommandEvent&) { OnDMaxTextChanged(channel); });
    return field;
}

DMaxValues F2ColorEditorCurvesTogglePanel::GetDMaxValues() const
{
    DMaxValues values;
    std::ranges::transform(m_dmaxFields, values.begin(), &DMaxField::value);
    return values;
}

void F2ColorEditorCurvesTogglePanel::SetDMaxValues(const DMaxValues& values)
{
    for (int channel = 0; channel < SeparationCount; ++channel)
    {
        DMaxField& field = m_dmaxFields[channel];
        field.acceptedText.clear();
        // Kept even when the check below fails, so GetDMaxValues() still returns the value that
        // was given. A value of 0.004 formats as "0.00", which is refused: the field is empty and
        // the value stays 0.004.
        field.value = values[channel];

        const wxString text = wxString::Format("%0.2f", values[channel]);
        // Accepts the number as displayed, not as given: 1.456 becomes "1.46" and then 1.46.
        if (double shown = 0; text.ToDouble(&shown))
            field.Accept(text, shown);
        // ChangeValue() sends no text event, so filling the fields does not call the handler as if
        // someone had typed.
        field.control->ChangeValue(field.acceptedText);
    }
}

void F2ColorEditorCurvesTogglePanel::OnRowClicked(const Row& row)
{
    // A hidden curve's field cannot be edited, but its value still counts in GetDMaxValues().
    m_dmaxFields[row.GetIndex()].control->Enable(row.IsCurveVisible());
}

void F2ColorEditorCurvesTogglePanel::OnDMaxTextChanged(int channel)
{
    DMaxField& field = m_dmaxFields[channel];
    const wxString text = field.control->GetValue();
    double density = 0;
    // Text that is not a number yet, such as an empty field, stays so that typing can go on. The
    // last accepted value remains in force.
    if (!text.ToDouble(&density))
        return;

    if (field.Accept(text, density))
    {
        m_onDMaxTyped(channel, field.value);
        return;
    }
    field.control->ChangeValue(field.acceptedText);
    field.control->SetInsertionPointEnd();
}
