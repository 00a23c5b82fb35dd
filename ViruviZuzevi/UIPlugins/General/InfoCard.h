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
    /// For a card whose controls take colours of their own: the toolkit restyles each control that is made in
    /// a card that passes its colour on, and a page has dozens.
    void KeepColourToItself();
    virtual void OnPaint(wxPaintEvent& event);
    /// Covers the whole panel with the empty box.
    void DrawCard(wxDC& dc) const;

private:
    const wxColour m_surroundings;
};

/// An area that scrolls when its content does not fit. In a direction in which it does not scroll, it takes
/// the size of its content, so that its parent grows with it.
///
/// It is a plain panel for as long as its content fits: a scrolled window and its bars cost the toolkit more
/// than most pages' widgets, and most windows never need them. Once the room that its parent gives it is too
/// small, it moves into a scrolled window that takes its place in the parent, and stays there.
class ScrolledArea : public wxPanel
{
public:
    /// Takes the colours of `parent`. `scrolling` is wxHORIZONTAL, wxVERTICAL or wxBOTH.
    explicit ScrolledArea(wxWindow* parent, int scrolling = wxBOTH);

    /// To be called after the content has changed.
    void LayoutContent();
    /// What shows the area in its parent: the area itself, or the scrolled window that holds it.
    wxWindow& View();
    /// The least size is that of the view: once the area scrolls, its scrolled window's.
    void SetMinSize(const wxSize& size) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnSize(wxSizeEvent& event);
    /// Whether the content needs more room in a direction in which the area scrolls than it has.
    bool IsCut() const;
    /// Moves the area into a scrolled window, which takes its place in the parent's sizer.
    void StartScrolling();

    const int m_scrolling;
    wxScrolledWindow* m_scroller = nullptr;
    bool m_checkDue = false;
};

/// What a ScrolledArea that never scrolls would be: a panel in the colours of its parent that takes the size of
/// its content.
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
