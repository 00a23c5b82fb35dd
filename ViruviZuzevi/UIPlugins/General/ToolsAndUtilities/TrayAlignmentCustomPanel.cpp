/*
 * Shows a sheet's picture at its own size, with a label painted over its middle. The picture and
 * the colour of the label follow the enabled state.
 */
#include "UIPlugins/General/ToolsAndUtilities/TrayAlignmentCustomPanel.h"

#include "controls/Drawing.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>

TrayAlignmentCustomPanel::TrayAlignmentCustomPanel(const wxString& label, const wxBitmap& bitmap,
                                                   const wxBitmap& disabledBitmap, wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, SizeOf(bitmap)), m_label(label), m_bitmap(bitmap),
      m_disabledBitmap(disabledBitmap)
{
    SetName(label);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &TrayAlignmentCustomPanel::OnPaint, this);
}

// IsEnabled is also false while a parent is disabled, so disabling the group around the sheet
// greys it too. The picture is drawn first because the label lies on top of it.
void TrayAlignmentCustomPanel::OnPaint(wxPaintEvent&)
{
    const wxColour disabledText(165, 162, 148);
    wxPaintDC dc(this);
    DrawCentredVertically(dc, IsEnabled() ? m_bitmap : m_disabledBitmap, 0, GetClientRect());
    CUPaintDC::DrawText(dc, m_label, GetClientRect(), wxALIGN_CENTER, GetTheme("Dialog").textFont,
                        IsEnabled() ? *wxBLACK : disabledText);
}
