#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"

#include <wx/sizer.h>

#include <array>

class CNCustomPanel;
class CustomSpinctrl;
class QelStaticBitmap;
class wxComboBox;

/// Where one thing goes on the page in the normal definition dialog: a picker of four positions beside the
/// distances from the edge in a unit. The colour bar takes a corner, the job information an edge.
class BarPlacementGroup
{
public:
    enum class Kind
    {
        Corner = 0,
        Edge = 1
    };

    /// The ids of the corners (3044-3047) or edges (3048-3051, top, left, right, bottom), the spins and the
    /// unit choice.
    struct Ids
    {
        std::array<int, 4> positions;
        int x;
        int y;
        int unit;
    };
    static const Ids CornerIds;
    static const Ids EdgeIds;

    explicit BarPlacementGroup(Kind kind);

    /// Builds the picker and the distance group into `row`, as children of `panel`.
    void Create(wxWindow* panel, wxSizer* row, const wxColour& background);

    /// An unknown corner is lower right, an unknown edge is top.
    void SetPosition(const wxString& key);
    wxString GetPosition() const;
    /// Sets the unit first, so that the number is shown as stored.
    void SetDistances(const wxString& horizontal, const wxString& vertical, const wxString& unitKey);
    /// With a point, as the spins show them.
    wxString GetHorizontal() const;
    wxString GetVertical() const;
    wxString GetUnitKey() const;
    int GetUnitIndex() const { return static_cast<int>(m_unit); }

    void Enable(bool enable);
    /// For wxEVT_BUTTON of a position and wxEVT_COMBOBOX of the unit; false for another id.
    bool OnPositionClicked(int id);
    bool OnUnitSelected(int id, int selection);

    CNCustomPanel* PickerPanel() const { return m_pickerPanel; }
    QelStaticBitmap* Locator() const { return m_locator; }
    CustomSpinctrl* SpinX() const { return m_x; }
    CustomSpinctrl* SpinY() const { return m_y; }

private:
    void CreatePicker(wxWindow* panel, wxSizer* row, const wxColour& background);
    void CreateDistances(wxWindow* panel, wxSizer* row, const wxColour& background);
    void Select(size_t index);
    void ShowLocator(size_t index);
    void SetUnit(BarUnit unit);
    static void ShowValue(CustomSpinctrl& spin, double value);
    static wxString TextOf(const CustomSpinctrl& spin);

    const Kind m_kind;
    const Ids& m_ids;
    std::array<QelStaticBitmap*, 4> m_positions{};
    CNCustomPanel* m_pickerPanel = nullptr;
    QelStaticBitmap* m_locator = nullptr;
    CustomSpinctrl* m_x = nullptr;
    CustomSpinctrl* m_y = nullptr;
    wxComboBox* m_unitChoice = nullptr;
    BarUnit m_unit = BarUnit::Inch;
};
