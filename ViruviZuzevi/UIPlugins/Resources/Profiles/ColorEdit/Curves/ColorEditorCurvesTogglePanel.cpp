#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesTogglePanel.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "controls/DialogLayout.h"

#include <orvane/appdata/Themer.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_SEPARATIONS_CHANGED, wxCommandEvent);

ColorEditorCurvesToggleButton::ColorEditorCurvesToggleButton(ColorEditorCurvesTogglePanel& column, int index)
    : wxPanel(&column, ColorEditId::FirstToggleRow + index), m_column(column), m_index(index),
      m_name(new wxStaticText(this, wxID_ANY, {})),
      m_eyeBox(new EyeCheckBox(this, ColorEditId::EyeBox, "visible")),
      m_colorBox(new ColorToggleButton(this, ColorEditId::ColourBox, "active"))
{
    m_name->SetFont(GetTheme("Dialog").labelFont);
    m_name->SetMinSize({m_name->GetTextExtent("M").x + FromDIP(DialogSpacing::Gap), wxDefaultCoord});
    m_eyeBox->SetValue(true);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_name, wxSizerFlags().CenterVertical());
    sizer->Add(m_eyeBox);
    sizer->Add(m_colorBox, wxSizerFlags(1).Border(wxLEFT, FromDIP(DialogSpacing::Gap / 2)));
    SetSizer(sizer);

    Bind(wxEVT_CHECKBOX, &ColorEditorCurvesToggleButton::OnToggle, this);
}

void ColorEditorCurvesToggleButton::SetActive(bool active)
{
    m_colorBox->SetValue(active);
    if (active)
        m_eyeBox->SetValue(true);
}

void ColorEditorCurvesToggleButton::SetSeparationName(const wxString& name)
{
    SetLabel(name);
    m_name->SetLabelText(name);
}

void ColorEditorCurvesToggleButton::OnToggleVisible()
{
    if (IsCurveVisible())
        m_column.ActivateIfAllAreInactive(*this);
    else
        m_column.Deactivate(*this);
    m_column.NotifyChange();
}

void ColorEditorCurvesToggleButton::OnToggle(wxCommandEvent& event)
{
    if (event.GetId() == ColorEditId::EyeBox)
        OnToggleVisible();
    else
        m_column.Activate(*this);

    if (event.GetExtraLong() == ToggleBox::Pointer)
        m_column.OnRowClicked(*this);
}

ColorEditorCurvesTogglePanel::ColorEditorCurvesTogglePanel(wxWindow* parent, wxWindowID id,
                                                           const wxString& name)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, name),
      m_grid(new wxFlexGridSizer(1, FromDIP(wxSize(DialogSpacing::Gap, DialogSpacing::Gap / 2))))
{
    for (int index = 0; index < SeparationCount; ++index)
    {
        m_buttons[index] = new Row(*this, index);
        m_grid->Add(m_buttons[index], wxSizerFlags().Expand().CenterVertical());
    }
    m_grid->AddGrowableCol(0);
    SetSizer(m_grid);

    m_buttons.front()->SetActive(true);
    Reset();
}

void ColorEditorCurvesTogglePanel::Activate(Row& row)
{
    if (row.IsActive())
        return;
    for (Row* each : m_buttons)
        each->SetActive(each == &row);
    NotifyChange();
}

void ColorEditorCurvesTogglePanel::Deactivate(Row& row)
{
    if (!row.IsActive())
        return;
    row.SetActive(false);
    const auto successor = std::ranges::find_if(
        m_buttons, [&](const Row* each) { return each != &row && each->IsCurveVisible(); });
    if (successor != m_buttons.end())
        (*successor)->SetActive(true);
    NotifyChange();
}

void ColorEditorCurvesTogglePanel::ActivateIfAllAreInactive(Row& row)
{
    if (!GetActiveToggleButton())
        Activate(row);
}

ColorEditorCurvesToggleButton* ColorEditorCurvesTogglePanel::GetActiveToggleButton() const
{
    const auto active = std::ranges::find_if(m_buttons, &Row::IsActive);
    return active != m_buttons.end() ? *active : nullptr;
}

ColorEditorCurvesToggleButton* ColorEditorCurvesTogglePanel::GetToggleButtonAtIndex(int index) const
{
    return index >= 0 && index < SeparationCount ? m_buttons[index] : nullptr;
}

void ColorEditorCurvesTogglePanel::ResetColors(const CTPImage& image)
{
    for (int index = 0; index < std::min(image.GetSeparationCount(), SeparationCount); ++index)
        m_buttons[index]->SetColor(CTPImage::GetSeparationColorForDisplay(index));
}

void ColorEditorCurvesTogglePanel::Reset()
{
    ResetColors(CTPImage(SeparationCount));
    for (Row* row : m_buttons)
        row->SetSeparationName(
            CTPImage::GetDisplaySeparationName(CTPImage::GetSeparationName(row->GetIndex())));
}

void ColorEditorCurvesTogglePanel::NotifyChange()
{
    wxCommandEvent event(EVT_SEPARATIONS_CHANGED, GetId());
    ProcessWindowEvent(event);
}
