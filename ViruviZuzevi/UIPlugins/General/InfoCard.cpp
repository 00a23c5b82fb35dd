#include "UIPlugins/General/InfoCard.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int CornerRadius = 8;
constexpr int ScrollStep = 20;
constexpr int BulletGap = 5;

} // namespace

InfoCard::InfoCard(wxWindow* parent, const Theme& theme, const Theme& surroundings)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_surroundings(surroundings.background)
{
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);
    Bind(wxEVT_PAINT, &InfoCard::OnPaint, this);
}

void InfoCard::KeepColourToItself()
{
    m_inheritFgCol = false;
}

void InfoCard::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawCard(dc);
}

void InfoCard::DrawCard(wxDC& dc) const
{
    CUPaintDC::Fill(dc, GetClientRect(), m_surroundings);
    dc.SetPen(GetTheme().line);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRoundedRectangle(GetClientRect(), FromDIP(CornerRadius));
}

ScrolledArea::ScrolledArea(wxWindow* parent, int scrolling) : wxPanel(parent), m_scrolling(scrolling)
{
    SetBackgroundColour(parent->GetBackgroundColour());
    SetOwnForegroundColour(parent->GetForegroundColour());
    Bind(wxEVT_SIZE, &ScrolledArea::OnSize, this);
}

void ScrolledArea::LayoutContent()
{
    InvalidateBestSize();
    if (m_scroller)
    {
        m_scroller->FitInside();
        m_scroller->Layout();
    }
    Layout();
    // Content that has grown may no longer fit, which is known once the parent has laid the area out anew.
    if (!m_scroller && !std::exchange(m_checkDue, true))
    {
        CallAfter([this] {
            m_checkDue = false;
            if (!m_scroller && IsCut())
                StartScrolling();
        });
    }
}

wxWindow& ScrolledArea::View()
{
    if (m_scroller)
        return *m_scroller;
    return *this;
}

void ScrolledArea::SetMinSize(const wxSize& size)
{
    if (m_scroller)
        m_scroller->SetMinSize(size);
    else
        wxPanel::SetMinSize(size);
}

wxSize ScrolledArea::DoGetBestSize() const
{
    wxSize best = wxPanel::DoGetBestSize();
    if (m_scroller)
        return best;
    // As the scrolled window would, the area asks for no more than its least size in a direction in which it
    // scrolls, so that its parent does not grow to the size of the content.
    const wxSize least = GetMinSize();
    if (m_scrolling & wxHORIZONTAL)
        best.x = std::max(least.x, 0);
    if (m_scrolling & wxVERTICAL)
        best.y = std::max(least.y, 0);
    return best;
}

void ScrolledArea::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_scroller && IsCut())
        StartScrolling();
}

bool ScrolledArea::IsCut() const
{
    wxSizer* content = GetSizer();
    if (!content || !GetContainingSizer())
        return false;
    const wxSize needed = content->GetMinSize();
    const wxSize room = GetSize();
    // An area that its parent has not laid out yet has no room to judge by.
    if (room.x <= 0 || room.y <= 0)
        return false;
    const bool wider = (m_scrolling & wxHORIZONTAL) && needed.x > room.x;
    return wider || ((m_scrolling & wxVERTICAL) && needed.y > room.y);
}

void ScrolledArea::StartScrolling()
{
    const wxRect place = GetRect();
    const wxSize least = GetMinSize();
    m_scroller = new wxScrolledWindow(GetParent());
    m_scroller->SetBackgroundColour(GetBackgroundColour());
    // Without a step in a direction, the window asks for the whole size of its content in it.
    m_scroller->SetScrollRate(m_scrolling & wxHORIZONTAL ? FromDIP(ScrollStep) : 0,
                              m_scrolling & wxVERTICAL ? FromDIP(ScrollStep) : 0);
    m_scroller->SetMinSize(least);
    wxPanel::SetMinSize(wxDefaultSize);
    GetContainingSizer()->Replace(this, m_scroller);
    Reparent(m_scroller);
    auto* frame = new wxBoxSizer(wxVERTICAL);
    frame->Add(this, wxSizerFlags(1).Expand());
    m_scroller->SetSizer(frame);
    InvalidateBestSize();
    m_scroller->SetSize(place);
    m_scroller->FitInside();
    m_scroller->Layout();
}

ContentPanel::ContentPanel(wxWindow* parent) : wxPanel(parent)
{
    SetBackgroundColour(parent->GetBackgroundColour());
    SetOwnForegroundColour(parent->GetForegroundColour());
}

void ContentPanel::LayoutContent()
{
    InvalidateBestSize();
    Layout();
}

void SharingRowSizer::AddShare(wxWindow* window, int share, int border)
{
    Add(window, wxSizerFlags(IsStacked() ? 0 : share).Expand().Border(wxALL, border));
    m_shares.push_back(share);
}

void SharingRowSizer::Stack(bool stacked)
{
    if (stacked == IsStacked())
        return;
    SetOrientation(stacked ? wxVERTICAL : wxHORIZONTAL);
    // One below the other, each item takes the height it needs: what is left stays below them.
    for (size_t index = 0; index < m_shares.size() && index < GetItemCount(); ++index)
        GetItem(index)->SetProportion(stacked ? 0 : m_shares[index]);
}

int SharingRowSizer::SideBySideWidth() const
{
    int width = 0;
    for (const wxSizerItem* item : GetChildren())
    {
        if (item->IsShown())
            width += item->GetMinSizeWithBorder().x;
    }
    return width;
}

wxSize SharingRowSizer::CalcMin()
{
    wxSize min = wxBoxSizer::CalcMin();
    if (!IsStacked())
        min.x = SideBySideWidth();
    return min;
}

ColumnsCard::ColumnsCard(wxWindow* parent, const Theme& theme)
    : InfoCard(parent, theme), m_row(new SharingRowSizer)
{
    KeepColourToItself();
    SetSizer(m_row);
}

void ColumnsCard::AddColumn(wxWindow* column, int share)
{
    m_row->AddShare(column, share, FromDIP(Padding));
}

wxString WrapBetweenWords(const wxString& text, const wxWindow& window, int width)
{
    // Most texts fit on one line, and then none of their words needs measuring.
    if (window.GetTextExtent(text).x <= width)
        return text;

    int widestWord = 0;
    for (const wxString& word : wxSplit(text, ' ', '\0'))
        widestWord = std::max(widestWord, window.GetTextExtent(word).x);
    return VyrHelper::WrapString(text, &window, std::max(width, widestWord));
}

wxStaticText* NewWrappedText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour,
                             int width, int* lineHeight)
{
    // Made with its text on one line, the label has measured that line: most texts fit, and are measured no
    // more.
    wxStaticText* label = NewPlainText(parent, text, font, colour);
    const wxSize line = label->GetBestSize();
    if (line.x > width)
        label->SetLabelText(WrapBetweenWords(text, *label, width));
    if (lineHeight)
        *lineHeight = line.y;
    return label;
}

wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width)
{
    auto* bullet = new wxStaticBitmap(parent, wxID_ANY, GetBundleResource("bullet_16.png"));
    int lineHeight = 0;
    wxStaticText* label =
        NewWrappedText(parent, text, GetTheme().textFont, parent->GetForegroundColour(), width, &lineHeight);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int dropToFirstLine = std::max(0, lineHeight - bullet->GetSize().y + 1) / 2;
    row->Add(bullet, wxSizerFlags().Border(wxTOP, dropToFirstLine));
    row->Add(label, wxSizerFlags().Border(wxLEFT, parent->FromDIP(BulletGap)));
    return row;
}
