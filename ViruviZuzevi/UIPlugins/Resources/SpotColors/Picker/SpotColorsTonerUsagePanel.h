#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <wx/panel.h>

#include <optional>

/// A bar chart of the share of each colorant in one colour, under the heading "Toner Usage:". It is told
/// the colour by wxEVT_SPOTCOLORTONERPANEL, whose client data points to eight colorant bytes, or is null.
class SpotColorsTonerUsagePanel : public wxPanel
{
public:
    /// The panel's colorants follow at most this many bars.
    static constexpr size_t LargestColorantCount = 8;

    /// `colorants` holds one letter for each bar, such as "CMYK"; letters beyond the eighth are ignored.
    SpotColorsTonerUsagePanel(wxWindow* parent, const wxString& colorants, int id = wxID_ANY,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void OnTonerChange(wxCommandEvent& event);

    /// Where a colorant's bar lies at the present size; empty without a colour.
    wxRect GetBar(size_t colorant) const;
    /// The percentage written under a bar; empty without a colour.
    wxString GetValueText(size_t colorant) const;

private:
    size_t BarCount() const;
    /// The step from one bar to the next, at the present width.
    int Step() const;
    int LargestBarHeight() const;
    void OnPaint(wxPaintEvent& event);

    wxColour m_frame;
    wxColour m_background;
    wxString m_colorants;
    /// The colour shown. The bars and texts follow from it at every paint, so they fit the present size.
    std::optional<NClr> m_colour;
};
