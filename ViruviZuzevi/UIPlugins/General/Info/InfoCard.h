#pragma once

#include <orvane/appdata/Themer.h>
#include <orvane/ui/PlainText.h>

#include <wx/panel.h>
#include <wx/scrolwin.h>

/// A panel of the General tab: a framed box with rounded corners.
class InfoCard : public wxPanel
{
public:
    /// What children have to leave free along the edges.
    static constexpr int Padding = 16;

    /// `surroundings` is the theme of what shows beyond the corners.
    InfoCard(wxWindow* parent, const Theme& theme, const Theme& surroundings = GetTheme());

protected:
    virtual void OnPaint(wxPaintEvent& event);
    /// Covers the whole panel with the empty box.
    void DrawCard(wxDC& dc) const;

private:
    const wxColour m_surroundings;
};

/// An area that scrolls when its content does not fit.
class ScrolledArea : public wxScrolledWindow
{
public:
    /// Takes the colours of `parent`.
    explicit ScrolledArea(wxWindow* parent);

    /// To be called after the content has changed.
    void LayoutContent();
};

/// A bullet before `text`, which is wrapped at `width` pixels.
wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width);
