#pragma once

#include <orvane/appdata/Themer.h>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

/// A panel of the General Info page: a framed box with rounded corners on the page's background.
class InfoCard : public wxPanel
{
public:
    /// What children have to leave free along the edges.
    static constexpr int Padding = 16;

    InfoCard(wxWindow* parent, const Theme& theme);

private:
    void OnPaint(wxPaintEvent& event);
};

/// A part of a card that scrolls when its content does not fit.
class ScrolledArea : public wxScrolledWindow
{
public:
    /// Takes the colours of `parent`.
    explicit ScrolledArea(wxWindow* parent);

    /// To be called after the content has changed.
    void LayoutContent();
};

/// A static text that shows `text` as it is, ampersands included.
wxStaticText* NewPlainText(wxWindow* parent, const wxString& text, const wxFont& font,
                           const wxColour& colour);
/// A bullet before `text`, which is wrapped at `width` pixels.
wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width);
