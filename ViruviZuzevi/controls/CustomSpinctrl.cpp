#include "controls/CustomSpinctrl.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr int Base = 10;
constexpr char Digits[] = "0123456789";
constexpr int TextPadding = 20;
constexpr int ArrowsGap = 2;

bool IsDigit(wxUniChar character)
{
    return character >= '0' && character <= '9';
}

long ToLongOrZero(const wxString& text)
{
    long number = 0;
    return text.ToLong(&number) ? number : 0;
}

wxUniChar DecimalSeparator()
{
    const wxString separator = wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER);
    return separator.empty() ? wxUniChar('.') : separator[0];
}

} // namespace

// GTK's spin control keeps a number of its own and rewrites the text, so this one is a field beside two
// arrows.
CustomSpinctrl::CustomSpinctrl(wxWindow* parent, wxWindowID id, long min, long max, const wxString& format,
                               const wxPoint& pos, const wxSize& size, int style)
    : wxPanel(parent, id, pos, wxDefaultSize, wxTAB_TRAVERSAL, "wxSpinCtrl"), m_displayFormat(format),
      m_field(new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, size)),
      m_arrows(new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_HORIZONTAL)),
      m_min(min), m_max(max), m_value(min - 1), m_wraps((style & wxSP_WRAP) != 0)
{
    // The arrows' own number only tells the direction: every change of it is vetoed.
    m_arrows->SetRange(-1, 1);
    m_arrows->SetValue(0);
    m_arrows->SetCanFocus(false);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_field, wxSizerFlags(1).Expand());
    sizer->Add(m_arrows, wxSizerFlags().Expand().Border(wxLEFT, ArrowsGap));
    SetSizer(sizer);
    SetInitialSize();

    m_arrows->Bind(wxEVT_SPIN_UP, &CustomSpinctrl::OnSpinCtrlUp, this);
    m_arrows->Bind(wxEVT_SPIN_DOWN, &CustomSpinctrl::OnSpinCtrlDown, this);
    m_field->Bind(wxEVT_KEY_DOWN, &CustomSpinctrl::OnKeyDown, this);
    m_field->Bind(wxEVT_TEXT, &CustomSpinctrl::OnTextChange, this);
}

// The value

void CustomSpinctrl::SetValue(long value)
{
    if (value > m_max)
        value = m_wraps ? m_min : m_max;
    else if (value < m_min)
        value = m_wraps ? m_max : m_min;
    m_value = value;
    SetTextValue(GetDisplayValue(value));
}

void CustomSpinctrl::SetTextValue(const wxString& text)
{
    m_lastText = text;
    m_field->ChangeValue(text);
}

void CustomSpinctrl::SetUnitValue()
{
    m_step = GetDividor();
    for (unsigned digit = 0; digit < GetDisplayPrecision() && m_step > 1; ++digit)
        m_step /= Base;
}

// The range

void CustomSpinctrl::SetRange(long min, long max)
{
    m_min = min;
    m_max = max;
    m_field->SetMinSize(wxSize(GetUIWidth(), wxDefaultCoord));
    SetRangeUI();
}

void CustomSpinctrl::GetRange(long& min, long& max) const
{
    min = m_min;
    max = m_max;
}

void CustomSpinctrl::SetRangeFormat(const wxString& format)
{
    m_rangeFormat = format;
    SetRangeUI();
}

wxString CustomSpinctrl::GetRangeText() const
{
    wxString text = m_rangeFormat.Contains("%s") ? m_rangeFormat : "(%s - %s)";
    text.Replace("%s", GetDisplayValue(m_min), false);
    text.Replace("%s", GetDisplayValue(m_max), false);
    return text;
}

void CustomSpinctrl::SetRangeUI()
{
    if (GetUIWidth() > m_field->GetEffectiveMinSize().x)
        m_field->SetMinSize(wxSize(GetUIWidth(), wxDefaultCoord));
    InvalidateBestSize();
    SetToolTips(GetRangeText());
}

void CustomSpinctrl::ShowToolTip(bool show)
{
    if (show)
        SetRangeUI();
    else
        SetToolTips({});
    Refresh();
}

void CustomSpinctrl::SetToolTips(const wxString& text)
{
    for (wxWindow* window : std::initializer_list<wxWindow*>{this, m_field, m_arrows})
        window->SetToolTip(text);
}

int CustomSpinctrl::GetUIWidth() const
{
    return m_field->GetTextExtent((m_min < 0 ? "-9" : "9") + GetDisplayValue(m_max) + "9").x + TextPadding;
}

