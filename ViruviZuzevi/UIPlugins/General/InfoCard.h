#pragma once

#include <orvane/appdata/Themer.h>
#include <orvane/ui/PlainText.h>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <vector>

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

/// An area that scrolls when its content does not fit. In a direction in which it does not scroll, it takes
/// the size of its content, so that its parent grows with it.
class ScrolledArea : public wxScrolledWindow
{
public:
    /// Takes the colours of `parent`. `scrolling` is wxHORIZONTAL, wxVERTICAL, wxBOTH or 0.
    explicit ScrolledArea(wxWindow* parent, int scrolling = wxBOTH);

    /// To be called after the content has changed.
    void LayoutContent();
};

/// What a ScrolledArea that never scrolls would be, without the scroll bars that it would build and lay out:
/// a panel in the colours of its parent that takes the size of its content.
class ContentPanel : public wxPanel
{
public:
    explicit ContentPanel(wxWindow* parent);

    /// To be called after the content has changed.
    void LayoutContent();
};

/// A row that shares out its room by proportion, but asks only for what its items need side by side: a plain
/// box sizer asks for enough to give each item its minimum at its share. Stacked, it lays its items one below
/// the other, each as wide as the row.
class SharingRowSizer : public wxBoxSizer
{
public:
    SharingRowSizer() : wxBoxSizer(wxHORIZONTAL) {}

    /// Adds an item that takes `share` of the row's width while the items are side by side.
    void AddShare(wxWindow* window, int share, int border);
    void Stack(bool stacked);
    bool IsStacked() const { return GetOrientation() == wxVERTICAL; }
    /// What the items need side by side, however they are laid now.
    int SideBySideWidth() const;

    wxSize CalcMin() override;

private:
    std::vector<int> m_shares;
};

/// A card of columns that share its width, and stack when the page leaves too little room for them.
class ColumnsCard : public InfoCard
{
public:
    ColumnsCard(wxWindow* parent, const Theme& theme);

    void Stack(bool stacked) { m_row->Stack(stacked); }
    int SideBySideWidth() const { return m_row->SideBySideWidth(); }

protected:
    /// Adds a column, inside the card's padding, that takes `share` of its width.
    void AddColumn(wxWindow* column, int share);

private:
    SharingRowSizer* const m_row;
};

/// `text` wrapped at `width` pixels in the font of `window`, or wider where a word would not fit: a word is
/// never broken.
wxString WrapBetweenWords(const wxString& text, const wxWindow& window, int width);

/// A plain text of `text` wrapped between words at `width` pixels. `lineHeight`, if given, gets the height of
/// one of its lines.
wxStaticText* NewWrappedText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour,
                             int width, int* lineHeight = nullptr);

/// A bullet before `text`, which is wrapped at `width` pixels.
wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width);
