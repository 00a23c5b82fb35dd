#pragma once

#include "controls/CustomCNTextCtrl.h"

#include <functional>

/// A field for a number with one decimal, in the locale's notation. It takes only the characters of such a
/// number, undoes an edit that leaves its range, and tidies its text when it loses the focus.
class DecimalField : public CustomCNTextCtrl
{
public:
    struct Limits
    {
        float min;
        float max;
        /// Of what the operator types. The toolkit's own limit would also cut what the program shows.
        size_t length;
    };

    /// `onEdit` is called when the operator has changed the number or emptied the field.
    DecimalField(wxWindow* parent, wxWindowID id, const Limits& limits, std::function<void()> onEdit);

    /// 0 for a text that is no number.
    float GetNumber() const;
    /// These two are no edits.
    void ShowNumber(float number);
    void ShowText(const wxString& text);

private:
    bool AllowsCharacter(wxUniChar character) const;
    bool HoldsAcceptableText() const;
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent&);
    void OnFocusLost(wxCommandEvent&) { Tidy(); }
    void UndoEdit();
    void Tidy();

    Limits m_limits;
    std::function<void()> m_onEdit;
    wxString m_acceptedText;
};
