#pragma once

#include <wx/control.h>

#include <vector>

/// The filled share of a bar: a gradient from top to bottom.
struct CNProgressBar_ProgressCustomInfo
{
    wxColour top;
    wxColour bottom;
};

/// The look of a bar. What is left unset comes from the theme.
struct CNProgressBarCustomInfo
{
    wxFont font;
    wxColour background;
    wxColour border;
    wxColour text;
    CNProgressBar_ProgressCustomInfo progress;
};

/// A stretch of a bar.
struct RegionAttribute
{
    int percent = 0;
    wxColour top;
    wxColour bottom;
};

/// A bar from 0 to 100 with its label written on it.
class CNProgressBar : public wxControl
{
public:
    CNProgressBar(CNProgressBarCustomInfo look, wxWindow* parent, wxWindowID id, const wxString& label = {},
                  int percent = 0, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    void UpdateProgress(const wxString& label, int percent);
    int GetValue() const { return m_percent; }

    bool AcceptsFocus() const override { return false; }
    /// The same for every bar; the toolkit would look them up anew for each drawing.
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    /// What is filled, from the left.
    virtual std::vector<RegionAttribute> Regions() const;
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent&);
    void DrawLabel(wxDC& dc, const wxRect& part, const wxColour& colour) const;

    CNProgressBarCustomInfo m_look;
    int m_percent = 0;
};

/// A bar of several stretches, such as the uses of a disk.
class CNProgressBarEx : public CNProgressBar
{
public:
    using CNProgressBar::CNProgressBar;

    /// Once there are regions, they are shown in place of the bar's value.
    void SetRegionAttributes(std::vector<RegionAttribute> regions);
    const std::vector<RegionAttribute>& GetRegionAttributes() const { return m_regions; }

protected:
    std::vector<RegionAttribute> Regions() const override;

private:
    std::vector<RegionAttribute> m_regions;
};
