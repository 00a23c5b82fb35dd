/*
 * Lays out captions for job counts in a two-column grid and paints the rounded card behind them,
 * with a darker band under the last row.
 */
#include "main/Disconnected/CJobStatusPanel.h"

#include "main/Disconnected/TextItems.h"

#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/Fonts.h>

#include <wx/dcclient.h>
#include <wx/translation.h>

namespace
{

const wxColour CardColour(230, 230, 230);
const wxColour TotalColour(210, 210, 210);

constexpr int TitleRoom = 70;
constexpr int RowGap = 3;
constexpr int Gap = 10;
constexpr int Radius = 5;
constexpr int TotalBandHeight = 22;

} // namespace

// The card is drawn from the client size, so a resize has to repaint the whole panel; otherwise
// pieces of the old outline would remain.
CJobStatusPanel::CJobStatusPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundColour(DisconnectedPageColour);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(NewText(this, "status here", QelFont_TitleBold(), CardColour),
               wxSizerFlags().Center().Border(wxTOP | wxBOTTOM, FromDIP(TitleRoom)));
    sizer->AddStretchSpacer();

    auto* grid = new wxFlexGridSizer(2, FromDIP(RowGap), FromDIP(Gap));
    // Column 1 holds the values, since AddTextItem() fills two cells, the caption and then the
    // value.
    grid->AddGrowableCol(1);
    for (const wxString& label :
         {_("Printing:"), _("Waiting to Print:"), _("Processing:"), _("Waiting to Process:")})
        AddTextItem(this, *grid, label, CardColour);
    // Two spacers fill one row of the grid. With a single one, the next caption would land in the
    // value column.
    grid->AddSpacer(FromDIP(Gap));
    grid->AddSpacer(FromDIP(Gap));
    AddTextItem(this, *grid, _("Active Jobs:"), CardColour);
    // This row lies on the band that OnPaint() draws at the bottom, hence the other background.
    AddTextItem(this, *grid, _("Total Jobs:"), TotalColour);
    sizer->Add(grid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Gap)));
    sizer->AddSpacer(FromDIP(RowGap));
    SetSizer(sizer);

    Bind(wxEVT_PAINT, &CJobStatusPanel::OnPaint, this);
}

void CJobStatusPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect card = GetClientRect();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(CardColour);
    dc.DrawRoundedRectangle(card, FromDIP(Radius));

    const int band = FromDIP(TotalBandHeight);
    CUPaintDC::Fill(dc, {card.x, card.height - band, card.width, band}, TotalColour);
    // The band has covered the lower part of the outline, so the outline is drawn again, with a
    // transparent brush that leaves the fills as they are.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(card, FromDIP(Radius));
}
