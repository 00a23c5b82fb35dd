#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"

#include <wx/sizer.h>

class CustomCNTextCtrl;
class wxComboBox;

/// How far from the edge the job information of a legacy bar is printed. It holds the distances in inches,
/// shows them in the chosen unit, and keeps what is typed inside the page of a bar that is edited.
class LegacyDistanceGroup
{
public:
    static constexpr int UnitId = 3007;
    static constexpr int HorizontalId = 3038;
    static constexpr int VerticalId = 3039;

    /// `pageLimit` is the page of an edited bar less a point, in points; (0, 0) for no limit.
    void Create(wxWindow* panel, wxBoxSizer* sizer, wxSize pageLimit);

    /// `useRecordUnit` for an edit or a duplicate; a new bar takes the preferred unit, and its numbers are
    /// taken as being in the factory record's unit.
    void Fill(const stTextInfo& text, bool useRecordUnit);
    /// The record's texts in the selected unit, with a point.
    wxString GetHorizontal() const;
    wxString GetVertical() const;
    wxString GetUnitKey() const;
    /// 0 when the distances fit on `page` (points), -1 after telling the operator. `check` is false for the
    /// system default bar, whose distances are always taken.
    long GetDistanceFromEdge(wxWindow* parent, const wxSize& page, bool check, wxString& horizontal,
                             wxString& vertical) const;

    double HorizontalInches() const { return m_horizontal; }
    double VerticalInches() const { return m_vertical; }

private:
    void OnUnitSelected(wxCommandEvent&);
    void OnTyped(wxCommandEvent& event);
    BarUnit SelectedUnit() const;
    void Show(CustomCNTextCtrl* field, double value);

    double m_horizontal = 0.0;
    double m_vertical = 0.0;
    wxSize m_pageLimit{0, 0};
    wxComboBox* m_unitList = nullptr;
    CustomCNTextCtrl* m_horizontalField = nullptr;
    CustomCNTextCtrl* m_verticalField = nullptr;
};