// Between values and texts

long CustomSpinctrl::GetDividor() const
{
    return std::lround(std::pow(Base, m_divisorExponent));
}

unsigned CustomSpinctrl::GetDisplayPrecision() const
{
    const wxString rest = m_displayFormat.AfterFirst('.');
    return static_cast<unsigned>(ToLongOrZero(rest.substr(0, rest.find_first_not_of(Digits))));
}

wxString CustomSpinctrl::GetDisplayValue(long value) const
{
    if (m_displayFormat.Contains("."))
        return wxString::Format(m_displayFormat, static_cast<double>(value) / GetDividor());
    return wxString::Format(m_displayFormat, static_cast<int>(value / GetDividor()));
}

long CustomSpinctrl::GetLongValue(const wxString& text)
{
    const size_t point = text.find_first_of(wxString(".,") + DecimalSeparator());
    if (point == wxString::npos || point + 1 == text.length())
        return ToLongOrZero(text);

    constexpr long Largest = std::numeric_limits<long>::max() / Base - 1;
    const long whole = std::abs(std::clamp(ToLongOrZero(text.substr(0, point)), -Largest, Largest));
    const long tenths = whole * Base + (IsDigit(text[point + 1]) ? text[point + 1] - '0' : 0);
    return text.StartsWith("-") ? -tenths : tenths;
}

void CustomSpinctrl::AdjustDouble(double& shown) const
{
    shown += (shown >= 0 ? 0.5 : -0.5) / GetDividor();
}

std::optional<long> CustomSpinctrl::ParseValue(const wxString& text) const
{
    double shown = 0;
    if (!text.ToDouble(&shown))
        return std::nullopt;

    AdjustDouble(shown);
    const long double stored = std::trunc(shown * GetDividor());
    const bool inRange = stored >= m_min && stored <= m_max; // False for what is not a number, too.
    return inRange ? std::optional(static_cast<long>(stored)) : std::nullopt;
}

bool CustomSpinctrl::IsWrongFormat(const wxString& text) const
{
    // The C library would also read a plus sign, leading blanks and hexadecimal numbers.
    const size_t afterSign = m_min < 0 && text.StartsWith("-") ? 1 : 0;
    if (text.find_first_not_of(wxString(Digits) + DecimalSeparator(), afterSign) != wxString::npos)
        return false;

    if (long number = 0; text.ToLong(&number) && m_displayFormat.Contains("d"))
        return true;
    const size_t point = text.find(DecimalSeparator());
    return point != wxString::npos && text.length() - point - 1 == GetDisplayPrecision();
}

void CustomSpinctrl::GetSelection(const wxString& oldText, const wxString& newText, long& from, long& to)
{
    from =
        std::mismatch(oldText.begin(), oldText.end(), newText.begin(), newText.end()).first - oldText.begin();
    to = std::max(from, from + static_cast<long>(oldText.length()) - static_cast<long>(newText.length()) + 1);
}

// The operator's changes

void CustomSpinctrl::OnSpinCtrlUp(wxSpinEvent& event)
{
    event.Veto();
    Step(m_step);
}

void CustomSpinctrl::OnSpinCtrlDown(wxSpinEvent& event)
{
    event.Veto();
    Step(-m_step);
}

void CustomSpinctrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_UP)
        Step(m_step);
    else if (event.GetKeyCode() == WXK_DOWN)
        Step(-m_step);
    else
        event.Skip();
}

void CustomSpinctrl::Step(long change)
{
    const long before = m_value;
    SetValue(m_value + change);
    if (m_value != before)
        NotifyOwner();
}

void CustomSpinctrl::OnTextChange(wxCommandEvent&)
{
    const wxString typed = m_field->GetValue();
    if (typed == m_lastText)
        return;

    const std::optional<long> value = ParseValue(typed);
    if (!value || !IsWrongFormat(typed))
        return UndoEdit(typed);
    m_lastText = typed;
    m_value = *value;
    NotifyOwner();
}

void CustomSpinctrl::UndoEdit(const wxString& typed)
{
    long from = 0;
    long to = 0;
    GetSelection(m_lastText, typed, from, to);
    m_field->ChangeValue(m_lastText);
    m_field->SetSelection(from, std::min(to, static_cast<long>(m_lastText.length())));
}

void CustomSpinctrl::NotifyOwner()
{
    wxCommandEvent changed(wxEVT_TEXT, GetId());
    changed.SetEventObject(this);
    changed.SetString(m_lastText);
    ProcessWindowEvent(changed);
}
