#pragma once

#include <orvane/accessibility/AUTLControlT.h>
#include <orvane/accessibility/AUTLListBoxT.h>

#include <wx/odcombo.h>

/// The list of a CustomComboBox.
class CustomComboPopup : public AUTLListBoxT<CustomComboPopup, wxVListBoxComboPopup>
{
public:
    bool Create(wxWindow* parent) override;

    wxString GetItemText(int row) const { return GetString(row); }
    /// Appends the combo box's selection, if it has one, and gives the array's size.
    int GetSelections(wxArrayInt& rows) const;

private:
    void onKeyDown(wxKeyEvent& event);
};

/// A read-only combo box that shortens a long entry on its closed face. Return confirms the dialog.
class CustomComboBox : public AUTLComboBoxT<CustomComboBox, wxOwnerDrawnComboBox>
{
public:
    /// The second step after the constructor.
    void CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    /// Whether the selection is shown as the tooltip.
    void EnableTooltip(bool enable) { m_tooltip = enable; }
    bool Enable(bool enable = true) override;
    wxString GetStringSelection() const override { return wxItemContainer::GetStringSelection(); }

    /// The text if it is narrower than `width`; else as much of it as is, with "...".
    wxString TruncateLongName(const wxString& text, int width) const;

    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;

private:
    void OnMotion(wxMouseEvent& event);
    void OnCombo(wxCommandEvent& event);
    void onKeyDown(wxKeyEvent& event);

    bool m_tooltip = false;
};
