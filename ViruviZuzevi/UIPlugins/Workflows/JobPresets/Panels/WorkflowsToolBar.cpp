#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsToolBar.h"

#include "controls/ImageTextButton.h"

#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <array>

namespace
{

constexpr int LeadingSpace = 10;
constexpr int ButtonGap = 5;
const wxSize ButtonSize{45, 25};
const wxSize SeparatorSize{1, 25};
const wxColour ButtonColour(205, 205, 205);

/// The buttons' face: a grey that darkens from the top, one pixel wide.
wxBitmap SectionBackground()
{
    constexpr std::array<unsigned char, 25> Greys{234, 234, 232, 230, 229, 226, 224, 222, 220, 217, 215, 213, 201,
                                                  200, 199, 197, 196, 195, 193, 193, 191, 189, 189, 188, 188};
    wxImage image(1, static_cast<int>(Greys.size()));
    for (int y = 0; y < image.GetHeight(); ++y)
        image.SetRGB(0, y, Greys[y], Greys[y], Greys[y]);
    return wxBitmap(image);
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
    const wxBitmap face = SectionBackground();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(FromDIP(LeadingSpace));
    for (const WorkflowButton& entry : m_buttons)
    {
        auto* button = new ImageTextButton(this, entry.id, wxDefaultPosition,
                                           FromDIP(entry.IsSeparator() ? SeparatorSize : ButtonSize),
                                           wxTAB_TRAVERSAL, "ImageTextButton");
        if (entry.IsSeparator())
        {
            button->SetAsSeparator();
        }
        else
        {
            button->SetText(entry.label);
            button->SetBackGroundBitmap(face);
        }
        button->SetBackGroundColor(ButtonColour);
        button->SetForeGroundColor(*wxBLACK);
        row->Add(button, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(ButtonGap)));
    }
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
    if (m_background.IsOk())
        CUPaintDC::bitmapRepeat(dc, m_background, area, false, true);
    else
        dc.DrawRectangle(area);
}
