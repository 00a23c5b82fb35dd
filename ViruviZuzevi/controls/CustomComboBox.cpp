#include "controls/CustomComboBox.h"

#include "controls/Drawing.h"
#include "controls/ToolTipWidgets.h"
#include "util/VyrHelper.h"

#include <algorithm>

namespace
{

constexpr int MinRowHeight = 18;
constexpr int TextMargin = 3;

bool IsReturn(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
}

} // namespace

bool CustomComboPopup::Create(wxWindow* parent)
{
    Bind(wxEVT_KEY_DOWN, &CustomComboPopup::onKeyDown, this);
    return wxVListBoxComboPopup::Create(parent);
}

int CustomComboPopup::GetSelections(wxArrayInt& rows) const
{
    if (GetSelection() != wxNOT_FOUND)
        rows.push_back(GetSelection());
    return static_cast<int>(rows.size());
}

void CustomComboPopup::onKeyDown(wxKeyEvent& event)
{
    // Escape goes on too: it is how the keyboard leaves the list without choosing.
    if (!HandleKey(event.GetKeyCode(), true))
        event.Skip(IsReturn(event) || event.GetKeyCode() == WXK_ESCAPE);
}

void CustomComboBox::CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    Create(parent, id, wxString(), pos, size, wxCB_READONLY);
    SetPopupControl(new CustomComboPopup);

    Bind(wxEVT_MOTION, &CustomComboBox::OnMotion, this);
    Bind(wxEVT_COMBOBOX, &CustomComboBox::OnCombo, this);
    Bind(wxEVT_KEY_DOWN, &CustomComboBox::onKeyDown, this);
}

bool CustomComboBox::Enable(bool enable)
{
    const bool changed = wxOwnerDrawnComboBox::Enable(enable);
    Refresh();
    return changed;
}

wxString CustomComboBox::TruncateLongName(const wxString& text, int width) const
{
    return VyrHelper::TruncateLongName(text, TruncateType::End, this, width);
}

void CustomComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item == wxNOT_FOUND)
        return;

    const wxRect room = rect.Deflate(TextMargin, 0);
    if (flags & wxODCB_PAINTING_CONTROL)
        DrawCentredVertically(dc, TruncateLongName(GetString(item), room.width), room.x + 1, room);
    else
        DrawCentredVertically(dc, GetString(item), room.x, room);
}

wxCoord CustomComboBox::OnMeasureItem(size_t) const
{
    return std::max(FromDIP(MinRowHeight), GetCharHeight() + TextMargin);
}

void CustomComboBox::OnMotion(wxMouseEvent&)
{
    UpdateToolTip(*this, m_tooltip ? GetStringSelection() : wxString());
}

void CustomComboBox::OnCombo(wxCommandEvent& event)
{
    event.SetString(GetValue());
    event.Skip();
}

void CustomComboBox::onKeyDown(wxKeyEvent& event)
{
    if (IsReturn(event) && !IsPopupShown())
        wxPostEvent(GetParent(), wxCommandEvent(wxEVT_BUTTON, wxID_OK));
    event.Skip();
}
