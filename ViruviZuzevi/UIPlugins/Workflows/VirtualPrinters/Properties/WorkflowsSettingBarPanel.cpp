/*
 * Paints a bar with an optional picture, a bold title and a default mark, and posts an event to
 * its parent when a click lands in the hot area. CreateControls selects bar or toggle painting and
 * creates the buttons collected by AddButton, so the buttons must be added before it. Both
 * painters change the shared font, so each sets the weight it needs before it measures text.
 */
#include "UIPlugins/Workflows/VirtualPrinters/Properties/WorkflowsSettingBarPanel.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(cnEVENT_SHOWALLSETTINGBAR, wxCommandEvent);

namespace
{

constexpr int Inset = 2;
constexpr int ButtonGap = 4;
/// The title gives way before the bar's right end by this much.
constexpr int TitleRightRoom = 30;

} // namespace

WorkflowsSettingBarPanel::WorkflowsSettingBarPanel(wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_font(GetTheme("Default").textFont.Bold())
{
    Bind(wxEVT_PAINT, &WorkflowsSettingBarPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &WorkflowsSettingBarPanel::OnSize, this);
    Bind(wxEVT_MOTION, &WorkflowsSettingBarPanel::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &WorkflowsSettingBarPanel::OnMouseLeftDown, this);
}

void WorkflowsSettingBarPanel::SetTitle(const wxString& title)
{
    m_title = title;
    // The title is painted by hand from the member; the window label only repeats it.
    SetLabel(title);
}

// Creates no window yet. Labels and ids are matched by index, so both arrays must grow together.
void WorkflowsSettingBarPanel::AddButton(const wxString& label, int id)
{
    m_buttonLabels.push_back(label);
    m_buttonIds.push_back(id);
}

// Meant for one call: a second one would create all the buttons again.
void WorkflowsSettingBarPanel::CreateControls(bool toggleMode)
{
    m_toggleMode = toggleMode;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (size_t i = 0; i < m_buttonIds.size(); ++i)
    {
        row->AddSpacer(FromDIP(ButtonGap));
        row->Add(new wxButton(this, m_buttonIds[i], m_buttonLabels[i]), wxSizerFlags().CentreVertical());
    }
    column->Add(row, wxSizerFlags().Right());
    SetSizer(column);
    // Also sets the bar's minimum size, so a caller that wants its own height has to set it
    // afterwards.
    column->SetSizeHints(this);
}

void WorkflowsSettingBarPanel::EnableButton(int id, bool enable)
{
    // FindWindow also looks at the window it is called on, so without the second test the bar's
    // own id would disable the whole bar.
    if (wxWindow* button = FindWindow(id); button && button != this)
        button->Enable(enable);
}

void WorkflowsSettingBarPanel::SetDisplayStrings(const wxString& first, const wxString& second)
{
    m_displayTexts[0] = first;
    m_displayTexts[1] = second;
}

void WorkflowsSettingBarPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect area(GetClientAreaOrigin(), GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(area);
    if (m_background.IsOk())
    {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        CUPaintDC::bitmapRepeat(dc, m_background, area, true, true);
    }
    else
    {
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(area);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(GetTheme("Default").text);
    // The background is already filled here, so either painter only adds its content on top.
    if (m_toggleMode)
        PaintToggle(dc, area);
    else
        PaintBar(dc, area);
}

// At normal scale, with a picture 12 wide and an item gap of 6, the title starts 2 + 12 + 6 = 20
// pixels from the left; without a picture it starts at 2.
void WorkflowsSettingBarPanel::PaintBar(wxDC& dc, const wxRect& area)
{
    m_font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(m_font);
    int x = area.x + FromDIP(Inset);
    if (m_leftBitmap.IsOk())
    {
        // Centres the picture by its logical height: one 12 high in a bar of 20 starts 4 pixels
        // down.
        dc.DrawBitmap(m_leftBitmap, x, area.y + (area.height - m_leftBitmap.GetLogicalHeight()) / 2, true);
        x += m_leftBitmap.GetLogicalWidth() + FromDIP(m_itemGap);
    }
    const wxSize title = dc.GetTextExtent(m_title);
    const int y = area.y + (area.height - title.y) / 2;
    dc.DrawText(VyrHelper::TruncateLongName(m_title, TruncateType::End, nullptr,
                                            area.width - FromDIP(TitleRightRoom), &dc),
                x, y);
    if (m_default)
    {
        // The weight stays changed in the member after painting, which is why this method begins
        // by making it bold again.
        m_font.SetWeight(wxFONTWEIGHT_NORMAL);
        dc.SetFont(m_font);
        dc.DrawText(_("(Default)"), x + title.x + FromDIP(m_itemGap), y);
    }
}

void WorkflowsSettingBarPanel::PaintToggle(wxDC& dc, const wxRect& area)
{
    m_font.SetWeight(wxFONTWEIGHT_BOLD);
    m_font.SetUnderlined(false);
    dc.SetFont(m_font);
    const wxSize title = dc.GetTextExtent(m_title);
    dc.DrawText(m_title, area.x + m_leftMargin, (area.height - title.y) / 2);
}

bool WorkflowsSettingBarPanel::InHotArea(const wxMouseEvent& event) const
{
    // The pointer is tested as a rectangle of one pixel. An empty hot area intersects nothing, so
    // neither the hand cursor nor the event occurs then.
    return m_hotArea.Intersects(wxRect(event.GetPosition(), wxSize(1, 1)));
}

void WorkflowsSettingBarPanel::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}

void WorkflowsSettingBarPanel::OnMouseMove(wxMouseEvent& event)
{
    if (InHotArea(event))
        wxSetCursor(wxCursor(wxCURSOR_HAND));
    event.Skip();
}

void WorkflowsSettingBarPanel::OnMouseLeftDown(wxMouseEvent& event)
{
    if (InHotArea(event))
    {
        wxCommandEvent clicked(cnEVENT_SHOWALLSETTINGBAR, GetId());
        // Posted rather than handled at once, so the parent's handler runs after this one has
        // returned.
        wxPostEvent(GetParent(), clicked);
    }
    event.Skip();
}
