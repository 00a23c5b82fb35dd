/*
 * Builds and paints a rounded strip that holds a framed colour sample and two captioned names. The
 * monitor name is set once, in the constructor, while the output name and the sample can be
 * replaced at any time afterwards. Each new sample is drawn into a fresh image, and OnPaint draws
 * just the ground behind the child windows.
 */
#include "UIPlugins/Resources/Profiles/PaperSimulation/MonitorProfilePanel.h"

#include "controls/DialogLayout.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/stattext.h>

namespace
{

constexpr int PreviewSide = 60;
constexpr int PreviewFrame = 5;
constexpr int Padding = 12;
constexpr int CornerRadius = 8;
constexpr int NameWidth = 160;
constexpr int NameTextWidth = 150;

// Shortens the name to a little less than the label's width, and offers the full name as a tooltip
// if something was cut off.
void ShowName(CustomStaticToolTipText& label, const wxString& name)
{
    const wxString shown =
        VyrHelper::TruncateLongName(name, TruncateType::End, &label, label.FromDIP(NameTextWidth));
    label.SetLabelText(shown);
    label.SetToolTipString(shown == name ? wxString() : name);
}

} // namespace

// The rounded outline follows the client rectangle, so a resize has to repaint the whole panel or
// parts of the old outline would remain.
MonitorProfilePanel::MonitorProfilePanel(wxWindow* parent, const wxString& monitorProfilePath)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_preview(new QelStaticBitmap(this, wxID_ANY, {}))
{
    SetBackgroundColour(GetTheme().background);
    SetMonitorBitmap(*wxWHITE);

    // AddNameColumn adds to the panel's sizer, which must therefore be set before the first column
    // is made.
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
    GetSizer()->Add(m_preview, wxSizerFlags().Border(wxALL, FromDIP(Padding)));
    m_outputName = AddNameColumn(_("Output Profile:"));
    ShowName(*AddNameColumn(_("Monitor Profile:")), monitorProfilePath.AfterLast('/'));

    Bind(wxEVT_PAINT, &MonitorProfilePanel::OnPaint, this);
}

void MonitorProfilePanel::SetOutputProfileName(const wxString& name)
{
    ShowName(*m_outputName, name);
}

void MonitorProfilePanel::SetMonitorBitmap(const wxColour& colour)
{
    const wxRect square(FromDIP(wxSize(PreviewSide, PreviewSide)));
    // The image starts uncleared, so the first fill has to cover it whole. At 60 pixels a side,
    // the insets of 0, 1 and 5 leave a line one pixel wide, a white frame of four and a colour
    // square of 50.
    wxImage image(square.GetSize(), false);
    const auto fill = [&](int inset, const wxColour& with) {
        image.SetRGB(square.Deflate(inset, inset), with.Red(), with.Green(), with.Blue());
    };
    fill(0, GetTheme("Dialog").line);
    fill(1, *wxWHITE);
    fill(FromDIP(PreviewFrame), colour);
    m_preview->SetBitmap(image);
}

CustomStaticToolTipText* MonitorProfilePanel::AddNameColumn(const wxString& caption)
{
    const Theme& theme = GetTheme("Dialog");
    auto* label = new wxStaticText(this, wxID_ANY, caption);
    label->SetFont(theme.labelFont);
    label->SetForegroundColour(theme.secondaryText);
    auto* name = new CustomStaticToolTipText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                             wxST_NO_AUTORESIZE);
    name->SetFont(theme.textFont);
    name->SetForegroundColour(theme.text);
    // The label starts empty and does not resize itself, so the minimum size reserves its place.
    name->SetMinSize({FromDIP(NameWidth), name->GetCharHeight()});

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, wxSizerFlags().Border(wxBOTTOM, FromDIP(DialogSpacing::Gap / 2)));
    column->Add(name);
    GetSizer()->Add(column, wxSizerFlags(1).CenterVertical().Border(wxLEFT, FromDIP(DialogSpacing::Gap)));
    return name;
}

void MonitorProfilePanel::OnPaint(wxPaintEvent&)
{
    const Theme& theme = GetTheme("Dialog");
    wxPaintDC dc(this);
    // The corners outside the rounding must show the dialog's background, so that is laid down
    // first.
    CUPaintDC::Fill(dc, GetClientRect(), theme.background);
    dc.SetPen(theme.line);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRoundedRectangle(GetClientRect(), FromDIP(CornerRadius));
}
