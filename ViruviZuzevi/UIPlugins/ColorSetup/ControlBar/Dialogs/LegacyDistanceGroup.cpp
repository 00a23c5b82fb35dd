#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyDistanceGroup.h"

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/ControlBarDefinitionDialog.h"
#include "controls/CustomCNTextCtrl.h"
#include "util/Modal.h"

#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNCustomPanel.h>

#include <wx/combobox.h>
#include <wx/stattext.h>

#include <cmath>

namespace
{

constexpr int FieldWidth = 60; ///< room for "1000.00"; narrower ones clip on some desktops
constexpr int UnitWidth = 120;
constexpr double PointsPerInch = 72.0;
constexpr double MillimetersPerInch = 25.4;

wxString FieldText(double value)
{
    return wxString::Format("%.2f", value);
}

BarUnit PreferredUnit()
{
    const wxString unit = CurrentPreferences().measurementUnit;
    if (unit == "Inches")
        return BarUnit::Inch;
    if (unit == "Millimeters")
        return BarUnit::Millimeter;
    return BarUnit::Point;
}

/// The page limit in the selected unit.
double LimitIn(BarUnit unit, int points)
{
    switch (unit)
    {
    case BarUnit::Inch:
        return static_cast<float>(points) / PointsPerInch;
    case BarUnit::Millimeter:
        return static_cast<float>(points / PointsPerInch) * MillimetersPerInch;
    case BarUnit::Point:
        break;
    }
    return points;
}

} // namespace

void LegacyDistanceGroup::Create(wxWindow* panel, wxBoxSizer* sizer, wxSize pageLimit)
{
    m_pageLimit = pageLimit;
    const wxColour background = GetTheme("Dialog").background;
    auto* frame = new CNCustomPanel(panel);
    frame->SetStaticBoxPanel();
    frame->SetBackgroundColour(background);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->AddSpacer(frame->FromDIP(3));
    auto* title = new wxStaticText(frame, wxID_ANY, _("Distance from edge "));
    title->SetBackgroundColour(background);
    frameSizer->Add(title, 0, wxLEFT, frame->FromDIP(10));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(frame, wxID_ANY, _("Unit:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, frame->FromDIP(10));
    const wxString units[] = {_("Inches"), _("Millimeters"), _("Points")};
    m_unitList = new wxComboBox(frame, UnitId, {}, wxDefaultPosition, frame->FromDIP(wxSize(UnitWidth, -1)), 3,
                                units, wxCB_READONLY | wxCB_DROPDOWN);
    // At least as wide as its longest unit in the operator's language.
    m_unitList->SetMinSize({std::max(frame->FromDIP(UnitWidth), m_unitList->GetBestSize().x), -1});
    row->Add(m_unitList, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, frame->FromDIP(5));
    const auto addField = [&](const wxString& label, int id) {
        row->Add(new wxStaticText(frame, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, frame->FromDIP(5));
        auto* field = new CustomCNTextCtrl(frame, id, wxDefaultPosition, frame->FromDIP(wxSize(FieldWidth, -1)));
        field->SetValidator(ControlBarDefinitionDialog::GetNumericValidator());
        row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, frame->FromDIP(5));
        return field;
    };
    m_horizontalField = addField(_("Horizontal:"), HorizontalId);
    m_verticalField = addField(_("Vertical:"), VerticalId);
    frameSizer->Add(row, 0, wxALL, frame->FromDIP(5));
    frame->SetSizer(frameSizer);
    sizer->Add(frame, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, panel->FromDIP(10));

    m_unitList->Bind(wxEVT_COMBOBOX, &LegacyDistanceGroup::OnUnitSelected, this);
    m_horizontalField->Bind(wxEVT_TEXT, &LegacyDistanceGroup::OnTyped, this);
    m_verticalField->Bind(wxEVT_TEXT, &LegacyDistanceGroup::OnTyped, this);
}

void LegacyDistanceGroup::Show(CustomCNTextCtrl* field, double value)
{
    field->ChangeValue(FieldText(value));
}

void LegacyDistanceGroup::Fill(const stTextInfo& text, bool useRecordUnit)
{
    const BarUnit recordUnit = UnitOfKey(text.m_distanceUnit);
    const BarUnit shown = useRecordUnit ? recordUnit : PreferredUnit();
    m_unitList->SetSelection(static_cast<int>(shown));
    // The numbers are in the record's unit, whatever the field shows.
    m_horizontal = ToInches(ReadRecordNumber(text.m_horizontalDistance), recordUnit);
    m_vertical = ToInches(ReadRecordNumber(text.m_verticalDistance), recordUnit);
    Show(m_horizontalField, FieldFromInches(m_horizontal, shown));
    Show(m_verticalField, FieldFromInches(m_vertical, shown));
}

BarUnit LegacyDistanceGroup::SelectedUnit() const
{
    const int selection = m_unitList->GetSelection();
    return selection == 1 || selection == 2 ? static_cast<BarUnit>(selection) : BarUnit::Inch;
}

void LegacyDistanceGroup::OnUnitSelected(wxCommandEvent&)
{
    const BarUnit unit = SelectedUnit();
    Show(m_horizontalField, FieldFromInches(m_horizontal, unit));
    Show(m_verticalField, FieldFromInches(m_vertical, unit));
}

void LegacyDistanceGroup::OnTyped(wxCommandEvent& event)
{
    const bool horizontal = event.GetId() == HorizontalId;
    CustomCNTextCtrl* field = horizontal ? m_horizontalField : m_verticalField;
    double number = ReadFieldNumber(field->GetValue());
    const int limitPoints = horizontal ? m_pageLimit.x : m_pageLimit.y;
    const BarUnit unit = SelectedUnit();
    if (limitPoints > 0)
    {
        const double limit = LimitIn(unit, limitPoints);
        if (number >= limit)
        {
            number = limit;
            Show(field, number);
        }
    }
    (horizontal ? m_horizontal : m_vertical) = ToInches(number, unit);
}

wxString LegacyDistanceGroup::GetHorizontal() const
{
    return RecordFromInches(m_horizontal, SelectedUnit());
}

wxString LegacyDistanceGroup::GetVertical() const
{
    return RecordFromInches(m_vertical, SelectedUnit());
}

wxString LegacyDistanceGroup::GetUnitKey() const
{
    const int selection = m_unitList->GetSelection();
    return selection < 0 ? wxString("INCH") : KeyOfUnit(selection);
}

long LegacyDistanceGroup::GetDistanceFromEdge(wxWindow* parent, const wxSize& page, bool check, wxString& horizontal,
                                              wxString& vertical) const
{
    horizontal = GetHorizontal();
    vertical = GetVertical();
    if (!check)
        return 0;
    const auto fits = [](double inches, int pagePoints) {
        return inches < pagePoints && std::trunc(static_cast<float>(inches * PointsPerInch)) < pagePoints;
    };
    if (fits(m_horizontal, page.x) && fits(m_vertical, page.y))
        return 0;
    ShowMessage(parent,
                _("The distance from edge is greater than the system page size,\nso the job information will not "
                  "print on the page.\n\nPlease modify these before continuing."),
                _("Control Bar"), wxOK | wxICON_EXCLAMATION);
    return -1;
}
