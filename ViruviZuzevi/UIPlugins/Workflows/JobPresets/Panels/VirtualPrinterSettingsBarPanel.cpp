#include "UIPlugins/Workflows/JobPresets/Panels/VirtualPrinterSettingsBarPanel.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(cnEVENT_VPDETAILSEXPAND, wxCommandEvent);
wxDEFINE_EVENT(cnEVENT_VPSETTINGBARCLICK, wxCommandEvent);

namespace
{

constexpr int TextInset = 2;
constexpr int ArrowInset = 4;
constexpr int ButtonGap = 4;
constexpr int ArrowRoom = 26;
constexpr int ArrowSize = 16;

wxBitmap Arrow(const char* name, const wxWindow& window)
{
    return GetBundleResource(name).GetBitmap(window.FromDIP(wxSize(ArrowSize, ArrowSize)));
}

} // namespace

VirtualPrinterSettingsBarPanel::VirtualPrinterSettingsBarPanel(wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_collapseArrow(Arrow("arrow_expanded", *this)), m_expandArrow(Arrow("arrow_collapsed", *this))
{
    SetFont(GetFont().Bold());
    Bind(wxEVT_PAINT, &VirtualPrinterSettingsBarPanel::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &VirtualPrinterSettingsBarPanel::OnLeftDown, this);
}

void VirtualPrinterSettingsBarPanel::CreateControls()
{
    if (std::exchange(m_created, true))
        return;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const WorkflowButton& entry : m_buttons)
    {
        row->AddSpacer(FromDIP(ButtonGap));
        row->Add(new wxButton(this, entry.id, entry.label), wxSizerFlags().Align(wxALIGN_CENTER));
    }
    row->AddSpacer(FromDIP(ArrowRoom));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, wxSizerFlags().Align(wxALIGN_RIGHT));
    SetSizer(column);
    column->SetSizeHints(this);
}

void VirtualPrinterSettingsBarPanel::EnableButton(int id, bool enable)
{
    if (wxWindow* button = FindWindow(id))
        button->Enable(enable);
}

void VirtualPrinterSettingsBarPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxRect area(wxPoint(), size);
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (m_background.IsOk())
        CUPaintDC::bitmapRepeat(dc, m_background, area, true, true);
    else
        CUPaintDC::Fill(dc, area, m_backgroundColour);

    dc.SetFont(GetFont());
    dc.SetTextForeground(GetTheme("Default").text);
    int x = FromDIP(TextInset);
    if (m_leftBitmap.IsOk())
    {
        dc.DrawBitmap(m_leftBitmap, x, (size.y - m_leftBitmap.GetHeight()) / 2, true);
        x += m_leftBitmap.GetWidth();
    }
    dc.DrawText(m_title, x, (size.y - dc.GetTextExtent(m_title).y) / 2);

    if (!m_collapseArrow.IsOk() || !m_expandArrow.IsOk())
        return;
    const wxPoint arrow(size.x - m_collapseArrow.GetWidth() - FromDIP(ArrowInset),
                        (size.y - m_collapseArrow.GetHeight()) / 2);
    dc.DrawBitmap(m_collapsed ? m_expandArrow : m_collapseArrow, arrow, true);
    m_arrowArea = wxRect(arrow, m_collapseArrow.GetSize());
}

void VirtualPrinterSettingsBarPanel::OnLeftDown(wxMouseEvent& event)
{
    if (m_arrowArea.Contains(event.GetPosition()))
    {
        m_collapsed = !m_collapsed;
        Refresh();
        Post(cnEVENT_VPDETAILSEXPAND, m_collapsed ? 0 : 1);
    }
    else
    {
        Post(cnEVENT_VPSETTINGBARCLICK, 0);
    }
}

void VirtualPrinterSettingsBarPanel::Post(wxEventType type, int value)
{
    wxCommandEvent click(type, GetId());
    click.SetInt(value);
    click.SetString(wxString::Format("%lu", m_index));
    click.SetEventObject(this);
    wxPostEvent(GetParent(), click);
}
