#include "controls/DecimalField.h"

#include "util/VyrHelper.h"

#include <algorithm>

namespace
{

float NumberOf(const wxString& text)
{
    double number = 0;
    return text.ToDouble(&number) ? static_cast<float>(number) : 0;
}

wxString WithOneDecimal(float number)
{
    const wxString text = wxString::Format("%0.1f", number);
    // What rounds to zero has no sign.
    return NumberOf(text) == 0 ? wxString::Format("%0.1f", 0.0) : text;
}

} // namespace

DecimalField::DecimalField(wxWindow* parent, wxWindowID id, const Limits& limits,
                           std::function<void()> onEdit)
    : CustomCNTextCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxTE_CENTRE), m_limits(limits),
      m_onEdit(std::move(onEdit))
{
    SetInitialSize({GetSizeFromText("-000.0").x, wxDefaultCoord});
    ShowText(_("0"));

    Bind(wxEVT_CHAR, &DecimalField::OnChar, this);
    Bind(wxEVT_TEXT, &DecimalField::OnText, this);
    parent->Bind(wxEVT_CNTEXTCTRLKILLFOCUS, &DecimalField::OnFocusLost, this, GetId());
}

float DecimalField::GetNumber() const
{
    return NumberOf(m_acceptedText);
}

void DecimalField::ShowNumber(float number)
{
    ShowText(WithOneDecimal(number));
}

void DecimalField::ShowText(const wxString& text)
{
    m_acceptedText = text;
    if (text != GetValue())
        ChangeValue(text);
}

bool DecimalField::AllowsCharacter(wxUniChar character) const
{
    return (character >= '0' && character <= '9') || (character == '-' && m_limits.min < 0) ||
           character == (VyrHelper::GetDecimalFormat() ? ',' : '.');
}

bool DecimalField::HoldsAcceptableText() const
{
    // Pasted text has not been through OnChar().
    const wxString text = GetValue();
    const float number = NumberOf(text);
    return number >= m_limits.min && number <= m_limits.max &&
           std::all_of(text.begin(), text.end(), [this](wxUniChar each) { return AllowsCharacter(each); });
}

void DecimalField::OnChar(wxKeyEvent& event)
{
    const wxChar character = event.GetUnicodeKey();
    const bool writes = character >= WXK_SPACE && character != WXK_DELETE && !event.HasModifiers();
    const bool hasRoom = GetValue().length() - GetStringSelection().length() < m_limits.length;
    event.Skip(!writes || (hasRoom && AllowsCharacter(character)));
}

void DecimalField::OnText(wxCommandEvent&)
{
    // GTK is still in the middle of the edit, so the text cannot be put back here.
    if (!HoldsAcceptableText())
        return CallAfter(&DecimalField::UndoEdit);

    m_acceptedText = GetValue();
    m_onEdit();
}

void DecimalField::UndoEdit()
{
    if (GetValue() == m_acceptedText)
        return;
    Tidy();
    SetInsertionPointEnd();
}

void DecimalField::Tidy()
{
    const bool wasEmpty = m_acceptedText.empty();
    const float number = GetNumber();
    ShowNumber(number);
    if (wasEmpty || GetNumber() != number)
        m_onEdit();
}
