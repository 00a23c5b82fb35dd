/*
 * Makes a row of buttons from the collected entries and paints the strip behind them.
 * CreateControls() does its work once, so the entries have to be there before it. The background
 * bitmap and colour are read at each paint instead, so they can be set before or after.
 */
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsToolBar.h"

#include "controls/ImageTextButton.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>


namespace
{

constexpr int LeadingSpace = 10;
constexpr int ButtonGap = 5;
const wxSize ButtonSize{45, 25};
const wxSize SeparatorSize{1, 25};
const wxColour ButtonColour(205, 205, 205);

/// The buttons' face: a grey that darkens from the top, as wide as a pixel and as high as a button.
wxBitmap SectionBackground(const wxWindow& bar)
{
    return GetBundleResource("section_grey.png").GetBitmap(bar.FromDIP(wxSize(1, ButtonSize.y)));
}

} // namespace

WorkflowsToolBar::WorkflowsToolBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &WorkflowsToolBar::OnPaint, this);
}

void WorkflowsToolBar::CreateControls()
{
    if (std::exchange(m_created, true))
        return;
    // One bitmap, sized for this window's display scale at the time of the call, serves as the
    // face of the buttons.
    const wxBitmap face = SectionBackground(*this);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(LeadingSpace));
    for (const WorkflowButton& entry : m_buttons)
    {
        ImageTextButton* button = entry.Make(this, ButtonSize, SeparatorSize);
        // A separator is one unit wide and shows just the plain colour.
        if (!entry.IsSeparator())
            button->SetBackGroundBitmap(face);
        button->SetBackGroundColor(ButtonColour);
        button->SetForeGroundColor(*wxBLACK);
        row->Add(button, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(ButtonGap)));
    }
    // Takes up the spare width, so that the buttons stay together at the left.
    row->AddStretchSpacer();
    SetSizer(row);
    row->SetSizeHints(this);
}

void WorkflowsToolBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_colour));
    const wxRect area(wxPoint(), GetClientSize());
    // A valid bitmap wins over the colour, which is then not drawn.
    if (m_background.IsOk())
        CUPaintDC::bitmapRepeat(dc, m_background, area, false, true);
    else
        dc.DrawRectangle(area);
}
