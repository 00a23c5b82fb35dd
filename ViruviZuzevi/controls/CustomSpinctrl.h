#pragma once

#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <optional>

/// A number field with arrows. It stores a whole number of small units and shows it divided by a power of
/// ten. An edit that does not leave a complete number in the range is undone at once. The owner gets one
/// wxEVT_TEXT with the control's id for each change that the operator makes.
class CustomSpinctrl : public wxPanel
{
public:
    /// `format` is a printf format: of a floating-point number if it holds a ".", else of an int. Of `style`,
    /// only wxSP_WRAP counts. The field is empty, and the value below the range, until the first SetValue().
    CustomSpinctrl(wxWindow* parent, wxWindowID id, long min, long max, const wxString& format,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, int style = 0);

    long GetValue() const { return m_value; }
    /// Clamps or wraps the value into the range. Sends no event.
    void SetValue(long value);
    void SetValue(const wxString& text) { SetValue(GetLongValue(text)); }
    /// Shows a text without changing the value.
    void SetTextValue(const wxString& text);
    void SetNextValue() { SetValue(m_value + m_step); }
    void SetPreviousValue() { SetValue(m_value - m_step); }
    /// Makes an arrow click change the last digit that is shown.
    void SetUnitValue();

    void SetRange(long min, long max);
    void GetRange(long& min, long& max) const;
    /// A format with two "%s", for the shown minimum and maximum.
    void SetRangeFormat(const wxString& format);
    wxString GetRangeText() const;
    /// Shows the range as the tooltip and makes room for the widest value. Call it after changing the display
    /// format or the divisor exponent.
    void SetRangeUI();
    void ShowToolTip(bool show);
    int GetUIWidth() const;

    long GetDividor() const;
    unsigned GetDisplayPrecision() const;
    wxString GetDisplayValue(long value) const;
    /// "12.5" and "12,5" give 125, whatever the divisor; a text without a decimal is taken as it stands.
    static long GetLongValue(const wxString& text);
    /// Whether the text is a complete number in the range.
    bool IsValidValue(const wxString& text) const { return ParseValue(text).has_value(); }
    /// Despite its name, true for a text that has the shape of the display format.
    bool IsWrongFormat(const wxString& text) const;
    /// The span of `oldText` to select when an edit to `newText` is undone.
    static void GetSelection(const wxString& oldText, const wxString& newText, long& from, long& to);
    /// Adds half a stored unit, away from zero.
    void AdjustDouble(double& shown) const;

    wxString m_displayFormat;
    int m_divisorExponent = 2; ///< The shown value is the stored one divided by ten to this power.
    wxString m_lastText;       ///< The last text that was accepted or set.

private:
    void OnSpinCtrlUp(wxSpinEvent& event);
    void OnSpinCtrlDown(wxSpinEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnTextChange(wxCommandEvent& event);

    std::optional<long> ParseValue(const wxString& text) const;
    void Step(long change);
    void UndoEdit(const wxString& typed);
    void NotifyOwner();
    void SetToolTips(const wxString& text);

    wxTextCtrl* m_field;
    wxSpinButton* m_arrows;
    wxString m_rangeFormat;
    long m_min;
    long m_max;
    long m_value;
    long m_step = 1;
    bool m_wraps;
};
